/*
 * Builds the five single-record form windows (Description, Horizontal, Vertical, RefLine and
 * RoadAppr) over one shared DeckModel. Each constructor lays labelled boxes into grids inside a
 * vertical layout and adds a centred Hide button. It then sets the tab order and calls Refresh
 * once, so the controls show the model before the window appears. Text boxes come from
 * BoundTextBox on model strings. Radio pairs write the model in OnChosen handlers and are shown
 * back by ShowOptionPair on each Refresh. DescriptionForm also emits UnitsChanged on a units
 * choice, and Edited when its description lines really change.
 */
#include "editor/forms/SingleRecordFormWindows.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "cards/CardLayouts.hpp"
#include "editor/deck/DescriptionCards.hpp"
#include "editor/deck/HorizontalCard.hpp"
#include "editor/deck/UnitsChoice.hpp"
#include "editor/forms/FormControls.hpp"

namespace quillon::editor {

namespace {

// A label before its box in a grid of fields: the label at (row, column),
// the box right of it.
QLabel* AddField(QGridLayout* grid, int row, int column, QLabel* label, QWidget* box) {
    // The buddy lets the label's shortcut, if its text has one, move focus to the box.
    label->setBuddy(box);
    grid->addWidget(label, row, column, Qt::AlignRight | Qt::AlignVCenter);
    // Each field takes two grid columns, so callers place two fields per row at columns 0 and 2.
    grid->addWidget(box, row, column + 1);
    // The label is returned so a caller can keep it; HorizontalForm keeps the degree label to
    // enable and disable it with its box.
    return label;
}

QLabel* AddField(QGridLayout* grid, int row, int column, const QString& text, QWidget* box,
                 bool bold = false) {
    // Every caller adds the grid to its parent layout first, so this is the form; a grid not yet
    // in a layout would give no parent.
    QWidget* parent = grid->parentWidget();
    return AddField(grid, row, column, bold ? MakeHeading(text, parent) : MakeLabel(text, parent),
                    box);
}

// The Hide button, centred in its own row under the fields.
QHBoxLayout* CentredButton(QPushButton* button, int twips) {
    // Only a minimum is set, so a longer caption can still widen the button.
    button->setMinimumWidth(Pixels(twips));
    auto* row = new QHBoxLayout;
    // Equal stretches on both sides keep the button in the middle, however wide the fields above
    // are.
    row->addStretch(1);
    row->addWidget(button);
    row->addStretch(1);
    return row;
}

}  // namespace

// Description ---------------------------------------------------------------

DescriptionForm::DescriptionForm(DeckModel& deck) : FormWindow(deck, "Description", "Description") {
    // A fixed single border without a maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    // With SetFixedSize the window takes its size hint and cannot be resized, matching the fixed
    // border set in the flags.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Tab order runs through the key fields, then the description box, then Hide.
    std::vector<QWidget*> tabOrder = AddKeyFields(layout);
    tabOrder.push_back(AddDescriptionBox(layout));
    QPushButton* hide = MakeHideButton("Command2");
    layout->addLayout(CentredButton(hide, 1092));
    tabOrder.push_back(hide);
    SetTabOrder(tabOrder);
    // Fills every control from the model before the window is first shown.
    Refresh();
}

std::vector<QWidget*> DescriptionForm::AddKeyFields(QVBoxLayout* layout) {
    Description& form = deck_.description;
    auto* grid = new QGridLayout;
    layout->addLayout(grid);

    // The last argument is the width of the StructureID field on the description card layout.
    QLineEdit* structureId =
        BoundTextBox("StructureID", form.structureId, 1332,
                     cards::kDescriptionCard["Description.StructureID"].Width());
    metric_ = MakeOption("Option1", "Metric", this);
    english_ = MakeOption("Option2", "English", this);
    metric_->setMinimumWidth(Pixels(852));
    english_->setMinimumWidth(Pixels(852));
    GroupOptions(metric_, english_);
    // Choosing a unit calls ChooseUnits and then emits UnitsChanged, so other forms can show their
    // stations in the new units' station form.
    OnChosen(metric_, [this] {
        ChooseUnits(deck_, true);
        emit UnitsChanged();
    });
    OnChosen(english_, [this] {
        ChooseUnits(deck_, false);
        emit UnitsChanged();
    });
    auto* units = new QHBoxLayout;
    units->addWidget(metric_);
    units->addWidget(english_);
    units->addStretch(1);
    // Row 0 holds the structure ID in columns 0–1, the "Units:" heading in column 2 and the radio
    // pair in column 3.
    AddField(grid, 0, 0, "Structure ID:", structureId, true);
    grid->addWidget(MakeHeading("Units:", this), 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    grid->addLayout(units, 0, 3);

    QLineEdit* projectNumber = BoundTextBox("ProjNum", form.projectNumber, 1332);
    QLineEdit* designer = BoundTextBox("Designer", form.designer, 1212);
    QLineEdit* subaccount = BoundTextBox("SubAcc", form.subaccount, 1332);
    QLineEdit* detailer = BoundTextBox("Detailer", form.detailer, 1212);
    QLineEdit* location = BoundTextBox("Location", form.location, 1332);
    // A ";" ends a key value on its card, and "Units:" on any 00 card sets the
    // deck's units for its run: the key boxes take neither.
    for (QLineEdit* key : {projectNumber, designer, subaccount, detailer, location})
        RefuseInput(key, [](QString& text) -> std::optional<QString> {
            // The text is checked in deck form; a reason to refuse comes back converted for
            // display, and no reason lets the input stand.
            const std::optional<std::string> why = KeyValueRefusal(ToDeckText(text));
            if (!why) return std::nullopt;
            return FromDeckText(*why);
        });
    // Rows 1 and 2 hold two key fields each, left and right.
    AddField(grid, 1, 0, "Project Number:", projectNumber, true);
    AddField(grid, 1, 2, "Designer:", designer, true);
    AddField(grid, 2, 0, "Subaccount:", subaccount, true);
    AddField(grid, 2, 2, "Detailer:", detailer, true);
    // Nothing stands right of the location: its box takes the row.
    QLabel* locationLabel = MakeHeading("Location:", this);
    locationLabel->setBuddy(location);
    grid->addWidget(locationLabel, 3, 0, Qt::AlignRight | Qt::AlignVCenter);
    // The box spans columns 1 to 3, the width of both field pairs above it.
    grid->addWidget(location, 3, 1, 1, 3);
    // The order is the structure ID, both unit buttons, then the key boxes row by row, left before
    // right.
    return {structureId, metric_,    english_, projectNumber,
            designer,    subaccount, detailer, location};
}

QWidget* DescriptionForm::AddDescriptionBox(QVBoxLayout* layout) {
    QLabel* descLabel = MakeLabel("General Description:", this);
    QFont descFont = descLabel->font();
    descFont.setPointSizeF(9.75);
    descLabel->setFont(descFont);
    generalDescription_ = new QPlainTextEdit(this);
    generalDescription_->setObjectName("GenDesc");
    // Tab moves focus to the next control instead of inserting a tab character into the
    // description.
    generalDescription_->setTabChangesFocus(true);
    // Without wrapping, each line shown is one line of the text, as it is split into model lines.
    generalDescription_->setLineWrapMode(QPlainTextEdit::NoWrap);
    generalDescription_->setMinimumSize(Pixels(6852), Pixels(1212));
    descLabel->setBuddy(generalDescription_);
    // A gap of 300 twips separates the key grid from the description.
    layout->addSpacing(Pixels(300));
    layout->addWidget(descLabel);
    layout->addWidget(generalDescription_);
    // textChanged also fires on setPlainText, so every programmatic change below is made under a
    // QSignalBlocker to keep this slot from running again.
    connect(generalDescription_, &QPlainTextEdit::textChanged, this,
            &DescriptionForm::TypedDescription);
    return generalDescription_;
}

void DescriptionForm::TypedDescription() {
    QString text = generalDescription_->toPlainText();
    // A deck holds single-byte characters only: others typed or pasted are
    // taken out again, the cursor staying where it was among the rest.
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; })) {
        // The cursor position is taken in the text as typed, before any character is removed.
        const int position = generalDescription_->textCursor().position();
        QString kept;
        int cursorAt = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].unicode() > 0xFF) continue;
            kept += text[i];
            // cursorAt counts the kept characters before the old cursor; for "aΩb" with the cursor
            // at 2, only "a" counts, so the cursor lands at 1, between "a" and "b".
            if (i < position) ++cursorAt;
        }
        {
            // The blocker is scoped, so signals resume before the cursor is moved and the refusal
            // is shown.
            const QSignalBlocker quiet(generalDescription_);
            generalDescription_->setPlainText(kept);
        }
        QTextCursor cursor = generalDescription_->textCursor();
        // setPlainText replaces the document, so the cursor is set again at the computed position.
        cursor.setPosition(cursorAt);
        generalDescription_->setTextCursor(cursor);
        // The refusal is shown at the bottom-left of the cursor, where the removed text was typed.
        ShowRefusal(generalDescription_, generalDescription_->cursorRect().bottomLeft(),
                    kSingleByteOnly);
        // The model is then updated from the kept text, so the model never receives the removed
        // characters.
        text = kept;
    }
    std::vector<std::string> lines = SplitTypedLines(ToDeckText(text));
    // Equal lines mean nothing changed for the deck, for example a line end just typed, so Edited
    // is not emitted.
    if (lines == deck_.description.generalDescription) return;
    deck_.description.generalDescription = std::move(lines);
    emit Edited();
}

