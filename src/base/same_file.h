// The guard of every program that reads and writes files: an output must
// never be one of the files the run reads, whatever name it is given (a
// link, a hard link, another case on a case-insensitive file system).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorel2 {

/// The index of the first of `inputs` that is the same file as `output`;
/// nothing when none is, or when `output` does not exist yet.
std::optional<std::size_t> input_that_is(const std::string& output,
                                         const std::vector<std::string>& inputs);

/// "the output file 'OUT' is the same file as 'IN'" when `output` is one of
/// `inputs`, for the programs' own messages; nothing otherwise.
std::optional<std::string> output_onto_input(const std::string& output,
                                             const std::vector<std::string>& inputs);

}  // namespace vorel2
