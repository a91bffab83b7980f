/*
 * A system header and getenv pass here, since source_rules exempts src/os/.
 */
#include <unistd.h>
#include <cstdlib>
const char* v = std::getenv("X");