void DescriptionForm::Refresh() {
    RefreshBound();
    // The flags are metric and its negation, so exactly one of the pair is shown checked.
    ShowOptionPair(metric_, english_, deck_.metric, !deck_.metric);
    // The typed text stands while it holds the model's lines (a line end
    // just typed makes no line yet).
    if (SplitTypedLines(ToDeckText(generalDescription_->toPlainText())) !=
        deck_.description.generalDescription) {
        // Blocking keeps TypedDescription from running on this reset and writing the same lines
        // back.
        const QSignalBlocker quiet(generalDescription_);
        generalDescription_->setPlainText(
            FromDeckText(JoinLines(deck_.description.generalDescription)));
    }
}

// Horizontal ----------------------------------------------------------------

HorizontalForm::HorizontalForm(DeckModel& deck)
    : FormWindow(deck, "Horizontal", "Horizontal Alignment") {
    Horizontal& form = deck_.horizontal;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeHeading("Curve Data", this));
    auto* grid = new QGridLayout;
    layout->addLayout(grid);

    left_ = MakeOption("Option1", "Left", this);
    right_ = MakeOption("Option2", "Right", this);
    left_->setMinimumWidth(Pixels(612));
    // Left and right get different minimum widths of 612 and 852 twips.
    right_->setMinimumWidth(Pixels(852));
    GroupOptions(left_, right_);
    auto* direction = new QHBoxLayout;
    direction->addWidget(left_);
    direction->addWidget(right_);
    direction->addStretch(1);
    grid->addWidget(MakeLabel("Direction:", this), 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addLayout(direction, 0, 1);

    QLineEdit* delta = BoundTextBox("Delta", form.delta, 1452);
    QLineEdit* piStation = BoundTextBox("PIStation", form.piStation, 1452);
    degree_ = BoundTextBox("Degree", form.degreeOfCurve, 1452);
    QLineEdit* radius = BoundTextBox("Radius", form.radius, 1452);
    QLineEdit* inSpiral = BoundTextBox("InSpiral", form.inSpiralLength, 1452);
    QLineEdit* outSpiral = BoundTextBox("OutSpiral", form.outSpiralLength, 1452);
    QLineEdit* profileOffset = BoundTextBox("ProfOffset", form.profileOffset, 1452);
    QLineEdit* back = BoundTextBox("Back", form.backStation, 1452);
    QLineEdit* ahead = BoundTextBox("Ahead", form.aheadStation, 1452);
    // The delta and degree boxes are widened to fit the widest angle text their card fields can
    // hold.
    WideEnoughFor(
        delta, FromDeckText(WidestAngleText(cards::kHorizontalAlignmentCard, "Horizontal.Delta")));
    WideEnoughFor(degree_, FromDeckText(WidestAngleText(cards::kHorizontalAlignmentCard,
                                                        "Horizontal.Degree")));
    AddField(grid, 1, 0, "Combined Delta:", delta);
    AddField(grid, 1, 2, "PI Station:", piStation);
    // The label gets its own object name, "Label5", and is kept in degreeLabel_ so ShowUnits can
    // enable it with the box.
    degreeLabel_ = AddField(grid, 2, 0, MakeLabel("Degree:", this, "Label5"), degree_);
    AddField(grid, 2, 2, "Radius:", radius);
    AddField(grid, 3, 0, "In Spiral Length:", inSpiral);
    AddField(grid, 3, 2, "Out Spiral Length:", outSpiral);
    AddField(grid, 4, 0, "Profile Offset:", profileOffset, true);
    // A hint in row 5, column 1, sits under the profile offset box.
    grid->addWidget(MakeLabel("(negative values for left)", this), 5, 1);

    // The station equation under its heading, in the columns of the curve data.
    grid->setRowMinimumHeight(6, Pixels(240));
    // The heading spans all four columns of the grid.
    grid->addWidget(MakeHeading("Station Equation", this), 7, 0, 1, 4);
    AddField(grid, 8, 0, "Back:", back);
    AddField(grid, 8, 2, "Ahead:", ahead);

    QPushButton* hide = MakeHideButton("Command2");
    layout->addLayout(CentredButton(hide, 1212));

    // The model's direction changes only through these handlers; Refresh shows an empty direction
    // with neither button checked, since an empty optional equals neither side.
    OnChosen(left_, [this] { deck_.horizontal.direction = Side::Left; });
    OnChosen(right_, [this] { deck_.horizontal.direction = Side::Right; });

    // The radius comes last.
    SetTabOrder({left_, right_, delta, piStation, degree_, inSpiral, outSpiral, profileOffset, back,
                 ahead, hide, radius});
    Refresh();
}

