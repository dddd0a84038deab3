/*
 * Shows the editor's message boxes modally over the owner, with deck text passed through
 * FromDeckText. A single warning and the unsaved-edits question use QMessageBox. Lists of warnings
 * use one QDialog built by ShowList, and its exec() result decides whether a save goes ahead.
 */
#include "editor/window/MessageBoxes.hpp"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/forms/DeckText.hpp"

namespace quillon::editor {

namespace {

// A box of several texts under their heading, with `buttons`; what exec()
// of the box gives.
int ShowList(QWidget* owner, std::string_view heading, const std::vector<std::string>& texts,
             QDialogButtonBox::StandardButtons buttons, const QString& question = {}) {
    QDialog box(owner);
    box.setObjectName(QStringLiteral("WarningList"));
    box.setWindowTitle(QString::fromLatin1(kCaption));
    box.setModal(true);
    auto* count = new QLabel(FromDeckText(heading));
    count->setObjectName(QStringLiteral("WarningCount"));
    count->setWordWrap(true);
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("Warnings"));
    list->setSelectionMode(QAbstractItemView::NoSelection);
    for (const std::string& text : texts) list->addItem(FromDeckText(text));
    // Wide enough for the longest text, within reason; the list scrolls.
    constexpr int kWidestList = 900;
    // The width is the column's hint plus 40, capped at 900. For example, a hint of 300 gives 340,
    // and a hint of 1000 gives 900.
    list->setMinimumWidth(std::min(kWidestList, list->sizeHintForColumn(0) + 40));
    auto* buttonBox = new QDialogButtonBox(buttons);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    // The layout is parented to the box, so the labels, list and button box added to it are
    // reparented to the box. They are deleted with it when the function returns.
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(count);
    layout->addWidget(list);
    // Only SaveDespiteWarnings passes a question. Warnings passes none, so no label is added.
    if (!question.isEmpty()) {
        auto* asked = new QLabel(question);
        asked->setObjectName(QStringLiteral("Question"));
        layout->addWidget(asked);
    }
    layout->addWidget(buttonBox);
    return box.exec();
}

}  // namespace

void MessageBoxes::Warning(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kCaption), FromDeckText(text),
                    QMessageBox::Ok, owner_);
    box.exec();
}

void MessageBoxes::Warnings(std::string_view heading, const std::vector<std::string>& texts) {
    // The exec() result is dropped, since the only button is OK.
    ShowList(owner_, heading, texts, QDialogButtonBox::Ok);
}

bool MessageBoxes::SaveDespiteWarnings(std::string_view heading,
                                       const std::vector<std::string>& warnings) {
    // Save has the accept role and Cancel the reject role, so only Save gives true. Escape or the
    // close box rejects the dialog, which counts as Cancel.
    return ShowList(owner_, heading, warnings, QDialogButtonBox::Save | QDialogButtonBox::Cancel,
                    QString::fromLatin1(kSaveDespiteQuestion)) == QDialog::Accepted;
}

UnsavedEditsAnswer MessageBoxes::AskAboutUnsavedEdits() {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kCaption),
                    QString::fromLatin1(kUnsavedEditsQuestion),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner_);
    // With Save as the default button, Enter saves.
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save:
            return UnsavedEditsAnswer::Save;
        case QMessageBox::Discard:
            return UnsavedEditsAnswer::Discard;
        // Cancel lands here, and so does closing the box with Escape or its close box.
        default:
            return UnsavedEditsAnswer::Cancel;
    }
}

}  // namespace quillon::editor
