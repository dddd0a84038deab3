/*
 * Builds the editor's row forms for girder lines, bent lines and dead load deflections on a shared
 * base. RowFormWindow::Build puts a derived form's cell bindings into BoundRows, lays out the
 * table above the Add, Insert and Delete buttons and a Hide button at the right, and keeps the
 * deck's current row in step with the last cell that lost focus. Every button goes through
 * Operate, which changes the deck model, shows the rows again and emits Edited. Each derived
 * form's Columns binds its deck rows' fields to cells, and the helpers here wrap a binding's make
 * or show to add enabling, width or input rules.
 */
#include "editor/forms/RowFormWindows.hpp"

#include <QPushButton>
#include <QVBoxLayout>

#include "cards/CardLayouts.hpp"
#include "editor/deck/BentLineCards.hpp"
#include "editor/deck/GirderLineType.hpp"
#include "editor/deck/RowEditing.hpp"

namespace quillon::editor {

namespace {

// Passed to BoundRows as the number of rows the form shows at once; more rows scroll.
constexpr int kVisibleRows = 12;

// The object name lets the button be found by name, such as "AddRecord" or "Insert".
QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// `binding` with its cell taking edits only while `enabled` says so for the row.
template <class Rows, class Enabled>
CellBinding EnabledWhen(CellBinding binding, Rows& rows, Enabled enabled) {
    // The original show is captured by value, because binding.show is replaced on the next line;
    // `rows` is captured by reference, so it must outlive the binding.
    auto show = binding.show;
    binding.show = [show, &rows, enabled](QWidget* cell, int row) {
        // The cell is enabled or disabled before the original show runs, and `row` must index an
        // existing element of `rows`.
        cell->setEnabled(enabled(rows[static_cast<size_t>(row)]));
        show(cell, row);
    };
    return binding;
}

int Width(const cards::CardLayout& card, const char* field) { return card.Find(field).Width(); }

// `binding` with its text boxes wide enough to show `widest` whole.
CellBinding ShowingWhole(CellBinding binding, const QString& widest) {
    // The cell is cast to QLineEdit, so this wrapper is only for text columns; the width is set
    // once, when the cell is made.
    binding.make = [make = binding.make, widest](int row) {
        QWidget* cell = make(row);
        WideEnoughFor(static_cast<QLineEdit*>(cell), widest);
        return cell;
    };
    return binding;
}

// `binding` with its text boxes refusing what `rule` refuses.
CellBinding Refusing(CellBinding binding, InputRule rule) {
    // Like ShowingWhole, this assumes the column makes QLineEdit cells; the rule is attached once
    // per cell at creation.
    binding.make = [make = binding.make, rule](int row) {
        QWidget* cell = make(row);
        RefuseInput(static_cast<QLineEdit*>(cell), rule);
        return cell;
    };
    return binding;
}

// The skew direction takes "L" or "R", a small letter put in capitals.
std::optional<QString> SkewDirectionRule(QString& text) {
    // The text is changed in place, so "r" becomes "R" and is accepted. "x" becomes "X" and is
    // refused with the message. An empty box is accepted, and a return of nullopt means the input
    // is accepted.
    text = text.toUpper();
    if (text.isEmpty() || IsSkewDirection(ToDeckText(text))) return std::nullopt;
    return QStringLiteral("The skew direction is L (left) or R (right).");
}

}  // namespace

// The shared row form ----------------------------------------------------------

void RowFormWindow::Build(std::vector<CellBinding> bindings,
                          std::vector<RowTable::Heading> headings, const QString& addCaption,
                          const QString& hideName) {
    // rows_ must exist before Table() is called below, since Table() goes through it. Build is
    // called from the derived constructors' bodies, so ModelRows and CurrentRow already reach the
    // derived overrides.
    rows_ =
        std::make_unique<BoundRows>(std::move(bindings), std::move(headings), kVisibleRows, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Table(), 1);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    QPushButton* add = MakeButton("AddRecord", addCaption, this);
    QPushButton* insert = MakeButton("Insert", "Insert Row", this);
    QPushButton* remove = MakeButton("Delete", "Delete Row", this);
    QPushButton* hide = MakeHideButton(hideName);
    for (QPushButton* button : {add, insert, remove}) buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(hide);

    // A click takes the focus from the cell being edited first, so its row
    // is the current row when the button acts.
    connect(Table(), &RowTable::CellLeft, this,
            [current = &CurrentRow()](int row) { *current = row; });
    connect(add, &QPushButton::clicked, this, [this] { Operate(&RowFormWindow::AddRow); });
    connect(insert, &QPushButton::clicked, this, [this] { Operate(&RowFormWindow::InsertRow); });
    connect(remove, &QPushButton::clicked, this, [this] { Operate(&RowFormWindow::DeleteRow); });
    // RowTable::AddRow puts each new row's controls after the previous last control, so rows added
    // later still come before these buttons in the tab order.
    SetTabOrder({Table()->LastInTabOrder(), add, insert, remove, hide});
    Refresh();
}

RowFormWindow::~RowFormWindow() {
    // Deleting the cells moves the focus: the rows say nothing more.
    disconnect(Table(), nullptr, this, nullptr);
}

// A pointer to a virtual member still dispatches virtually, so &RowFormWindow::AddRow runs the
// derived form's AddRow. The model changes first, Refresh then resizes and redraws the rows to
// match, and Edited is emitted last.
void RowFormWindow::Operate(void (RowFormWindow::*operation)()) {
    (this->*operation)();
    Refresh();
    emit Edited();
}

// BoundRows is given the model's row count on each refresh, so added, inserted or deleted rows
// appear.
void RowFormWindow::Refresh() { rows_->Show(ModelRows()); }

void RowFormWindow::DeckOpened() {
    // Refresh runs before scrolling, so the scroll applies to the new deck's rows.
    Refresh();
    Table()->ScrollToTop();
}

// GirderLine -----------------------------------------------------------------

GirderLineForm::GirderLineForm(DeckModel& deck) : RowFormWindow(deck, "GirderLine", "Girder Line") {
    Build(Columns(),
          {{"Offset Distance", 1, 4, 0},
           {"Line Type", 0, 1, 1},
           {"Initial", 1, 2, 1},
           {"Terminal", 3, 2, 1},
           {"Elevation Shift", 5, 1, 1},
           {"Description", 6, 1, 1},
           {"X-Type Frac. Points", 7, 1, 1},
           {"DL Char.", 8, 1, 1},
           {"Options", 9, 1, 1}},
          "Add New Row", "Command3");
}

std::vector<CellBinding> GirderLineForm::Columns() {
    // The bindings keep references to this vector and to `this`, so the deck model must outlive
    // the form.
    std::vector<GirderLineRow>& rows = deck_.girderLine.rows;
    const cards::CardLayout& card = cards::kGirderLineCard;
    const QString offsetPrompt = FromDeckText(GirderLine::kOffsetTypePrompt);
    const QStringList offsetTypes = ItemTexts(GirderLine::kTerminalOffsetTypes);
    const auto terminalEnabled = [](const GirderLineRow& row) { return row.terminalEnabled; };

    // The line type: the user's pick, the item already chosen too, runs the
    // line-type rule on its own row.
    CellBinding lineType = ChoiceColumn(
        this, rows, "Combo1", 1332, &GirderLineRow::lineType, ItemTexts(GirderLine::kLineTypes),
        FromDeckText(GirderLine::kLineTypePrompt), [this](int row, LineTypeItem item) {
            // The row is looked up again by index rather than captured, so the callback follows
            // the deck's current vector.
            ChooseLineType(deck_.girderLine.rows[static_cast<size_t>(row)], item);
            // The whole row is shown again because the line type changes other cells of the same
            // row, such as the initial offset items and the terminal cells' enabled state.
            ShowRow(row);
        });
    // The initial offset types: the row's own items, which its line type sets.
    CellBinding initialType = ChoiceColumn(
        this, rows, "Combo3", 1092, &GirderLineRow::initialOffsetType, offsetTypes, offsetPrompt);
    // The item texts are replaced before the original show runs, so the selection is shown against
    // this row's items.
    initialType.show = [&rows, show = initialType.show](QWidget* cell, int row) {
        auto* box = static_cast<QComboBox*>(cell);
        const std::array<std::string, 4>& items =
            rows[static_cast<size_t>(row)].initialOffsetTypeItems;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const QString text = FromDeckText(items[static_cast<size_t>(i)]);
            // Only changed texts are written, which leaves the box untouched when consecutive rows
            // share items.
            if (box->itemText(i) != text) box->setItemText(i, text);
        }
        show(cell, row);
    };
    // The order of this list is the column order, 0 to 9, that the headings in the constructor
    // refer to.
    return {
        lineType,
        TextColumn(this, rows, "Text1", 852, &GirderLineRow::initialOffset),
        initialType,
        EnabledWhen(TextColumn(this, rows, "Text2", 1092, &GirderLineRow::terminalOffset), rows,
                    terminalEnabled),
        EnabledWhen(ChoiceColumn(this, rows, "Combo2", 1092, &GirderLineRow::terminalOffsetType,
                                 offsetTypes, offsetPrompt),
                    rows, terminalEnabled),
        TextColumn(this, rows, "Text3", 972, &GirderLineRow::elevationShift),
        TextColumn(this, rows, "Text4", 1212, &GirderLineRow::description,
                   Width(card, "GirderDescription")),
        TextColumn(this, rows, "Text13", 492, &GirderLineRow::xTypeFractionalPoints,
                   Width(card, "XTypeFracPoints"), true),
        TextColumn(this, rows, "Text16", 252, &GirderLineRow::deadLoadCode,
                   Width(card, "DeadLoadGirderCode")),
        OptionsColumn(this, rows, 1692, &GirderLineRow::options, ItemTexts(GirderLine::kOptions)),
    };
}

