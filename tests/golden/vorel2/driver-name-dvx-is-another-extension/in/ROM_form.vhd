-- {name}
{begin template}
  INIT_00 => X"{INIT_00}",
