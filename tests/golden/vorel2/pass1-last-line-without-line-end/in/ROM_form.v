// {name}
{begin template}
  defparam ram.INIT_00 = 256'h{INIT_00};
