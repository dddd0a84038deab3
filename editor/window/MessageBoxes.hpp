// The editor's message boxes: an OK button only, no icon, the caption
// "KRAL_Quillon"; several texts in one such box, under their heading, as a
// list that scrolls; the question before unsaved edits are left behind, with
// Save, Discard and Cancel; and the question before a deck is saved that
// would open with warnings, with Save and Cancel. Their texts are the deck's
// single-byte characters (DeckText.hpp).
#pragma once

#include <QPointer>
#include <string>
#include <vector>

#include "editor/commands/CommandServices.hpp"
#include "editor/deck/MessageSink.hpp"

class QWidget;

namespace quillon::editor {

inline constexpr const char* kCaption = "KRAL_Quillon";
inline constexpr const char* kUnsavedEditsQuestion =
    "The data-entry forms hold edits that are not saved. Save them first?";

inline constexpr const char* kSaveDespiteQuestion =
    "Save the deck as it stands, or Cancel to go back to the forms?";

class MessageBoxes : public MessageSink, public Questions {
public:
    explicit MessageBoxes(QWidget* owner = nullptr) : owner_(owner) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }

    void Warning(std::string_view text) override;
    void Warnings(std::string_view heading, const std::vector<std::string>& texts) override;
    UnsavedEditsAnswer AskAboutUnsavedEdits() override;
    bool SaveDespiteWarnings(std::string_view heading,
                             const std::vector<std::string>& warnings) override;

private:
    QPointer<QWidget> owner_;
};

}  // namespace quillon::editor
