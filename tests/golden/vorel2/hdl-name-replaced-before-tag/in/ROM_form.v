{begin template}
  defparam {name}_rom.INITP_00 = 256'h{INITP_00};
{name}{INIT_05}
