/*
 * Guards, opens, fills and closes an output file, and sees that a failure names it.
 */
#include "image/commands/output_file.h"

#include "base/same_file.h"
#include "image/formats/image_error.h"

namespace vorel2 {

void write_output_file(const std::string& path, const std::vector<std::string>& inputs,
                       const std::function<void(TextWriter&)>& write) {
  if (std::optional<std::string> clash = output_onto_input(path, inputs)) {
    throw FatalError{kBadInputCode, *clash};
  }
  try {
    TextWriter out = TextWriter::open_whole(path);
    write(out);
    out.close();
  } catch (const FatalError& failure) {
    // A failure that carries a report is passed on as it is; one without goes to fail_on together
    // with the path.
    if (!failure.report.empty()) throw;
    fail_on(path, failure);
  }
}

}  // namespace vorel2
