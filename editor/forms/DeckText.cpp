/*
 * Converts between deck bytes and Qt text, one byte to one Latin-1 character both ways.
 */
#include "editor/forms/DeckText.hpp"

namespace quillon::editor {

QString FromDeckText(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToDeckText(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace quillon::editor
