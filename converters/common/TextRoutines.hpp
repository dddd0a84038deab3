// The small text routines the converters share: trimming a line read from a
// file. Character codes are taken unsigned.
#pragma once

#include <string>
#include <string_view>

namespace quillon::converters {

// The text without its trailing characters of code below 33 (blanks, tabs,
// the line end); a text of such characters only becomes empty.
std::string RightTrim(std::string_view text);

// The text without its leading characters of code below 33, then cut before
// its first control character (code below 32).
std::string LeftTrim(std::string_view text);

// The text trimmed at both ends: RightTrim of LeftTrim.
std::string Trim(std::string_view text);

}  // namespace quillon::converters
