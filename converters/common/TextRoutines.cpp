/*
 * Trims lines by character code taken unsigned, so bytes above 127 count as text rather than as
 * negative codes below 33.
 */
#include "converters/common/TextRoutines.hpp"

namespace quillon::converters {

namespace {

unsigned Code(char c) { return static_cast<unsigned char>(c); }

}  // namespace

std::string RightTrim(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && Code(text[end - 1]) < 33) --end;
    return std::string(text.substr(0, end));
}

std::string LeftTrim(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size() && Code(text[begin]) < 33) ++begin;
    size_t end = begin;
    while (end < text.size() && Code(text[end]) >= 32) ++end;
    return std::string(text.substr(begin, end - begin));
}

std::string Trim(std::string_view text) { return RightTrim(LeftTrim(text)); }

}  // namespace quillon::converters
