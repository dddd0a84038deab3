/*
 * Implements the form-test helpers: each test function gets a fresh DeckModel and a Forms built on
 * it, and the free functions drive widgets with real input through QTest, then let pending events
 * run with Settle before the caller checks the widgets or model.
 */
#include "FormsTestSupport.hpp"

#include <QAbstractItemView>

#include "cards/CardFields.hpp"

namespace quillon::editor::test {

void FormsTestCase::SetUp() {
    deck_ = std::make_unique<DeckModel>();
    forms_ = std::make_unique<Forms>(*deck_);
}

// Torn down in the reverse order of SetUp, forms_ before the deck_ it was built from.
void FormsTestCase::TearDown() {
    forms_.reset();
    deck_.reset();
}

void Settle() {
    // Several passes, so events posted while one pass runs are handled in a later one.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

QWidget* ShowActive(Forms& forms, Form form) {
    QWidget* window = forms.Show(form);
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window)) qWarning("the form did not become active");
    Settle();
    return window;
}

QStringList TabWalk(QWidget* form, const QString& first, int steps) {
    QStringList walk;
    QWidget* start = Find(form, first);
    // A one-item list naming the missing control makes a comparison fail with a readable message.
    if (!start) return {"no control " + first};
    start->setFocus(Qt::TabFocusReason);
    // Entry 0 is the starting control, so steps presses give steps + 1 names.
    walk << QApplication::focusWidget()->objectName();
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << QApplication::focusWidget()->objectName();
    }
    return walk;
}

// Only the nearest enclosing scroll area is asked to scroll.
void ClickCell(QWidget* cell) {
    for (QWidget* up = cell->parentWidget(); up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
            scroll->ensureWidgetVisible(cell);
            break;
        }
    Settle();
    if (auto* combo = qobject_cast<QComboBox*>(cell)) {
        // A click opens a drop-down's list; a second closes it again.
        QTest::mouseClick(combo, Qt::LeftButton);
        combo->hidePopup();
        return;
    }
    QTest::mouseClick(cell, Qt::LeftButton);
}

void TypeCharacters(QWidget* box, const QString& text) {
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, c, Qt::NoModifier);
}

void TypeInto(QLineEdit* box, const QString& keys) {
    ClickCell(box);
    // Selecting after the click makes the keys replace the text wherever the click put the cursor.
    box->selectAll();
    QTest::keyClicks(box, keys);
}

void ChooseByKeyboard(QComboBox* box, int item) {
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_F4);  // opens the list
    QAbstractItemView* list = box->view();
    // Home first makes item count from 0 whatever was chosen: item 2 is Home, Down, Down, Return.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < item; ++i) QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    Settle();
}

QStringList KeyBoxes() { return {"ProjNum", "SubAcc", "Designer", "Detailer", "Location"}; }

QString Shown(const QComboBox* box) {
    // An index of -1 means nothing is chosen.
    return box->currentIndex() < 0 ? box->placeholderText() : box->currentText();
}

std::string Columns(const std::string& line, const cards::CardLayout& layout,
                    std::string_view name) {
    return cards::Text(line, layout.Find(name));
}

}  // namespace quillon::editor::test
