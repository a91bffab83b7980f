{begin template}
{INIT_00}
{INIT_3F}
{INITP_00}
{INITP_07}
