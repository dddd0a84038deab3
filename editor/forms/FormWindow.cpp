/*
 * Base of the data-entry forms: a parentless top-level window that binds text boxes and check
 * boxes directly to fields of the deck model. Each user edit writes its field at once and emits
 * Edited. RefreshBound works the other way, showing every bound field again without raising those
 * signals. Bound fields are held by address, so they must outlive the form.
 */
#include "editor/forms/FormWindow.hpp"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "editor/forms/FormControls.hpp"

namespace quillon::editor {

FormWindow::FormWindow(DeckModel& deck, const QString& name, const QString& caption)
    : QWidget(nullptr, Qt::Window), deck_(deck) {
    setObjectName(name);
    setWindowTitle(caption);
}

QPushButton* FormWindow::MakeHideButton(const QString& name) {
    auto* button = new QPushButton("Hide", this);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, &QWidget::hide);
    return button;
}

QLineEdit* FormWindow::BoundTextBox(const QString& name, std::string& target, int twips,
                                    int maxLength) {
    QLineEdit* box = MakeTextBox(name, twips, this, maxLength);
    boundTexts_.emplace_back(box, &target);
    // textEdited fires only on user edits, not on setText, so RefreshBound's ShowText neither
    // writes back nor emits Edited.
    connect(box, &QLineEdit::textEdited, this, [this, &target](const QString& text) {
        target = ToDeckText(text);
        emit Edited();
    });
    return box;
}

QCheckBox* FormWindow::BoundCheckBox(const QString& name, const QString& text, bool& target) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    boundChecks_.emplace_back(box, &target);
    connect(box, &QCheckBox::toggled, this, [this, &target](bool on) {
        target = on;
        emit Edited();
    });
    return box;
}

void FormWindow::OnChosen(QRadioButton* button, std::function<void()> choose) {
    connect(button, &QRadioButton::toggled, this, [this, choose](bool on) {
        // The button going off also emits toggled; only the one coming on runs choose.
        if (!on) return;
        choose();
        emit Edited();
    });
}

void FormWindow::RefreshBound() {
    for (auto& [box, target] : boundTexts_) ShowText(box, *target);
    for (auto& [box, target] : boundChecks_) {
        // Blocks toggled so that showing the model's value does not write it back and emit Edited.
        const QSignalBlocker quiet(box);
        box->setChecked(*target);
    }
}

void FormWindow::SetTabOrder(const std::vector<QWidget*>& order) {
    // Chains neighbouring pairs: {a, b, c} sets a→b and b→c; fewer than two widgets sets nothing.
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The close box does what Hide does: the form stays, with its values
    // (a window without delete-on-close is only hidden by closing).
    hide();
    event->accept();
}

}  // namespace quillon::editor
