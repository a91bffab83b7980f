/*
 * Maps warnings to their option names and back; the lookup searches kAllWarnings through
 * warning_name, so a new warning needs an entry in both.
 */
#include "asm/warning_set.h"

namespace vorel2 {

std::string_view warning_name(Warning warning) {
  switch (warning) {
    case Warning::unused_label: return "unused-label";
    case Warning::unused_constant: return "unused-constant";
    case Warning::unused_register: return "unused-register";
    case Warning::unreachable: return "unreachable";
  }
  return "";
}

std::optional<Warning> warning_by_name(std::string_view name) {
  for (Warning warning : kAllWarnings) {
    if (warning_name(warning) == name) return warning;
  }
  return std::nullopt;
}

// Starts from no bits and inserts each listed warning, so one absent from kAllWarnings stays off.
WarningSet WarningSet::all() {
  WarningSet set;
  for (Warning warning : kAllWarnings) set.insert(warning);
  return set;
}

}  // namespace vorel2
