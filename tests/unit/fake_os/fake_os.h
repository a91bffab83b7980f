// A test double of the OS layer: the real files of the working directory,
// through the C++ standard library, with failures that a test plans ahead.
// It replaces os_posix.cpp at link time, so the code under test is the
// production code unchanged. The command line and process set-up of main()
// are not part of a run and have no double.
#pragma once

#include <string>

#include "os/fatal_error.h"

namespace vorel2::fake_os {

/// From now on, closing a file opened for writing under `name` fails with
/// `code` (as a close that finds the disk full or the device gone).
void fail_close_of(const std::string& name, FatalCode code);
/// Forgets every planned failure.
void reset();

}  // namespace vorel2::fake_os
