/*
 * Builds the run forms as top-level windows that the owning window drives. RunForm holds the OK
 * button, the owner's OK handler and its close check: OK calls the handler and closes the form
 * only when the handler answers Close, and every close passes through closeEvent, which asks the
 * check first. Each subclass lays out its own boxes and then calls MakeOkButton, which has to
 * happen before OkButton() or a key press uses the button. The owner reads the entries back as
 * std::string or a list position through Fields, GirderListText and ChosenItem.
 */
#include "editor/window/RunForms.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "editor/forms/FormControls.hpp"

namespace quillon::editor {

namespace {

// The box starts without a parent and joins the form when a layout installed on the form takes it.
// Its object name lets it be found with findChild.
QLineEdit* TextBox(const QString& name, int twipsWidth) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setMinimumWidth(Pixels(twipsWidth));
    return box;
}

// With a buddy, the label's shortcut moves the focus to that box; without one it is plain text.
QLabel* Label(const QString& text, QWidget* buddy = nullptr) {
    auto* label = new QLabel(text);
    if (buddy != nullptr) label->setBuddy(buddy);
    return label;
}

// Equal stretch on both sides keeps the widget at its own width and in the middle of the row.
QHBoxLayout* Centred(QWidget* widget) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(widget);
    row->addStretch(1);
    return row;
}

}  // namespace

RunForm::RunForm(const QString& name, const QString& caption, QWidget* owner)
    : QWidget(owner, Qt::Window) {
    setObjectName(name);
    setWindowTitle(caption);
    // Closing deletes the form, so any pointer the owner keeps to it is stale once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
}

// Each subclass constructor calls this once; okButton_ stays null until then. As the default
// button it takes Enter from the form's own controls.
QPushButton* RunForm::MakeOkButton(int twipsWidth) {
    okButton_ = new QPushButton(QStringLiteral("OK"));
    okButton_->setObjectName(QStringLiteral("Command1"));
    okButton_->setMinimumWidth(Pixels(twipsWidth));
    okButton_->setDefault(true);
    // A mouse click and keyPressEvent's click() both end in OnOk, and so reach the same handler.
    connect(okButton_, &QPushButton::clicked, this, &RunForm::OnOk);
    return okButton_;
}

void RunForm::OnOk() {
    // With no handler set, OK does nothing and the form stays; any answer other than Close also
    // leaves it open.
    if (onOk_ && onOk_() == RunFormAfterOk::Close) CloseToOwner();
}

void RunForm::CloseToOwner() {
    // The window that owns the form takes the keyboard back, unless a modal
    // window stands (the wait window hands it back when it goes).
    QWidget* owner = parentWidget();
    // close() returns false when closeEvent ignored the close, and then the owner is not
    // activated.
    if (close() && owner != nullptr && QApplication::activeModalWidget() == nullptr)
        owner->activateWindow();
}

// Enter and Escape that no control of the form took (a text box passes them
// on; the OK button takes Enter itself).
void RunForm::keyPressEvent(QKeyEvent* event) {
    // Keypad Enter carries KeypadModifier and still counts; any other modifier (Shift, Ctrl) falls
    // through to QWidget.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                okButton_->click();
                return;
            case Qt::Key_Escape:
                CloseToOwner();
                return;
            default:
                break;
        }
    }
    QWidget::keyPressEvent(event);
}

