{begin template}
good => X"{INIT_00}",
bad => X"{INITP_08}",
after => X"{INIT_01}"
