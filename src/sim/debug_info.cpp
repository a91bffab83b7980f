/*
 * Keeps the source line of each recorded address and the index of a shared set of register names,
 * next to a list of the same places sorted by line for the way back. add_instruction writes all of
 * these together, and the lookups only read them. The constructor puts the default names in set 0,
 * so an address never recorded reads as those.
 */
#include "sim/debug_info.h"

#include <algorithm>

#include "base/text.h"
#include "model/register_name_table.h"

namespace vorel2::sim {

RegisterNames default_register_names() {
  RegisterNames names;
  for (std::size_t r = 0; r < names.size(); ++r)
    names[r] = register_value_text(static_cast<int>(r));
  return names;
}

DebugInfo::DebugInfo() { name_sets_.push_back(default_register_names()); }

void DebugInfo::add_instruction(std::uint16_t address, int line, const RegisterNames& names) {
  line_[address] = line;
  // Names change seldom: consecutive instructions share one set.
  if (name_sets_.back() != names) name_sets_.push_back(names);
  // Only the newest set is compared, so names that change and change back get a third set.
  names_at_[address] = static_cast<std::uint16_t>(name_sets_.size() - 1);
  const auto at = std::lower_bound(by_line_.begin(), by_line_.end(), line,
                                   [](const Place& p, int l) { return p.line < l; });
  by_line_.insert(at, Place{address, line});
}

std::optional<DebugInfo::Place> DebugInfo::instruction_from_line(int line) const {
  const auto at = std::lower_bound(by_line_.begin(), by_line_.end(), line,
                                   [](const Place& p, int l) { return p.line < l; });
  if (at == by_line_.end()) return std::nullopt;
  return *at;
}

const std::string& DebugInfo::register_name(std::size_t address, std::size_t r) const {
  return name_sets_[names_at_[address]][r];
}

std::optional<std::size_t> DebugInfo::find_register(std::size_t address,
                                                    std::string_view name) const {
  const RegisterNames& names = name_sets_[names_at_[address]];
  for (std::size_t r = 0; r < names.size(); ++r) {
    // The names in force go first and must match exactly, so a name given in the source wins over
    // a default name spelt the same.
    if (names[r] == name) return r;
  }
  const RegisterNames& defaults = name_sets_.front();
  for (std::size_t r = 0; r < defaults.size(); ++r) {
    if (upper_case(std::string(name)) == upper_case(defaults[r])) return r;
  }
  return std::nullopt;
}

std::string DebugInfo::steady_register_name(std::size_t r) const {
  std::optional<std::string> steady;
  for (std::size_t a = 0; a < Program::kWords; ++a) {
    if (line_[a] == 0) continue;
    const std::string& name = register_name(a, r);
    if (steady && *steady != name) return name_sets_.front()[r];
    steady = name;
  }
  return steady ? *steady : name_sets_.front()[r];
}

namespace {
const DefinedName* find_name(const std::vector<DefinedName>& names, std::string_view name) {
  for (const DefinedName& d : names) {
    if (d.name == name) return &d;
  }
  return nullptr;
}
}  // namespace

const DefinedName* DebugInfo::find_label(std::string_view name) const {
  return find_name(labels, name);
}

const DefinedName* DebugInfo::find_constant(std::string_view name) const {
  return find_name(constants, name);
}

const DefinedName* DebugInfo::label_before(std::size_t address) const {
  const DefinedName* best = nullptr;
  for (const DefinedName& d : labels) {
    // The labels need no order: the highest value not above the address wins, and of labels at one
    // address the first listed does. The result is null when every label lies after it.
    if (d.value <= address && (best == nullptr || d.value > best->value)) best = &d;
  }
  return best;
}

}  // namespace vorel2::sim
