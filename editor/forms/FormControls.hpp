// The controls the data-entry forms are built of, and their traffic with the
// model: texts are the deck's single-byte characters (Latin-1, the degree sign
// is byte 176), sizes come from the forms' twips (15 to a pixel at 96 dpi).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editor/deck/Choice.hpp"
#include "editor/forms/DeckText.hpp"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPoint;
class QRadioButton;
class QWidget;

namespace quillon::editor {

inline constexpr int kTwipsPerPixel = 15;

// A width or height in twips as pixels, rounded.
int Pixels(int twips);

// A label; a heading of a group of fields is bold.
QLabel* MakeLabel(const QString& text, QWidget* parent, const QString& name = {});
QLabel* MakeHeading(const QString& text, QWidget* parent);
// A separator line across (Horizontal) or down (Vertical) its group.
QFrame* MakeSeparator(Qt::Orientation orientation, QWidget* parent);

// A single-line text box named `name`, at least `twips` wide, taking only
// characters a deck can hold and at most `maxLength` of them (-1: any
// number); `fixedPitch` boxes use the fixed-pitch font. A key press or paste
// that the box refuses shows why beside the box.
QLineEdit* MakeTextBox(const QString& name, int twips, QWidget* parent, int maxLength = -1,
                       bool fixedPitch = false);
// Why the box would refuse `text` (a typed or pasted edit, whole), or
// nothing; it may put `text` in the form the box takes (a letter in capitals).
using InputRule = std::function<std::optional<QString>(QString& text)>;
// The box refuses, beside the characters a deck cannot hold, every edit that
// `rule` refuses, and shows the rule's why.
void RefuseInput(QLineEdit* box, InputRule rule);
// Why a box refuses a character beyond the single-byte set.
inline constexpr const char* kSingleByteOnly = "A deck holds single-byte characters only.";
// Shows why an edit of `box` was refused, beside it at `at` (the box's
// coordinates).
void ShowRefusal(QWidget* box, const QPoint& at, const QString& why);
// The box is wide enough to show `text` whole.
void WideEnoughFor(QLineEdit* box, const QString& text);
// Sets the box's text to `bytes` where it differs (the cursor stays put otherwise).
void ShowText(QLineEdit* box, std::string_view bytes);

// A non-editable drop-down named `name` with `items`, showing `prompt`
// (may be empty) while nothing is chosen; nothing is chosen at start. The
// mouse wheel changes it only while it has the keyboard focus that a click,
// Tab or a key gave it; otherwise the wheel scrolls what holds it.
QComboBox* MakeDropDown(const QString& name, const QStringList& items, const QString& prompt,
                        int twips, QWidget* parent);
// Every drop-down of `form` as if never taken up: the wheel passes over each
// until it is clicked, reached by the keyboard or worked again (a deck opened
// or begun leaves none armed by the deck before).
void PutDownDropDowns(QWidget* form);
// Shows `choice` in the drop-down without raising its signals: the chosen
// item, or none (the prompt).
// The same for the item at place `item` in the list, or none.
void ShowItem(QComboBox* box, std::optional<int> item);
template <class List>
void ShowChoice(QComboBox* box, const Choice<List>& choice) {
    ShowItem(box, choice.chosen ? std::optional<int>(choice.chosen->index) : std::nullopt);
}

// An option button named `name`. Each button of a group is a stop of its
// own in the tab order, and clicking the button that is on leaves it on.
QRadioButton* MakeOption(const QString& name, const QString& text, QWidget* parent);
// Two option buttons made one group: one coming on puts the other off.
void GroupOptions(QRadioButton* first, QRadioButton* second);
// Two option buttons of one group: each checked as given, both may be off.
void ShowOptionPair(QRadioButton* first, QRadioButton* second, bool firstOn, bool secondOn);

// Items of a list as control texts.
template <class Items>
QStringList ItemTexts(const Items& items) {
    QStringList texts;
    for (const auto& item : items) texts << FromDeckText(item);
    return texts;
}

}  // namespace quillon::editor
