entity {name} is
  INIT_00 => X"{INIT_00}"
end {name};
