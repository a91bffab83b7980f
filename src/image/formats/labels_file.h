// The line labels of a labels.txt, as pass 3 of the assembler writes it, by
// address: names for the targets of a disassembly.
#pragma once

#include <map>
#include <string>

namespace vorel2 {

/// The first label listed for each address. A labels.txt of a source
/// without labels gives none. Throws the FatalError of image_error.h for a
/// file that is no labels.txt or lists a name the assembler refuses.
std::map<std::size_t, std::string> read_labels_file(const std::string& path);

/// True for a name the assembler takes as a line label: letters, digits
/// and underscores, and not three hex digits.
bool is_assembler_label(const std::string& name);

}  // namespace vorel2
