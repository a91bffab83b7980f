{begin template}
{INIT_20}
{INITP_04}
