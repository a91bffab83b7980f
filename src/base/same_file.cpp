#include "base/same_file.h"

#include "os/os.h"

namespace vorel2 {

std::optional<std::size_t> input_that_is(const std::string& output,
                                         const std::vector<std::string>& inputs) {
  std::optional<os::FileId> id = os::file_id(output);
  if (!id) return std::nullopt;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (os::file_id(inputs[i]) == id) return i;
  }
  return std::nullopt;
}

std::optional<std::string> output_onto_input(const std::string& output,
                                             const std::vector<std::string>& inputs) {
  std::optional<std::size_t> input = input_that_is(output, inputs);
  if (!input) return std::nullopt;
  return "the output file '" + output + "' is the same file as '" + inputs[*input] + "'";
}

}  // namespace vorel2