// The qualified name calls the free function, not this member, which would otherwise call itself.
void GirderLineForm::InsertRow() { editor::InsertRow(deck_.girderLine); }
void GirderLineForm::DeleteRow() { editor::DeleteRow(deck_.girderLine); }

// BentLine -------------------------------------------------------------------

BentLineForm::BentLineForm(DeckModel& deck) : RowFormWindow(deck, "BentLine", "Bent Line Data") {
    Build(Columns(),
          {{"Distance", 0, 2},
           {"Skew", 2, 3},
           {"Fractional Points", 5},
           {"Description", 6},
           {"Sel. Intersect", 7},
           {"DL", 8},
           {"Sec. Ref.", 9},
           {"Options", 10}},
          "Add Row", "Command1");
}

std::vector<CellBinding> BentLineForm::Columns() {
    std::vector<BentLineRow>& rows = deck_.bentLine.rows;
    const cards::CardLayout& card = cards::kBentLineCard;
    return {
        TextColumn(this, rows, "Text1", 1212, &BentLineRow::distance),
        ChoiceColumn(this, rows, "Combo1", 1332, &BentLineRow::distanceType,
                     ItemTexts(BentLine::kDistanceTypes),
                     FromDeckText(BentLine::kDistanceTypePrompt)),
        Refusing(TextColumn(this, rows, "Text7", 252, &BentLineRow::skewDirection,
                            Width(card, "SkewDirection")),
                 SkewDirectionRule),
        ShowingWhole(TextColumn(this, rows, "Text2", 1092, &BentLineRow::skewAngle),
                     FromDeckText(WidestAngleText(card, "BentSkew"))),
        ChoiceColumn(this, rows, "Combo2", 1092, &BentLineRow::skewType,
                     ItemTexts(BentLine::kSkewTypes), FromDeckText(BentLine::kSkewTypePrompt)),
        TextColumn(this, rows, "Text3", 1212, &BentLineRow::fractionalPoints),
        TextColumn(this, rows, "Text4", 1092, &BentLineRow::description,
                   Width(card, "BentDescription")),
        TextColumn(this, rows, "Text5", 252, &BentLineRow::selectedIntersection,
                   Width(card, "SelIntersect")),
        TextColumn(this, rows, "Text6", 252, &BentLineRow::deadLoadFlag,
                   Width(card, "DeadLoadFlag")),
        TextColumn(this, rows, "Text8", 372, &BentLineRow::secondaryReference,
                   Width(card, "SecondaryRef"), true),
        OptionsColumn(this, rows, 1452, &BentLineRow::options, ItemTexts(BentLine::kOptions)),
    };
}

