/*
 * Tells whether a name is a MATLAB or a C keyword, each by a linear search of its own fixed table.
 * Both tests go through one template, so a word matches by exact, case-sensitive comparison of the
 * whole text.
 */
#include "tools/c_matlab_keywords.h"

#include <algorithm>
#include <iterator>

namespace vorel2 {
namespace {

// What MATLAB's iskeyword lists.
constexpr std::string_view kMatlabKeywords[] = {
    "break",      "case",   "catch",    "classdef", "continue", "else",      "elseif",
    "end",        "for",    "function", "global",   "if",       "otherwise", "parfor",
    "persistent", "return", "spmd",     "switch",   "try",      "while",
};

// A C23 spelling stands beside the older underscore form, as bool beside _Bool, so a name is
// refused whichever of the two a compiler reserves.
constexpr std::string_view kCKeywords[] = {
    "auto",          "break",        "case",       "char",      "const",          "continue",
    "default",       "do",           "double",     "else",      "enum",           "extern",
    "float",         "for",          "goto",       "if",        "inline",         "int",
    "long",          "register",     "restrict",   "return",    "short",          "signed",
    "sizeof",        "static",       "struct",     "switch",    "typedef",        "union",
    "unsigned",      "void",         "volatile",   "while",     "_Alignas",       "_Alignof",
    "_Atomic",       "_BitInt",      "_Bool",      "_Complex",  "_Decimal128",    "_Decimal32",
    "_Decimal64",    "_Generic",     "_Imaginary", "_Noreturn", "_Static_assert", "_Thread_local",
    "alignas",       "alignof",      "bool",       "constexpr", "false",          "nullptr",
    "static_assert", "thread_local", "true",       "typeof",    "typeof_unqual",
};

// N is deduced from the array, so a word added to either table is searched without a count to
// update.
template <std::size_t N>
bool listed(const std::string_view (&words)[N], std::string_view name) {
  return std::find(std::begin(words), std::end(words), name) != std::end(words);
}

}  // namespace

bool is_matlab_keyword(std::string_view name) { return listed(kMatlabKeywords, name); }

bool is_c_keyword(std::string_view name) { return listed(kCKeywords, name); }

}  // namespace vorel2
