// The one conversion between the deck's characters and Qt's texts. A deck,
// its listing and every message about them are single-byte text (Latin-1:
// the degree sign is byte 176, "é" byte 233); every such text that a widget
// shows or gives back goes through these two.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quillon::editor {

// Deck bytes as a widget's text: each byte is the character of its code.
QString FromDeckText(std::string_view bytes);
// A widget's text as deck bytes; a character beyond the single-byte set
// becomes "?".
std::string ToDeckText(const QString& text);

}  // namespace quillon::editor
