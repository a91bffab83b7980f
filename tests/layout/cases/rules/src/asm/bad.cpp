/*
 * Input for source_rules: lines that break its rules, beside near misses that pass.
 */
#include <windows.h>
#include <filesystem>
#include <string>
auto p = std::filesystem::path("a");
const char* v = getenv("HOME");
bool j(const char* m) { return m == "CALL" || m == "CALLS"; }
const char* t = "a JUMP or a CALL";