void RunForm::closeEvent(QCloseEvent* event) {
    // With no check set, the form always closes.
    if (mayClose_ && !mayClose_()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

ProjectCoordForm::ProjectCoordForm(QWidget* owner)
    : RunForm(QStringLiteral("ProjectCoord"), QStringLiteral("Project Coordinates"), owner),
      northingOffset_(TextBox(QStringLiteral("NorthOff"), 972)),
      eastingOffset_(TextBox(QStringLiteral("EastOff"), 972)),
      northSouth_(TextBox(QStringLiteral("NorS"), 252)),
      degrees_(TextBox(QStringLiteral("Degrees"), 372)),
      minutes_(TextBox(QStringLiteral("Minutes"), 372)),
      seconds_(TextBox(QStringLiteral("Seconds"), 492)),
      eastWest_(TextBox(QStringLiteral("EorW"), 252)) {
    auto* offsets = new QGridLayout;
    offsets->addWidget(Label(QStringLiteral("Northing Offset:"), northingOffset_), 0, 0,
                       Qt::AlignRight);
    offsets->addWidget(northingOffset_, 0, 1);
    offsets->addWidget(Label(QStringLiteral("Easting Offset:"), eastingOffset_), 1, 0,
                       Qt::AlignRight);
    offsets->addWidget(eastingOffset_, 1, 1);
    offsets->setColumnStretch(2, 1);

    auto* bearing = new QHBoxLayout;
    bearing->addWidget(Label(QStringLiteral("N/S"), northSouth_));
    bearing->addWidget(northSouth_);
    bearing->addWidget(Label(QStringLiteral("Deg."), degrees_));
    bearing->addWidget(degrees_);
    bearing->addWidget(Label(QStringLiteral("Min."), minutes_));
    bearing->addWidget(minutes_);
    bearing->addWidget(Label(QStringLiteral("Sec."), seconds_));
    bearing->addWidget(seconds_);
    bearing->addWidget(Label(QStringLiteral("E/W"), eastWest_));
    bearing->addWidget(eastWest_);
    bearing->addStretch(1);
    // The bearing's boxes keep their narrow widths (with room for the frame).
    for (auto [box, twips] :
         {std::pair{northSouth_, 252}, std::pair{degrees_, 372}, std::pair{minutes_, 372},
          std::pair{seconds_, 492}, std::pair{eastWest_, 252}}) {
        // A fixed width overrides the minimum width TextBox set, so the layout cannot stretch
        // these boxes; 14 pixels are added to Pixels(twips).
        box->setFixedWidth(Pixels(twips) + 14);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(offsets);
    layout->addWidget(Label(QStringLiteral("Bearing:")));
    layout->addLayout(bearing);
    layout->addWidget(Label(QStringLiteral("All bearing fields must be filled.")));
    layout->addLayout(Centred(MakeOkButton(972)));
    // The Tab chain runs down the offsets, then left to right along the bearing, and ends on OK.
    setTabOrder(northingOffset_, eastingOffset_);
    setTabOrder(eastingOffset_, northSouth_);
    setTabOrder(northSouth_, degrees_);
    setTabOrder(degrees_, minutes_);
    setTabOrder(minutes_, seconds_);
    setTabOrder(seconds_, eastWest_);
    setTabOrder(eastWest_, OkButton());
}

ProjectCoordFields ProjectCoordForm::Fields() const {
    auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
    // The list is positional, so the boxes must stay in the order ProjectCoordFields takes them.
    return {text(northingOffset_), text(eastingOffset_), text(northSouth_), text(degrees_),
            text(minutes_),        text(seconds_),       text(eastWest_)};
}

StickForm::StickForm(QWidget* owner)
    : RunForm(QStringLiteral("Stick"), QStringLiteral("Stick Figure"), owner) {
    QStringList items;
    // The items keep the order of kStickOutputTypes, so the index ChosenItem returns is a position
    // in that list.
    for (std::string_view item : kStickOutputTypes) items << FromDeckText(item);
    outputType_ = MakeDropDown(QStringLiteral("cmbOutType"), items, FromDeckText(kStickPlaceholder),
                               1452, nullptr);

    auto* row = new QHBoxLayout;
    row->addWidget(Label(QStringLiteral("Select Output Type:"), outputType_));
    // A stretch of 1 gives the drop-down the width the label leaves over.
    row->addWidget(outputType_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(Centred(MakeOkButton(732)));
}

int StickForm::ChosenItem() const { return outputType_->currentIndex(); }

CamberForm::CamberForm(QWidget* owner)
    : RunForm(QStringLiteral("Camber"), QStringLiteral("Camber"), owner),
      girderList_(TextBox(QStringLiteral("GirderSelect"), 1452)) {
    auto* grid = new QGridLayout;
    grid->addWidget(Label(QStringLiteral("Girder selection list:"), girderList_), 0, 0,
                    Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(girderList_, 0, 1);
    // The hint sits in column 1, under the box rather than under its label.
    grid->addWidget(Label(QStringLiteral("e.g.  1,3,4,6  or 1-20")), 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(Centred(MakeOkButton(612)));
}

// The text is returned as typed, without parsing; an empty box gives an empty string.
std::string CamberForm::GirderListText() const { return girderList_->text().toStdString(); }

}  // namespace quillon::editor
