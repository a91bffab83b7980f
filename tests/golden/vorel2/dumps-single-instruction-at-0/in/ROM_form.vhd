-- VHDL ROM
{begin template}
entity {name} is
end {name};