void HorizontalForm::Refresh() {
    RefreshBound();
    const std::optional<Side> direction = deck_.horizontal.direction;
    ShowOptionPair(left_, right_, direction == Side::Left, direction == Side::Right);
    // ShowUnits runs on every Refresh, and it is public so it can also run after a units change.
    ShowUnits();
}

void HorizontalForm::ShowUnits() {
    // A degree of curve left from a deck in feet stays open to be cleared:
    // the card of a metric deck cannot hold it.
    const bool takesEdits = !deck_.metric || !IsNoDegreeOfCurve(deck_.horizontal.degreeOfCurve);
    degree_->setEnabled(takesEdits);
    degreeLabel_->setEnabled(takesEdits);
}

// Vertical ------------------------------------------------------------------

VerticalForm::VerticalForm(DeckModel& deck) : FormWindow(deck, "Vertical", "Vertical Alignment") {
    Vertical& form = deck_.vertical;
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    grid->addWidget(MakeHeading("Vertical Curve #1", this), 0, 0, 1, 2);
    grid->addWidget(MakeHeading("Vertical Curve #2", this), 0, 2, 1, 2);
    // Column 2 holds the labels of curve #2, and its minimum width keeps the two curves apart.
    grid->setColumnMinimumWidth(2, Pixels(1800));

    // Each entry holds a box's object name, its label and the model string it binds to.
    const struct {
        const char* name;
        const char* label;
        std::string* target;
    } boxes[] = {
        {"GradeIn", "% Grade In:", &form.gradeIn},
        {"InLength1", "In Length:", &form.inLength1},
        {"OutLength1", "Out Length:", &form.outLength1},
        {"PISta1", "PI Station:", &form.piStation1},
        {"PIElev1", "PI Elevation:", &form.piElevation1},
        {"InLength2", "In Length:", &form.inLength2},
        {"OutLength2", "Out Length:", &form.outLength2},
        {"PISta2", "PI Station:", &form.piStation2},
        {"PIElev2", "PI Elevation:", &form.piElevation2},
        {"GradeOut", "% Grade Out:", &form.gradeOut},
    };
    std::vector<QWidget*> order;
    // i % 5 gives rows 1–5, and the first five entries fill columns 0–1; for example, i = 7
    // (PISta2) goes to row 3 at column 2, and i = 9 (GradeOut) to row 5.
    for (int i = 0; i < 10; ++i) {
        QLineEdit* box = BoundTextBox(boxes[i].name, *boxes[i].target, 1092);
        AddField(grid, 1 + i % 5, i < 5 ? 0 : 2, boxes[i].label, box);
        // Tab order follows the table, down curve #1 and then down curve #2.
        order.push_back(box);
    }
    QPushButton* hide = MakeHideButton("Command2");
    layout->addLayout(CentredButton(hide, 1092));
    order.push_back(hide);
    SetTabOrder(order);
    Refresh();
}

