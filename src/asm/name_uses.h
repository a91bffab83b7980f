// The names of one kind that a program defines (line labels, constant
// labels) and whether any statement uses them. A program defines a thousand
// of them and uses as many, so the names share one buffer of bytes and an
// open-addressing index over it, rather than a string and a node each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/name_index.h"
#include "model/findings.h"

namespace vorel2 {

class NameUses {
 public:
  NameUses();

  /// A definition of `name` on `line` at `place`; a name defined twice is
  /// two definitions of one name.
  void define(std::string_view name, int line, WordPlace place);
  /// A use of `name`, before or after its definition.
  void use(std::string_view name);

  /// The number of definitions, and of the bytes of the names defined.
  std::size_t definition_count() const { return definitions_.size(); }
  std::size_t name_bytes() const { return bytes_.size(); }

  /// Calls `unused(name, line, place)` for each definition whose name no
  /// statement uses, in the order of the definitions.
  template <class Unused>
  void for_each_unused(Unused&& unused) const {
    for (const Definition& d : definitions_) {
      const Name& name = names_[d.name];
      if (!name.used) unused(text(name), d.line, d.place);
    }
  }

 private:
  struct Name {
    std::uint32_t offset;  // in bytes_
    std::uint32_t size;
    bool used;
  };
  struct Definition {
    std::uint32_t name;  // in names_
    int line;
    WordPlace place;
  };

  std::string_view text(const Name& name) const { return {bytes_.data() + name.offset, name.size}; }
  /// The index in names_ of `name`, added unused when it is new.
  std::uint32_t find_or_add(std::string_view name);
  auto name_of() const {
    return [this](std::size_t i) { return text(names_[i]); };
  }

  std::string bytes_;
  std::vector<Name> names_;
  NameIndex index_;
  std::vector<Definition> definitions_;
};

}  // namespace vorel2
