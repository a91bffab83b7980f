library ieee; -- {begin template} {INIT_00}
entity {name} is
  INIT_00 => X"{INIT_00}",
  INITP_00 => X"{INITP_00}"
end {name};