// RefLine -------------------------------------------------------------------

template <class List>
QComboBox* RefLineForm::BoundDropDown(const QString& name, const QStringList& items,
                                      Choice<List>& target, int twips) {
    QComboBox* box = MakeDropDown(name, items, QString(), twips, this);
    // The closure refers to the model's Choice, so each Refresh shows its current value in the
    // box.
    showLists_.push_back([box, &target] { ShowChoice(box, target); });
    // activated fires only on a user's choice, not when ShowChoice sets the box, so a Refresh does
    // not write back or emit Edited.
    connect(box, &QComboBox::activated, this, [this, &target](int item) {
        // The chosen index is wrapped as a ListItem of the list type and stored in the model.
        target.Choose(ListItem<List>{item});
        emit Edited();
    });
    return box;
}

// The reference station and what it is measured on.
std::vector<QWidget*> RefLineForm::AddStationFields(QVBoxLayout* layout) {
    RefLine& form = deck_.refLine;
    auto* station = new QGridLayout;
    layout->addLayout(station);
    QLineEdit* referenceStation = BoundTextBox("RefLineSta", form.referenceStation, 1212);
    QComboBox* stationIsOn =
        BoundDropDown("StaOn", ItemTexts(RefLine::kStationIsOnItems), form.stationIsOn, 1692);
    AddField(station, 0, 0, "Reference Station:", referenceStation, true);
    AddField(station, 0, 2, "Station is on:", stationIsOn, true);
    return {referenceStation, stationIsOn};
}

