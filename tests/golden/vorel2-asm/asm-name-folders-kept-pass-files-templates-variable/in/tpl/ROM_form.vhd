-- a template of the test
{begin template}
entity {name} is -- {INIT_00}
