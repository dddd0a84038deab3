#include "editor/forms/FormControls.hpp"

#include <QComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolTip>
#include <QValidator>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace quillon::editor {

namespace {

// Refuses what a deck cannot hold: characters beyond the single-byte set,
// and what the box's rule refuses. A key press or paste that would make the
// text hold one is refused whole; the box then asks why (TakeRefusal).
class DeckInput : public QValidator {
public:
    DeckInput(InputRule rule, QObject* parent) : QValidator(parent), rule_(std::move(rule)) {}
    State validate(QString& input, int&) const override {
        refusal_.clear();
        for (QChar c : input) {
            if (c.unicode() > 0xFF) {
                refusal_ = QString::fromLatin1(kSingleByteOnly);
                return Invalid;
            }
        }
        if (!rule_) return Acceptable;
        if (const std::optional<QString> why = rule_(input)) {
            refusal_ = *why;
            return Invalid;
        }
        return Acceptable;
    }
    // Why the last edit was refused, once; empty when it was not.
    QString TakeRefusal() const { return std::exchange(refusal_, QString()); }

private:
    InputRule rule_;
    mutable QString refusal_;
};

// Why the box refused the key press or paste just made: its rule's why, or
// its length.
QString RefusalOf(const QLineEdit* box) {
    const auto* input = dynamic_cast<const DeckInput*>(box->validator());
    QString why = input ? input->TakeRefusal() : QString();
    if (why.isEmpty() && box->text().size() >= box->maxLength())
        why =
            QStringLiteral("This box holds %1 characters at most: its card has %1 columns for it.")
                .arg(box->maxLength());
    return why;
}

// The width that shows `text` whole in the box, its frame and margins included.
int WidthFor(const QLineEdit* box, const QString& text) {
    return box->fontMetrics().horizontalAdvance(text) + box->minimumSizeHint().width() -
           box->fontMetrics().maxWidth();
}

// An option button whose group is kept by GroupOptions rather than by Qt's
// exclusive groups, which take the tab focus on one button of the group only.
class OptionButton : public QRadioButton {
public:
    OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
        setAutoExclusive(false);
    }

protected:
    void nextCheckState() override { setChecked(true); }
};

// A drop-down that the mouse wheel changes only once the person has taken
// it up: clicked it, or come to it by Tab or a key, or worked it by the
// keyboard. Over any other drop-down, the one that a window shows focused
// when it opens included, the wheel goes on to what holds it, so that a form
// scrolls its rows under the pointer and no choice changes on the way. The
// wheel itself gives no focus.
class DropDown : public QComboBox {
public:
    explicit DropDown(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

    // Left as if never taken up: the wheel passes over it until it is again.
    void PutDown() { takenUp_ = false; }

protected:
    void focusInEvent(QFocusEvent* event) override {
        switch (event->reason()) {
            case Qt::MouseFocusReason:
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
                takenUp_ = true;
                break;
            case Qt::OtherFocusReason:  // given by the program
                takenUp_ = false;
                break;
            default:  // back from its own list, or with its window: as it was
                break;
        }
        QComboBox::focusInEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        takenUp_ = true;
        QComboBox::keyPressEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        takenUp_ = true;
        QComboBox::mousePressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override {
        if (takenUp_ && hasFocus()) {
            QComboBox::wheelEvent(event);
        } else {
            event->ignore();
        }
    }

private:
    bool takenUp_ = false;
};

}  // namespace

int Pixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

QLabel* MakeLabel(const QString& text, QWidget* parent, const QString& name) {
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

QLabel* MakeHeading(const QString& text, QWidget* parent) {
    QLabel* label = MakeLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QFrame* MakeSeparator(Qt::Orientation orientation, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLineEdit* MakeTextBox(const QString& name, int twips, QWidget* parent, int maxLength,
                       bool fixedPitch) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (fixedPitch) box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Wide enough for the width the form gives it, and for a full field of
    // characters.
    int width = Pixels(twips);
    if (maxLength > 0) width = std::max(width, WidthFor(box, QString(maxLength, 'O')));
    box->setMinimumWidth(width);
    box->setValidator(new DeckInput({}, box));
    if (maxLength >= 0) box->setMaxLength(maxLength);
    // Beside the box, under it, for as long as a tool tip stays.
    QObject::connect(box, &QLineEdit::inputRejected, box, [box] {
        const QString why = RefusalOf(box);
        if (!why.isEmpty()) ShowRefusal(box, QPoint(0, box->height()), why);
    });
    return box;
}

void RefuseInput(QLineEdit* box, InputRule rule) {
    const QValidator* before = box->validator();
    box->setValidator(new DeckInput(std::move(rule), box));
    delete before;
}

void ShowRefusal(QWidget* box, const QPoint& at, const QString& why) {
    QToolTip::showText(box->mapToGlobal(at), why, box);
}

void WideEnoughFor(QLineEdit* box, const QString& text) {
    // The text cursor after the last character takes its room too.
    const int cursor = box->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, box) + 1;
    box->setMinimumWidth(std::max(box->minimumWidth(), WidthFor(box, text) + cursor));
}

void ShowText(QLineEdit* box, std::string_view bytes) {
    const QString text = FromDeckText(bytes);
    if (box->text() == text) return;
    box->setText(text);
    if (!box->hasFocus()) box->setCursorPosition(0);  // a long text shows from its start
}

void PutDownDropDowns(QWidget* form) {
    for (QComboBox* box : form->findChildren<QComboBox*>())
        if (auto* dropDown = dynamic_cast<DropDown*>(box)) dropDown->PutDown();
}

QComboBox* MakeDropDown(const QString& name, const QStringList& items, const QString& prompt,
                        int twips, QWidget* parent) {
    auto* box = new DropDown(parent);
    box->setObjectName(name);
    box->setEditable(false);
    box->setMinimumWidth(Pixels(twips));
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->addItems(items);
    if (!prompt.isEmpty()) box->setPlaceholderText(prompt);
    box->setCurrentIndex(-1);  // filling the list chose its first item
    box->setMinimumWidth(std::max(Pixels(twips), box->sizeHint().width()));  // no item clipped
    return box;
}

void ShowItem(QComboBox* box, std::optional<int> item) {
    const int index = item && *item < box->count() ? *item : -1;
    if (box->currentIndex() == index) return;
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(index);
}

QRadioButton* MakeOption(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new OptionButton(text, parent);
    button->setObjectName(name);
    return button;
}

void GroupOptions(QRadioButton* first, QRadioButton* second) {
    const auto offWhenOn = [](QRadioButton* on, QRadioButton* other) {
        QObject::connect(on, &QRadioButton::toggled, other, [other](bool checked) {
            if (checked) other->setChecked(false);
        });
    };
    offWhenOn(first, second);
    offWhenOn(second, first);
}

void ShowOptionPair(QRadioButton* first, QRadioButton* second, bool firstOn, bool secondOn) {
    const QSignalBlocker quietFirst(first), quietSecond(second);
    first->setChecked(firstOn);
    second->setChecked(secondOn && !firstOn);
}

}  // namespace quillon::editor