// The skew: its direction, angle and reference, the default skew of the bent
// lines as an option group of its own, and the layout line.
std::vector<QWidget*> RefLineForm::AddSkewFields(QVBoxLayout* layout) {
    RefLine& form = deck_.refLine;
    layout->addWidget(MakeSeparator(Qt::Horizontal, this));
    layout->addWidget(MakeHeading("Skew", this));
    auto* skew = new QGridLayout;
    layout->addLayout(skew);
    // The shared column minimums are set before fields are added, so this grid lines up with the
    // pair grids below.
    AlignColumns(skew);
    skewLeft_ = MakeOption("Option1", "Left", this);
    skewRight_ = MakeOption("Option2", "Right", this);
    skewLeft_->setMinimumWidth(Pixels(732));
    skewRight_->setMinimumWidth(Pixels(732));
    GroupOptions(skewLeft_, skewRight_);
    auto* direction = new QHBoxLayout;
    direction->addWidget(skewLeft_);
    direction->addWidget(skewRight_);
    direction->addStretch(1);
    // The direction pair spans columns 0–1 of row 0, and the angle takes columns 2–3.
    skew->addLayout(direction, 0, 0, 1, 2);
    QLineEdit* skewAngle = BoundTextBox("SkewAngle", form.skewAngle, 1452);
    WideEnoughFor(skewAngle,
                  FromDeckText(WidestAngleText(cards::kReferenceLineCard, "RefLine.SkewAngle")));
    AddField(skew, 0, 2, "Angle:", skewAngle);
    QComboBox* skewWithRespectTo = BoundDropDown(
        "SkewRespTo", ItemTexts(RefLine::kSkewWithRespectToItems), form.skewWithRespectTo, 1332);
    AddField(skew, 1, 0, "With Respect to:", skewWithRespectTo);

    // The two bent-skew options get their own parent widget, and Qt makes auto-exclusive radio
    // buttons exclusive among siblings, so they form a group apart from the left and right
    // options.
    auto* bentSkewBox = new QWidget(this);
    bentSkewBox->setObjectName("Picture1");
    auto* bentSkew = new QVBoxLayout(bentSkewBox);
    // Zero margins line the options up with the label above them.
    bentSkew->setContentsMargins(0, 0, 0, 0);
    parallel_ = MakeOption("Option3", "Parallel to Ref. Line", bentSkewBox);
    sameSkew_ = MakeOption("Option4", "Same Skew as Ref. Line", bentSkewBox);
    GroupOptions(parallel_, sameSkew_);
    bentSkew->addWidget(parallel_);
    bentSkew->addWidget(sameSkew_);
    auto* bentSkewGroup = new QVBoxLayout;
    bentSkewGroup->addWidget(MakeLabel("Default Skew Angle for Bent  Lines:", this));
    bentSkewGroup->addWidget(bentSkewBox);
    // The bent-skew group spans rows 1–2 and columns 2–3, beside "With Respect to".
    skew->addLayout(bentSkewGroup, 1, 2, 2, 2);

    QComboBox* layoutLineIs = BoundDropDown("LayoutLineIs", ItemTexts(RefLine::kLayoutLineIsItems),
                                            form.layoutLineIs, 1332);
    QComboBox* reverseLayoutLine = BoundDropDown(
        "RevLayoutLine", ItemTexts(RefLine::kReverseLayoutLineItems), form.reverseLayoutLine, 1572);
    // The layout-line drop-downs take row 3, below the bent-skew group.
    AddField(skew, 3, 0, "Layout Line Is:", layoutLineIs, true);
    AddField(skew, 3, 2, "Reverse Layout Line:", reverseLayoutLine, true);

    OnChosen(skewLeft_, [this] { deck_.refLine.skewSide = Side::Left; });
    OnChosen(skewRight_, [this] { deck_.refLine.skewSide = Side::Right; });
    OnChosen(parallel_, [this] { deck_.refLine.defaultBentSkew = BentSkew::ParallelToRefLine; });
    OnChosen(sameSkew_, [this] { deck_.refLine.defaultBentSkew = BentSkew::SameAsRefLine; });
    // Tab order goes from direction to angle and reference, then the bent-skew options, then the
    // layout-line drop-downs.
    return {skewLeft_, skewRight_, skewAngle,    skewWithRespectTo,
            parallel_, sameSkew_,  layoutLineIs, reverseLayoutLine};
}

