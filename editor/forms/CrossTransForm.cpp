/*
 * Builds the window for the deck's cross-slope and transition data. The window stacks a crown type
 * list beside a sketch of each crown, bound text boxes for the slopes, the in and out transitions
 * and the parabolic crown, then a table of override rows and two buttons. Each Add method appends
 * its section to the shared vertical layout and returns its widgets in the order Tab should visit
 * them. The constructor joins those lists into one tab chain and places the override table between
 * the fields and the buttons. Edits to the crown list write deck_.crossTrans.crownType and emit
 * Edited. Refresh copies the model back into the list and table.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "editor/forms/RowFormWindows.hpp"

namespace quillon::editor {

namespace {

// The four crown shapes beside the crown type list, each on the row of its
// letter: A and B are one-way sections sloping opposite ways, C a crowned
// section, P a parabolic crown.
class CrownDrawing : public QWidget {
public:
    // Width is the letter "P" plus 64 pixels for the sketch. Height is four rows of the crown
    // list's own row height, so each shape sits level with the list row of its letter.
    CrownDrawing(int rowHeight, QWidget* parent) : QWidget(parent), rowHeight_(rowHeight) {
        setObjectName("CrownDrawing");
        setFixedSize(fontMetrics().horizontalAdvance("P") + 64, 4 * rowHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
        // The letter column is the width of "P" plus 6 pixels. Every shape runs from there to 4
        // pixels short of the right edge.
        const int letterWidth = fontMetrics().horizontalAdvance("P") + 6;
        const double left = letterWidth, right = width() - 4.0;
        const double middle = (left + right) / 2;
        for (int i = 0; i < 4; ++i) {
            // Each shape is inset by 30% of a row at top and bottom, so it fills the middle 40% of
            // its row. With rowHeight 20, row 1 spans y 26 to 34.
            const double top = i * rowHeight_ + rowHeight_ * 0.3;
            const double bottom = (i + 1) * rowHeight_ - rowHeight_ * 0.3;
            painter.drawText(QRectF(0, i * rowHeight_, letterWidth, rowHeight_), Qt::AlignCenter,
                             QString("ABCP")[i]);
            QPainterPath section;
            switch (i) {
                case 0:  // down to the right
                    section.moveTo(left, top);
                    section.lineTo(right, bottom);
                    break;
                case 1:  // down to the left
                    section.moveTo(left, bottom);
                    section.lineTo(right, top);
                    break;
                case 2:  // two slopes from a crown
                    section.moveTo(left, bottom);
                    section.lineTo(middle, top);
                    section.lineTo(right, bottom);
                    break;
                default:  // a parabola through the crown
                    section.moveTo(left, bottom);
                    // A quadratic curve reaches halfway between its endpoints' height and its
                    // control point's height. A control point at 2*top - bottom therefore puts the
                    // apex exactly at top. For example, top 26 and bottom 34 give control 18 and
                    // apex 26.
                    section.quadTo(middle, 2 * top - bottom, right, bottom);
                    break;
            }
            painter.drawPath(section);
        }
    }

private:
    int rowHeight_;
};

// Puts the label right-aligned in `column` and the box in the next column. The buddy link makes
// the label's shortcut move focus to the box.
QLabel* AddField(QGridLayout* grid, int row, int column, QLabel* label, QWidget* box) {
    label->setBuddy(box);
    grid->addWidget(label, row, column, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(box, row, column + 1);
    return label;
}

// The grids of label and box pairs keep their columns aligned.
void AlignColumns(QGridLayout* grid) {
    // The transition and parabolic grids both keep their labels in columns 0 and 2. Giving those
    // columns the same minimum width lines up the boxes of the two grids. The stretch on column 4
    // takes the spare width so the field columns do not spread apart.
    grid->setColumnMinimumWidth(0, Pixels(2400));
    grid->setColumnMinimumWidth(2, Pixels(2400));
    grid->setColumnStretch(4, 1);
}

// One width shared by every text box and override column, so all of them line up.
constexpr int kBox = 1092;

}  // namespace

// The crown type list with its drawing, and the first three slopes.
std::vector<QWidget*> CrossTransForm::AddCrownAndSlopes(QVBoxLayout* layout) {
    CrossTrans& form = deck_.crossTrans;
    auto* top = new QGridLayout;
    layout->addLayout(top);
    crownType_ = new QListWidget(this);
    crownType_->setObjectName("CrownType");
    crownType_->addItems(ItemTexts(CrossTrans::kCrownTypeItems));
    crownType_->setSelectionMode(QAbstractItemView::SingleSelection);
    crownType_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    crownType_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The first row's size hint is shared with the drawing so its letters match the list rows. The
    // list is fixed at exactly four rows plus its frame, with scroll bars off, so it never
    // scrolls.
    const int rowHeight = crownType_->sizeHintForRow(0);
    crownType_->setFixedSize(crownType_->sizeHintForColumn(0) + 24,
                             4 * rowHeight + 2 * crownType_->frameWidth());
    auto* drawing = new CrownDrawing(rowHeight, this);
    auto* crown = new QHBoxLayout;
    crown->addWidget(crownType_);
    crown->addWidget(drawing, 0, Qt::AlignTop);
    crown->addStretch(1);
    QLabel* crownLabel = MakeHeading("Crown Type:", this);
    crownLabel->setBuddy(crownType_);
    top->addWidget(crownLabel, 0, 0, Qt::AlignRight | Qt::AlignTop);
    // The crown list and drawing span rows 0 to 3 of column 1. This lets the three slope fields in
    // columns 2 and 3 stand beside them.
    top->addLayout(crown, 0, 1, 4, 1);
    QLineEdit* crossSlope = BoundTextBox("CrossSlope", form.nominalCrossSlope, kBox);
    QLineEdit* superelevationRate = BoundTextBox("SuperRate", form.superelevationRate, kBox);
    QLineEdit* pivotOffset = BoundTextBox("PivotOffset", form.pivotOffset, kBox);
    AddField(top, 0, 2, MakeHeading("Nominal Cross-Slope:", this), crossSlope);
    AddField(top, 1, 2, MakeHeading("Super Rate (e):", this), superelevationRate);
    AddField(top, 2, 2, MakeHeading("Pivot Offset from Profile Line (-Left):", this), pivotOffset);
    top->setColumnStretch(1, 1);

    // Writes the list's selection into the model. No selection resets the Choice to empty;
    // otherwise the selected row's index becomes the chosen item. Refresh blocks this signal while
    // it restores the selection.
    connect(crownType_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> chosen = crownType_->selectedItems();
        Choice<CrownTypeList>& crownType = deck_.crossTrans.crownType;
        if (chosen.isEmpty()) {
            crownType = {};
        } else {
            crownType.Choose(ListItem<CrownTypeList>{crownType_->row(chosen.front())});
        }
        emit Edited();
    });
    // Tab order is the crown list first, then the three slope boxes from top to bottom.
    return {crownType_, crossSlope, superelevationRate, pivotOffset};
}

// The transitions in and out side by side, and the maximum length of a
// transition's vertical curve; in and out alternate in the tab order.
std::vector<QWidget*> CrossTransForm::AddTransitions(QVBoxLayout* layout) {
    CrossTrans& form = deck_.crossTrans;
    layout->addSpacing(Pixels(120));
    auto* transitions = new QGridLayout;
    layout->addLayout(transitions);
    AlignColumns(transitions);
    transitions->addWidget(MakeHeading("Transition In", this), 0, 0, 1, 2, Qt::AlignHCenter);
    transitions->addWidget(MakeHeading("Transition Out", this), 0, 2, 1, 2, Qt::AlignHCenter);
    QLineEdit* inRunOut = BoundTextBox("InRunOut", form.inRunOut, kBox);
    QLineEdit* inTransitionLength = BoundTextBox("InTransLength", form.inTransitionLength, kBox);
    QLineEdit* inTransitionPercent = BoundTextBox("InTransPer", form.inTransitionPercent, kBox);
    QLineEdit* outRunOut = BoundTextBox("OutRunout", form.outRunOut, kBox);
    QLineEdit* outTransitionLength = BoundTextBox("OutTransLength", form.outTransitionLength, kBox);
    QLineEdit* outTransitionPercent = BoundTextBox("OutTransPer", form.outTransitionPercent, kBox);
    const char* transitionLabels[] = {"Run-Out:", "Transition Length:", "Percent of Transition:"};
    QLineEdit* in[] = {inRunOut, inTransitionLength, inTransitionPercent};
    QLineEdit* out[] = {outRunOut, outTransitionLength, outTransitionPercent};
    // Rows 1 to 3 each hold an in box in columns 0 and 1 and its out counterpart in columns 2 and
    // 3, under the same label.
    for (int i = 0; i < 3; ++i) {
        AddField(transitions, 1 + i, 0, MakeLabel(transitionLabels[i], this), in[i]);
        AddField(transitions, 1 + i, 2, MakeLabel(transitionLabels[i], this), out[i]);
    }
    QLineEdit* maxTransitionCurveLength =
        BoundTextBox("MaxTransVC", form.maxTransitionCurveLength, kBox);
    auto* maxLength = new QHBoxLayout;
    QLabel* maxLabel = MakeLabel("Transition Vertical curve Maximum Length:", this);
    maxLabel->setBuddy(maxTransitionCurveLength);
    maxLength->addStretch(1);
    maxLength->addWidget(maxLabel);
    maxLength->addWidget(maxTransitionCurveLength);
    maxLength->addStretch(1);
    layout->addLayout(maxLength);
    // In and out alternate row by row, so Tab moves across each row before going down.
    return {inRunOut,
            outRunOut,
            inTransitionLength,
            outTransitionLength,
            inTransitionPercent,
            outTransitionPercent,
            maxTransitionCurveLength};
}

// The parabolic crown: width and height, left and right slope.
std::vector<QWidget*> CrossTransForm::AddParabolicCrown(QVBoxLayout* layout) {
    CrossTrans& form = deck_.crossTrans;
    layout->addSpacing(Pixels(120));
    auto* parabolic = new QGridLayout;
    layout->addLayout(parabolic);
    AlignColumns(parabolic);
    parabolic->addWidget(MakeHeading("Parabolic Crown", this), 0, 0, 1, 4, Qt::AlignHCenter);
    QLineEdit* crownWidth = BoundTextBox("CrownWidth", form.crownWidth, kBox);
    QLineEdit* crownHeight = BoundTextBox("CrownHeight", form.crownHeight, kBox);
    QLineEdit* crownLeftSlope = BoundTextBox("CrownLeft", form.crownLeftSlope, kBox);
    QLineEdit* crownRightSlope = BoundTextBox("CrownRight", form.crownRightSlope, kBox);
    AddField(parabolic, 1, 0, MakeLabel("Width:", this), crownWidth);
    AddField(parabolic, 2, 0, MakeLabel("Height:", this), crownHeight);
    AddField(parabolic, 1, 2, MakeLabel("Left Slope:", this), crownLeftSlope);
    AddField(parabolic, 2, 2, MakeLabel("Right Slope:", this), crownRightSlope);
    // Width, left slope, height, right slope: row by row across the two columns, matching the
    // grid.
    return {crownWidth, crownLeftSlope, crownHeight, crownRightSlope};
}

// The override rows under their headings.
void CrossTransForm::AddOverrideRows(QVBoxLayout* layout) {
    layout->addSpacing(Pixels(120));
    layout->addWidget(MakeSeparator(Qt::Horizontal, this));
    std::vector<OverrideRow>& rows = deck_.crossTrans.overrides;
    // The override table has three text columns, bound to the station and the left and right
    // slopes of each OverrideRow in deck_.crossTrans.overrides. Above them sit a title heading and
    // one heading per column.
    overrides_ = std::make_unique<BoundRows>(
        std::vector<CellBinding>{
            TextColumn(this, rows, "OverSta", kBox, &OverrideRow::station),
            TextColumn(this, rows, "OverLeft", kBox, &OverrideRow::leftSlope),
            TextColumn(this, rows, "OverRight", kBox, &OverrideRow::rightSlope),
        },
        std::vector<RowTable::Heading>{{"Optional Superelevation Override", 0, 3, 0, true},
                                       {"Station", 0, 1, 1},
                                       {"Left Slope", 1, 1, 1},
                                       {"Right Slope", 2, 1, 1}},
        CrossTrans::kDesignOverrideRows, this);
    auto* overrideRow = new QHBoxLayout;
    overrideRow->addStretch(1);
    overrideRow->addWidget(Table());
    overrideRow->addStretch(1);
    // Stretch factor 1 gives the override table the window's spare height. The stretches on either
    // side keep it centred.
    layout->addLayout(overrideRow, 1);
}

// Add New Override and Hide, in tab order.
std::vector<QWidget*> CrossTransForm::AddButtons(QVBoxLayout* layout) {
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto* add = new QPushButton("Add New Override", this);
    add->setObjectName("AddOverRecord");
    QPushButton* hide = MakeHideButton("Command4");
    buttons->addStretch(1);
    buttons->addWidget(add);
    buttons->addWidget(hide);
    buttons->addStretch(1);
    // The model grows first because Refresh sizes the table from overrides.size(). Only then is
    // the change reported through Edited.
    connect(add, &QPushButton::clicked, this, [this] {
        deck_.crossTrans.AddOverride();
        Refresh();
        emit Edited();
    });
    return {add, hide};
}

// The sections are added in the order they stack from top to bottom. Their returned widgets are
// gathered into `fields` in that same order.
CrossTransForm::CrossTransForm(DeckModel& deck)
    : FormWindow(deck, "CrossTrans", "Cross-Slope and Transition Data") {
    auto* layout = new QVBoxLayout(this);
    std::vector<QWidget*> fields = AddCrownAndSlopes(layout);
    const std::vector<QWidget*> transitions = AddTransitions(layout);
    fields.insert(fields.end(), transitions.begin(), transitions.end());
    const std::vector<QWidget*> parabolic = AddParabolicCrown(layout);
    fields.insert(fields.end(), parabolic.begin(), parabolic.end());
    AddOverrideRows(layout);
    std::vector<QWidget*> buttons = AddButtons(layout);

    // The fields, then the override rows, then the buttons.
    SetTabOrder(fields);
    // The table's cells are chained after the last field, and the buttons after the table's last
    // cell. Tab thus runs through the fields, the override cells, Add New Override and Hide.
    Table()->FollowInTabOrder(fields.back());
    buttons.insert(buttons.begin(), Table()->LastInTabOrder());
    SetTabOrder(buttons);
    // Makes a new window show the deck's current values at once.
    Refresh();
}

void CrossTransForm::Refresh() {
    RefreshBound();
    const Choice<CrownTypeList>& crownType = deck_.crossTrans.crownType;
    {
        // Without the blocker, clearSelection would fire itemSelectionChanged. That would reset
        // the model's crown type to empty and emit Edited before the chosen row could be selected
        // again.
        const QSignalBlocker quiet(crownType_);
        crownType_->clearSelection();
        // An index outside the list, or no chosen item, leaves nothing selected rather than
        // selecting a missing row.
        if (crownType.chosen && crownType.chosen->index < crownType_->count())
            crownType_->setCurrentRow(crownType.chosen->index);
    }
    // The table shows exactly as many rows as the model holds overrides.
    overrides_->Show(static_cast<int>(deck_.crossTrans.overrides.size()));
}

// A newly opened deck shows its values and starts the override table at its first row.
void CrossTransForm::DeckOpened() {
    Refresh();
    Table()->ScrollToTop();
}

}  // namespace quillon::editor
