{begin template}
module {name}; // {INITP_00}
