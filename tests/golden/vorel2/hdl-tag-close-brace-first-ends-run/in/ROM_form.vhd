{begin template}
good => X"{INIT_00}",
} bad => X"{INIT_00}",
after => X"{INIT_01}"