// A heading over a grid of two label and box pairs: X and Y of the transform
// constant, or the begin and end stations of the valid data.
std::vector<QWidget*> RefLineForm::AddPairOfFields(QVBoxLayout* layout, const char* heading,
                                                   const FieldOfForm& first,
                                                   const FieldOfForm& second) {
    layout->addWidget(MakeSeparator(Qt::Horizontal, this));
    layout->addWidget(MakeHeading(heading, this));
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    AlignColumns(grid);
    // FieldOfForm holds a reference to the model string, so each box binds to the field the caller
    // named.
    QLineEdit* firstBox = BoundTextBox(first.name, first.text, first.twips);
    QLineEdit* secondBox = BoundTextBox(second.name, second.text, second.twips);
    AddField(grid, 0, 0, first.label, firstBox);
    AddField(grid, 0, 2, second.label, secondBox);
    return {firstBox, secondBox};
}

// The four one-column options.
std::vector<QWidget*> RefLineForm::AddOptionFields(QVBoxLayout* layout) {
    RefLine& form = deck_.refLine;
    layout->addWidget(MakeSeparator(Qt::Horizontal, this));
    layout->addWidget(MakeHeading("Options", this));
    auto* options = new QGridLayout;
    layout->addLayout(options);
    QCheckBox* breakAtReferenceLine =
        BoundCheckBox("Check1", "Segmented Girder Lines to Be Broken at Reference Line",
                      form.breakAtReferenceLine);
    QCheckBox* suppressListing = BoundCheckBox("Check2", "Supress Listing", form.suppressListing);
    QCheckBox* patternShiftOffset = BoundCheckBox(
        "Check3", "Offset Option for Segmented Girder Pattern Shift", form.patternShiftOffset);
    QCheckBox* xZeroPoints = BoundCheckBox("Check4", "Request X-0 Points", form.xZeroPoints);
    options->addWidget(breakAtReferenceLine, 0, 0);
    options->addWidget(suppressListing, 0, 1);
    options->addWidget(patternShiftOffset, 1, 0);
    options->addWidget(xZeroPoints, 1, 1);
    return {breakAtReferenceLine, suppressListing, patternShiftOffset, xZeroPoints};
}

// The grids of label and box pairs keep their columns aligned.
void RefLineForm::AlignColumns(QGridLayout* grid) {
    // Columns 0 and 2 get the same minimums in every grid that calls this, so labels line up
    // between the separate grids.
    grid->setColumnMinimumWidth(0, Pixels(1440));
    grid->setColumnMinimumWidth(2, Pixels(1500));
}

