// A mnemonic literal passes here, since source_rules exempts src/isa/ from that rule.
const char* k = "JUMP";
