// The system's texts in a message. File names, the system's reasons and a
// program's errors come as UTF-8, while a message is in the deck's
// single-byte characters (the degree sign is byte 176); a command puts each
// system text through SystemText where it builds the message.
#pragma once

#include <string>
#include <string_view>

namespace quillon::editor {

// `utf8` in the deck's characters: a character of the single-byte set
// (code point below 256) as its byte, any other as "?"; a byte that begins
// no UTF-8 sequence stands as it is.
std::string SystemText(std::string_view utf8);

}  // namespace quillon::editor