RefLineForm::RefLineForm(DeckModel& deck) : FormWindow(deck, "RefLine", "Reference Line") {
    RefLine& form = deck_.refLine;
    auto* layout = new QVBoxLayout(this);
    std::vector<QWidget*> tabOrder = AddStationFields(layout);
    // follow appends each group's controls, so the tab order matches the order in which the groups
    // are stacked.
    auto follow = [&tabOrder](const std::vector<QWidget*>& next) {
        tabOrder.insert(tabOrder.end(), next.begin(), next.end());
    };
    follow(AddSkewFields(layout));
    // The braced initialisers bind each FieldOfForm's text to a member of the model's
    // reference-line record.
    follow(AddPairOfFields(layout, "Transform Constant for Layout Coordinates",
                           {"TransX", "X:", form.transformX, 1212},
                           {"TransY", "Y:", form.transformY, 1452}));
    follow(AddPairOfFields(layout, "Limits of Valid Elevation and Cross-Slope Data",
                           {"LimitBegSta", "Begin Station:", form.limitBeginStation, 1332},
                           {"LimitEndSta", "End Station:", form.limitEndStation, 1212}));
    follow(AddOptionFields(layout));
    QPushButton* hide = MakeHideButton("Command4");
    layout->addLayout(CentredButton(hide, 972));
    tabOrder.push_back(hide);
    SetTabOrder(tabOrder);
    Refresh();
}

void RefLineForm::Refresh() {
    RefreshBound();
    // The drop-downs are shown again from the closures kept by BoundDropDown.
    for (const std::function<void()>& show : showLists_) show();
    const RefLine& form = deck_.refLine;
    ShowOptionPair(skewLeft_, skewRight_, form.skewSide == Side::Left,
                   form.skewSide == Side::Right);
    ShowOptionPair(parallel_, sameSkew_, form.defaultBentSkew == BentSkew::ParallelToRefLine,
                   form.defaultBentSkew == BentSkew::SameAsRefLine);
}

// RoadAppr ------------------------------------------------------------------

RoadApprForm::RoadApprForm(DeckModel& deck) : FormWindow(deck, "RoadAppr", "Roadway Approaches") {
    RoadAppr& form = deck_.roadAppr;
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The horizontal spacing is a fixed 6 pixels between the many narrow columns.
    grid->setHorizontalSpacing(6);
    layout->addLayout(grid);

    const struct {
        const char* name;
        std::string* target;
        int twips;
    } boxes[] = {
        {"BegStr", &form.beginStructure, 852}, {"EndStr", &form.endStructure, 732},
        {"Length", &form.approachLength, 972}, {"Off1", &form.offsets[0], 972},
        {"Off2", &form.offsets[1], 852},       {"Off3", &form.offsets[2], 852},
        {"Off4", &form.offsets[3], 852},       {"Off5", &form.offsets[4], 852},
        {"Off6", &form.offsets[5], 852},       {"Off7", &form.offsets[6], 852},
    };
    // Columns: the three single fields, each with a separator after it, then
    // the seven offsets under one label.
    std::vector<QWidget*> order;
    // column is the next free grid column; singles take two columns (box and separator), and
    // offsets take one.
    int column = 0;
    const char* singleLabels[] = {"Begin Structure", "End Structure", "Approach Length"};
    for (int i = 0; i < 10; ++i) {
        QLineEdit* box = BoundTextBox(boxes[i].name, *boxes[i].target, boxes[i].twips);
        // For example, Begin Structure goes in column 0 with a separator in 1, End Structure in 2
        // with one in 3, Approach Length in 4 with one in 5, and the offsets fill columns 6 to 12.
        if (i < 3) {
            grid->addWidget(MakeLabel(singleLabels[i], this), 0, column, Qt::AlignBottom);
            grid->addWidget(box, 1, column);
            grid->addWidget(MakeSeparator(Qt::Vertical, this), 0, column + 1);
            column += 2;
        } else {
            grid->addWidget(box, 1, column++);
        }
        order.push_back(box);
    }
    // The label spans seven columns from column 6, covering the seven offset boxes.
    grid->addWidget(MakeLabel("Offsets from Horizontal Control", this), 0, 6, 1, 7,
                    Qt::AlignHCenter | Qt::AlignBottom);

    QPushButton* hide = MakeHideButton("Command1");
    layout->addLayout(CentredButton(hide, 1092));
    order.push_back(hide);
    // Tab order runs left to right across the boxes, then to Hide.
    SetTabOrder(order);
    Refresh();
}

}  // namespace quillon::editor
