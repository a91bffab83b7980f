// The first row of each label in a table whose rows stay in source order.
// The tables are searched "from row 1, first equal label wins"; looking the
// label up here gives that row at once, so that a program with a thousand
// labels costs no more per lookup than one with ten.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vorel2 {

class FirstRowIndex {
 public:
  /// Records `row` for `label` unless an earlier row holds it already.
  void add(const std::string& label, std::size_t row) { first_row_.try_emplace(label, row); }
  void clear() { first_row_.clear(); }
  /// The index (from 0) of the first row holding `label`.
  std::optional<std::size_t> find(std::string_view label) const {
    auto found = first_row_.find(std::string(label));
    if (found == first_row_.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::unordered_map<std::string, std::size_t> first_row_;
};

}  // namespace vorel2
