/*
 * Compares files by the identity the system reports, not by name, and turns a match into an
 * input's index or a message.
 */
#include "base/same_file.h"

#include "os/os.h"

namespace vorel2 {

std::optional<std::size_t> InputFiles::same_as(const std::string& output) {
  std::optional<os::FileId> id = os::file_id(output);
  if (!id) return std::nullopt;
  if (!identified_) {
    for (const std::string& name : names_) ids_.push_back(os::file_id(name));
    identified_ = true;
  }
  for (std::size_t i = 0; i < ids_.size(); ++i) {
    // An input without an identity holds nullopt, which never equals the engaged `id`; its slot
    // still keeps ids_ in step with names_.
    if (ids_[i] == id) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> input_that_is(const std::string& output,
                                         const std::vector<std::string>& inputs) {
  // The temporary only refers to `inputs`, which outlives this call.
  return InputFiles(inputs).same_as(output);
}

std::optional<std::string> output_onto_input(const std::string& output,
                                             const std::vector<std::string>& inputs) {
  std::optional<std::size_t> input = input_that_is(output, inputs);
  if (!input) return std::nullopt;
  return "the output file '" + output + "' is the same file as '" + inputs[*input] + "'";
}

}  // namespace vorel2
