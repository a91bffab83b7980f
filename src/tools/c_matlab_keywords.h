// The reserved words of the two programming languages the outputs name a
// function or an array in: MATLAB (a .m function) and C (a .h array).
#pragma once

#include <string_view>

namespace vorel2 {

/// True for a MATLAB keyword (MATLAB compares case-sensitively).
bool is_matlab_keyword(std::string_view name);
/// True for a keyword of C, up to C23, so that a header compiles in every
/// standard (C compares case-sensitively).
bool is_c_keyword(std::string_view name);

}  // namespace vorel2
