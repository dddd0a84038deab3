#include "editor/commands/SystemText.hpp"

#include <cstddef>

namespace quillon::editor {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 sequence that `lead` begins, 0 for a byte that
// begins none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::string SystemText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = SequenceLength(lead);
        for (std::size_t k = 1; k < length; ++k)
            if (i + k >= utf8.size() || !IsContinuation(static_cast<unsigned char>(utf8[i + k])))
                length = 0;
        if (length == 0 || length == 1) {
            out += utf8[i++];
            continue;
        }
        // Two bytes hold code points 0x80-0x7FF: below 0x100 when the lead
        // byte is 0xC2 or 0xC3.
        if (length == 2 && lead <= 0xC3) {
            const auto trail = static_cast<unsigned char>(utf8[i + 1]);
            out += static_cast<char>(((lead & 0x1F) << 6) | (trail & 0x3F));
        } else {
            out += '?';
        }
        i += length;
    }
    return out;
}

}  // namespace quillon::editor