void BentLineForm::InsertRow() { editor::InsertRow(deck_.bentLine); }
void BentLineForm::DeleteRow() { editor::DeleteRow(deck_.bentLine); }

// DeadLoad -------------------------------------------------------------------

namespace {

std::vector<RowTable::Heading> DeadLoadHeadings() {
    std::vector<RowTable::Heading> headings = {{"Deflections at Tenth Points", 3, 11, 0},
                                               {"Girder Code", 0, 1, 1},
                                               {"Bent Line Code", 1, 1, 1},
                                               {"Units", 2, 1, 1}};
    for (int k = 0; k < DeadLoad::kTenthPoints; ++k)
        headings.push_back({QString::number(k), 3 + k, 1, 1});
    return headings;
}

}  // namespace

DeadLoadForm::DeadLoadForm(DeckModel& deck)
    : RowFormWindow(deck, "DeadLoad", "Dead Load Deflection") {
    Build(Columns(), DeadLoadHeadings(), "Add Row", "Command3");
}

std::vector<CellBinding> DeadLoadForm::Columns() {
    std::vector<DeadLoadRow>& rows = deck_.deadLoad.rows;
    const cards::CardLayout& card = cards::kDeadLoadCard;
    std::vector<CellBinding> columns = {
        TextColumn(this, rows, "Text1", 252, &DeadLoadRow::girderCode, Width(card, "GirderCode")),
        TextColumn(this, rows, "Text2", 252, &DeadLoadRow::bentLineCode,
                   Width(card, "BentLineCode")),
        TextColumn(this, rows, "Text14", 252, &DeadLoadRow::deflectionUnits,
                   Width(card, "DeflectionUnits")),
    };
    // The widths are indexed by k in the loop below, so this table needs at least
    // DeadLoad::kTenthPoints entries. With 11 points, as this table and the heading span of 11
    // assume, the control names run from Text3 to Text13, clear of Text14.
    const int widths[] = {852, 972, 852, 852, 852, 852, 852, 852, 732, 732, 732};
    // k is captured by value, so each column's accessor keeps its own deflection index after the
    // loop moves on.
    for (int k = 0; k < DeadLoad::kTenthPoints; ++k)
        columns.push_back(
            TextColumn(this, rows, QString("Text%1").arg(3 + k), widths[k],
                       [k](DeadLoadRow& row) -> std::string& { return row.Deflection(k); }));
    return columns;
}

void DeadLoadForm::InsertRow() { editor::InsertRow(deck_.deadLoad); }
void DeadLoadForm::DeleteRow() { editor::DeleteRow(deck_.deadLoad); }

}  // namespace quillon::editor
