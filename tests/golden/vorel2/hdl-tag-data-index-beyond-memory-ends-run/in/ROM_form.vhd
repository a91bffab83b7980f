{begin template}
good => X"{INIT_00}",
bad => X"{INIT_40}",
after => X"{INIT_01}"
