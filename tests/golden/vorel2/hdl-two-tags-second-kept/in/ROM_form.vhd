{begin template}
  X"{INIT_00}" & X"{INIT_05}";
{INITP_00}{INITP_01}
