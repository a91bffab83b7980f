/*
 * Maps warnings to their option names and turns the -W options into two sets. take() only records
 * choices, each per warning as unset, yes or no; shown() and errors() resolve them afterwards, so
 * a general option does not wipe out a choice made by name.
 */
#include "asm/warning_set.h"

namespace vorel2 {

std::string_view warning_name(Warning warning) {
  switch (warning) {
    case Warning::unused_label: return "unused-label";
    case Warning::unused_constant: return "unused-constant";
    case Warning::unused_register: return "unused-register";
    case Warning::unreachable: return "unreachable";
    case Warning::interrupt_vector: return "interrupt-vector";
    case Warning::fall_through: return "fall-through";
    case Warning::stack_depth: return "stack-depth";
  }
  return "";
}

std::optional<Warning> warning_by_name(std::string_view name) {
  for (Warning warning : kAllWarnings) {
    if (warning_name(warning) == name) return warning;
  }
  return std::nullopt;
}

std::string warning_name_list() {
  std::string list;
  for (Warning warning : kAllWarnings) {
    if (!list.empty()) list += ", ";
    list += warning_name(warning);
  }
  return list;
}

WarningSet WarningSet::all() {
  WarningSet set;
  for (Warning warning : kAllWarnings) set.insert(warning);
  return set;
}

std::string WarningOptions::take(std::string_view text) {
  if (text == "all") {
    // Only unset entries change, so a warning turned off by name stays off whether -Wall comes
    // before or after it.
    for (Choice& c : enabled_) {
      if (c == Choice::unset) c = Choice::yes;
    }
    return "";
  }
  // Tested before the prefix is cut, since "no-error" would otherwise be looked up as a warning
  // named "error".
  if (text == "error" || text == "no-error") {
    all_errors_ = text == "error";
    return "";
  }
  // For "no-error=unused-label", off is true, rest is "error=unused-label" and the name looked up
  // is "unused-label".
  bool off = text.substr(0, 3) == "no-";
  std::string_view rest = off ? text.substr(3) : text;
  bool error_option = rest.substr(0, 6) == "error=";
  std::optional<Warning> warning = warning_by_name(error_option ? rest.substr(6) : rest);
  if (!warning) {
    return "unknown warning option '-W" + std::string(text) + "' (known: all, error, error=NAME, " +
           warning_name_list() + ")";
  }
  if (!error_option) {
    enabled_[index(*warning)] = off ? Choice::no : Choice::yes;
  } else if (off) {
    // Whether the warning is shown stays as it was.
    error_[index(*warning)] = Choice::no;
  } else {
    error_[index(*warning)] = Choice::yes;
    enabled_[index(*warning)] = Choice::yes;
  }
  return "";
}

WarningSet WarningOptions::shown() const {
  WarningSet set;
  if (suppressed_) return set;
  for (Warning warning : kAllWarnings) {
    if (enabled_[index(warning)] != Choice::no) set.insert(warning);
  }
  return set;
}

WarningSet WarningOptions::errors() const {
  WarningSet set;
  // An error must also be shown, so -Werror=NAME followed by -Wno-NAME yields neither.
  WarningSet on = shown();
  for (Warning warning : kAllWarnings) {
    Choice c = error_[index(warning)];
    bool error = c == Choice::yes || (c == Choice::unset && all_errors_);
    if (error && on.contains(warning)) set.insert(warning);
  }
  return set;
}

}  // namespace vorel2
