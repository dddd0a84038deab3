// The row forms under real input: Add Row, a click in a cell of a row and
// then Insert Row or Delete Row, option ticks that travel with their row, and
// the girder line's line type.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "FormsTestSupport.hpp"
#include "editor/deck/GirderLineType.hpp"
#include "editor/forms/RowFormWindows.hpp"
#include "editor/forms/RowTable.hpp"

using namespace quillon::editor;
using namespace quillon::editor::test;

Q_DECLARE_METATYPE(quillon::editor::Form)

namespace {

struct RowFormShape {
    QStringList columns;  // the cells of a row but its options
    int options;          // check boxes of the options cell
    QString counting;     // the column that counts the rows
};

RowFormShape ShapeOf(Form form) {
    switch (form) {
        case Form::GirderLine:
            return {{"Combo1", "Text1", "Combo3", "Text2", "Combo2", "Text3", "Text4", "Text13",
                     "Text16"},
                    5,
                    "Combo1"};
        case Form::BentLine:
            return {{"Text1", "Combo1", "Text7", "Text2", "Combo2", "Text3", "Text4", "Text5",
                     "Text6", "Text8"},
                    4,
                    "Text1"};
        case Form::DeadLoad: {
            QStringList columns = {"Text1", "Text2", "Text14"};
            for (int k = 3; k <= 13; ++k) columns << QString("Text%1").arg(k);
            return {columns, 0, "Text1"};
        }
        default:
            return {{"OverSta", "OverLeft", "OverRight"}, 0, "OverSta"};
    }
}

// What row `row` of the form shows, cell by cell: a box's text, what a
// drop-down shows (with "(off)" while it takes no edits), the option ticks.
QStringList RowView(QWidget* window, Form form, int row) {
    const RowFormShape shape = ShapeOf(form);
    QStringList view;
    for (const QString& column : shape.columns) {
        QWidget* cell = Find(window, QString("%1(%2)").arg(column).arg(row));
        if (!cell) return {"no row " + QString::number(row)};
        QString shown;
        if (auto* box = qobject_cast<QLineEdit*>(cell)) shown = box->text();
        if (auto* box = qobject_cast<QComboBox*>(cell)) {
            shown = Shown(box) + " [";
            for (int i = 0; i < box->count(); ++i) shown += box->itemText(i) + "/";
            shown += "]";
        }
        view << column + "=" + shown + (cell->isEnabled() ? "" : " (off)");
    }
    QString ticks;
    for (int k = 0; k < shape.options; ++k)
        ticks += Find<QCheckBox>(window, QString("List1(%1)[%2]").arg(row).arg(k))->isChecked()
                     ? "X"
                     : ".";
    if (shape.options) view << "List1=" + ticks;
    return view;
}

// Each design row filled with contents of its own: texts naming the row,
// choices and option ticks that differ from row to row.
void FillRows(DeckModel& deck, Form form) {
    for (int i = 0; i < 20; ++i) {
        const std::string n = std::to_string(i);
        if (form == Form::GirderLine) {
            GirderLineRow& row = deck.girderLine.rows[static_cast<size_t>(i)];
            ChooseLineType(row, {i % 5});
            row.initialOffset = n + ".5";
            row.initialOffsetType.Choose({i % 4 == 1 ? 0 : i % 4});
            row.terminalOffset = "2" + n;
            row.terminalOffsetType.Choose({(i + 1) % 4});
            row.elevationShift = "3." + n;
            row.description = "GIRDER " + n;
            row.xTypeFractionalPoints = n.substr(0, 2);
            row.deadLoadCode = std::string(1, static_cast<char>('A' + i));
            for (size_t k = 0; k < row.options.size(); ++k) row.options[k] = (i >> k) & 1;
        } else if (form == Form::BentLine) {
            BentLineRow& row = deck.bentLine.rows[static_cast<size_t>(i)];
            row.distance = "1" + n;
            row.distanceType.Choose({i % 7});
            row.skewDirection = i % 2 ? "R" : "L";
            row.skewAngle = "12 " + n;
            row.skewType.Choose({i % 5});
            row.fractionalPoints = "4." + n;
            row.description = "BENT " + n;
            row.selectedIntersection = n.substr(0, 1);
            row.secondaryReference = "AB";
            for (size_t k = 0; k < row.options.size(); ++k) row.options[k] = (i >> k) & 1;
        } else {
            DeadLoadRow& row = deck.deadLoad.rows[static_cast<size_t>(i)];
            row.girderCode = std::string(1, static_cast<char>('A' + i));
            row.bentLineCode = n.substr(0, 1);
            row.deflectionUnits = "I";
            for (int k = 0; k < DeadLoad::kTenthPoints; ++k)
                row.Deflection(k) = n + "." + std::to_string(k);
        }
    }
}

int CurrentRow(const DeckModel& deck, Form form) {
    return form == Form::GirderLine ? deck.girderLine.currentRow
           : form == Form::BentLine ? deck.bentLine.currentRow
                                    : deck.deadLoad.currentRow;
}

const QStringList kLolHcl = {"Bent from LOL", "Norm. from LOL", "Bent from HCL", "Norm. from HCL"};

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

}  // namespace

class RowFormsTest : public FormsTestCase {
    Q_OBJECT

private slots:
    void AddRow_data();
    void AddRow();
    void NewGirderRowOffersTheDesignOffsetTypes();
    void InsertRow_data() { ShiftRows_data(); }
    void InsertRow();
    void DeleteRow_data() { ShiftRows_data(); }
    void DeleteRow();
    void LineType_data();
    void LineType();
    void LineTypeChosenTwice();
    void GirderLineFitsASmallScreen();
    void OpensAtItsNaturalWidthAsFarAsTheScreenAllows_data();
    void OpensAtItsNaturalWidthAsFarAsTheScreenAllows();
    void HeadingsStayOverTheirColumns_data();
    void HeadingsStayOverTheirColumns();
    void TabScrollsTheFocusedCellIntoView();
    void SwipeOverTheHeadingsScrollsTheRowsWithThem();

private:
    void ShiftRows_data();
    // Fills the form's rows, ticks one option of row `row` by a click (on
    // forms with options), clicks a cell of the row and then `button`.
    QWidget* ClickRowThen(Form form, int row, const QString& button);
};

void RowFormsTest::AddRow_data() {
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("rows");
    QTest::newRow("GirderLine") << Form::GirderLine << "AddRecord" << 20;
    QTest::newRow("BentLine") << Form::BentLine << "AddRecord" << 20;
    QTest::newRow("DeadLoad") << Form::DeadLoad << "AddRecord" << 20;
    QTest::newRow("CrossTrans") << Form::CrossTrans << "AddOverRecord" << 6;
}

// One more row in every column, empty, its drop-downs at their prompts.
void RowFormsTest::AddRow() {
    QFETCH(Form, form);
    QFETCH(QString, button);
    QFETCH(int, rows);
    QWidget* window = ShowActive(*forms_, form);
    if (form != Form::CrossTrans) {
        FillRows(*deck_, form);
        forms_->Refresh();
    }
    for (int added = 1; added <= 2; ++added) {
        QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
        const int last = rows + added - 1;
        const QStringList view = RowView(window, form, last);
        const RowFormShape shape = ShapeOf(form);
        QCOMPARE(view.size(), shape.columns.size() + (shape.options ? 1 : 0));
        for (const QString& cell : view) {
            const QString name = cell.section('=', 0, 0);
            const QString shown = cell.section('=', 1);
            if (name == "List1")
                QCOMPARE(shown, QString(shape.options, '.'));
            else if (name.startsWith("Combo"))
                QVERIFY2(Find<QComboBox>(window, QString("%1(%2)").arg(name).arg(last))
                                 ->currentIndex() == -1,
                         qPrintable(cell));
            else
                QCOMPARE(shown, QString());
        }
        QVERIFY(!Find(window, QString("%1(%2)").arg(shape.counting).arg(last + 1)));
    }
    const size_t modelRows = form == Form::GirderLine ? deck_->girderLine.rows.size()
                             : form == Form::BentLine ? deck_->bentLine.rows.size()
                             : form == Form::DeadLoad ? deck_->deadLoad.rows.size()
                                                      : deck_->crossTrans.overrides.size();
    QCOMPARE(modelRows, static_cast<size_t>(rows + 2));
    if (form == Form::BentLine) {
        auto* combo = Find<QComboBox>(window, "Combo1(21)");
        QCOMPARE(Shown(combo), QString("Distance Type"));
        QCOMPARE(Find<QComboBox>(window, "Combo2(21)")->placeholderText(), QString("Skew Type"));
    }
}

// Row 0 segmented offered its list ("Normal from base") to every new row.
void RowFormsTest::NewGirderRowOffersTheDesignOffsetTypes() {
    QWidget* window = ShowActive(*forms_, Form::GirderLine);
    ChooseByKeyboard(Find<QComboBox>(window, "Combo1(0)"), GirderLine::kSegmented.index);
    QCOMPARE(Find<QComboBox>(window, "Combo3(0)")->itemText(0), QString("Normal from base"));
    QTest::mouseClick(Find<QPushButton>(window, "AddRecord"), Qt::LeftButton);
    auto* offsetType = Find<QComboBox>(window, "Combo3(20)");
    QCOMPARE(Items(offsetType), kLolHcl);
    QCOMPARE(Shown(offsetType), QString("Offset Type"));
    QCOMPARE(Shown(Find<QComboBox>(window, "Combo1(20)")), QString("Line Type"));
    QVERIFY(Find(window, "Text2(20)")->isEnabled() && Find(window, "Combo2(20)")->isEnabled());
}

void RowFormsTest::ShiftRows_data() {
    QTest::addColumn<Form>("form");
    QTest::addColumn<int>("row");
    for (auto [form, name] : {std::pair{Form::GirderLine, "GirderLine"},
                              {Form::BentLine, "BentLine"},
                              {Form::DeadLoad, "DeadLoad"}}) {
        QTest::addRow("%s first row", name) << form << 0;
        QTest::addRow("%s middle row", name) << form << 5;
        QTest::addRow("%s last row", name) << form << 19;
    }
}

namespace {

// The model's side of ClickRowThen's option clicks.
void SetRowOptions(DeckModel& deck, Form form, int row) {
    auto set = [](auto& list) {
        list.front() = true;
        list.back() = false;
    };
    if (form == Form::GirderLine) set(deck.girderLine.rows[static_cast<size_t>(row)].options);
    if (form == Form::BentLine) set(deck.bentLine.rows[static_cast<size_t>(row)].options);
}

// What the 20 rows show before Insert or Delete, on a form of its own.
std::vector<QStringList> RowsBefore(Form form, int row) {
    DeckModel deck;
    FillRows(deck, form);
    SetRowOptions(deck, form, row);
    Forms forms(deck);
    QWidget* window = ShowActive(forms, form);
    std::vector<QStringList> rows;
    for (int i = 0; i < 20; ++i) rows.push_back(RowView(window, form, i));
    return rows;
}

// What a new row shows: the row Add Row makes on a fresh form.
QStringList NewRowView(Form form) {
    DeckModel deck;
    Forms forms(deck);
    QWidget* window = ShowActive(forms, form);
    QTest::mouseClick(Find<QPushButton>(window, "AddRecord"), Qt::LeftButton);
    return RowView(window, form, 20);
}

}  // namespace

QWidget* RowFormsTest::ClickRowThen(Form form, int row, const QString& button) {
    QWidget* window = ShowActive(*forms_, form);
    FillRows(*deck_, form);
    forms_->Refresh();
    if (const int options = ShapeOf(form).options) {
        auto* first = Find<QCheckBox>(window, QString("List1(%1)[0]").arg(row));
        auto* last = Find<QCheckBox>(window, QString("List1(%1)[%2]").arg(row).arg(options - 1));
        if (!first->isChecked()) ClickCell(first);
        if (last->isChecked()) ClickCell(last);
    }
    ClickCell(Find(window, QString("Text1(%1)").arg(row)));
    QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
    return window;
}

// Insert opens an empty row at the row clicked and moves it and every row
// below it, option ticks included, one place down.
void RowFormsTest::InsertRow() {
    QFETCH(Form, form);
    QFETCH(int, row);
    const std::vector<QStringList> before = RowsBefore(form, row);
    const QStringList empty = NewRowView(form);

    QWidget* window = ClickRowThen(form, row, "Insert");

    QCOMPARE(CurrentRow(*deck_, form), row);
    QVERIFY(Find(window, ShapeOf(form).counting + "(20)"));
    QVERIFY(!Find(window, ShapeOf(form).counting + "(21)"));
    for (int i = 0; i < row; ++i)
        QCOMPARE(RowView(window, form, i), before[static_cast<size_t>(i)]);
    QCOMPARE(RowView(window, form, row), empty);
    for (int i = row + 1; i <= 20; ++i)
        QCOMPARE(RowView(window, form, i), before[static_cast<size_t>(i - 1)]);
}

// Delete moves every row below the row clicked one place up and empties the
// last row; the rows stay as many.
void RowFormsTest::DeleteRow() {
    QFETCH(Form, form);
    QFETCH(int, row);
    const std::vector<QStringList> before = RowsBefore(form, row);
    const QStringList empty = NewRowView(form);

    QWidget* window = ClickRowThen(form, row, "Delete");

    QCOMPARE(CurrentRow(*deck_, form), row);
    QVERIFY(!Find(window, ShapeOf(form).counting + "(20)"));
    for (int i = 0; i < row; ++i)
        QCOMPARE(RowView(window, form, i), before[static_cast<size_t>(i)]);
    for (int i = row; i < 19; ++i)
        QCOMPARE(RowView(window, form, i), before[static_cast<size_t>(i + 1)]);
    QCOMPARE(RowView(window, form, 19), empty);  // no option ticked either
}

void RowFormsTest::LineType_data() {
    QTest::addColumn<int>("lineType");
    QTest::addColumn<QStringList>("offsetTypes");
    QTest::addColumn<bool>("terminal");
    const QStringList varies = {"Fr HC at Nom. CS", "Fr HC at Level CS", "Fr Pivot at Nom. CS",
                                "Fr Pivot at Level CS"};
    QTest::newRow("Parallel to Horiz.") << 0 << kLolHcl << false;
    QTest::newRow("Segmented") << 1 << QStringList{"Normal from base", "", "", ""} << false;
    QTest::newRow("Parallel to Layout") << 2 << kLolHcl << false;
    QTest::newRow("Flared Girder Line") << 3 << kLolHcl << true;
    QTest::newRow("Offset Varies") << 4 << varies << false;
}

// Row 3's line type refills only row 3's offset types, shows "Offset Type"
// and lets the terminal offset take edits only on a flared line; the
// terminal offset keeps its text.
void RowFormsTest::LineType() {
    QFETCH(int, lineType);
    QFETCH(QStringList, offsetTypes);
    QFETCH(bool, terminal);
    QWidget* window = ShowActive(*forms_, Form::GirderLine);
    TypeInto(Find<QLineEdit>(window, "Text2(3)"), "7.5");
    ChooseByKeyboard(Find<QComboBox>(window, "Combo3(3)"), 2);
    QVERIFY(deck_->girderLine.rows[3].initialOffsetType.Is({2}));

    ChooseByKeyboard(Find<QComboBox>(window, "Combo1(3)"), lineType);

    QVERIFY(deck_->girderLine.rows[3].lineType.Is({lineType}));
    auto* offsetType = Find<QComboBox>(window, "Combo3(3)");
    QCOMPARE(Items(offsetType), offsetTypes);
    QCOMPARE(Shown(offsetType), QString("Offset Type"));
    QCOMPARE(Find(window, "Text2(3)")->isEnabled(), terminal);
    QCOMPARE(Find(window, "Combo2(3)")->isEnabled(), terminal);
    QCOMPARE(Find<QLineEdit>(window, "Text2(3)")->text(), QString("7.5"));
    QCOMPARE(Items(Find<QComboBox>(window, "Combo2(3)")), kLolHcl);
    for (int row : {0, 2, 4, 19}) {
        QCOMPARE(Items(Find<QComboBox>(window, QString("Combo3(%1)").arg(row))), kLolHcl);
        QVERIFY(Find(window, QString("Text2(%1)").arg(row))->isEnabled());
    }
}

// Choosing the line type a row has again runs the rule again: the offset
// type chosen in between gives way to the prompt.
void RowFormsTest::LineTypeChosenTwice() {
    QWidget* window = ShowActive(*forms_, Form::GirderLine);
    auto* lineType = Find<QComboBox>(window, "Combo1(3)");
    auto* offsetType = Find<QComboBox>(window, "Combo3(3)");
    ChooseByKeyboard(lineType, GirderLine::kOffsetVaries.index);
    ChooseByKeyboard(offsetType, 1);
    QCOMPARE(Shown(offsetType), QString("Fr HC at Level CS"));
    ChooseByKeyboard(lineType, GirderLine::kOffsetVaries.index);
    QCOMPARE(Shown(lineType), QString("Offset Varies"));
    QCOMPARE(Shown(offsetType), QString("Offset Type"));
    QVERIFY(!deck_->girderLine.rows[3].initialOffsetType.chosen.has_value());
}

namespace {

// The labels of the row table that show `text`.
QList<QLabel*> LabelsShowing(const RowTable& table, const QString& text) {
    QList<QLabel*> found;
    for (QLabel* label : table.findChildren<QLabel*>())
        if (label->isVisible() && label->text() == text) found << label;
    return found;
}

// Each heading of the form's row table, as the form defines it, whose label
// (found by the text it shows) does not stand over the cells of row 0 of its
// columns: the label's x range, in the form, must lie within theirs and the
// label above them. A heading shown by no label or by several, a table
// without headings and a form without a table are faults too, so an empty
// list means every heading was found and checked.
QStringList HeadingsOffTheirColumns(QWidget* form) {
    auto* table = form->findChild<RowTable*>();
    if (!table) return {"no row table"};
    if (table->Headings().empty()) return {"no heading to check"};
    QStringList off;
    for (const RowTable::Heading& heading : table->Headings()) {
        const QList<QLabel*> labels = LabelsShowing(*table, heading.text);
        if (labels.size() != 1) {
            off << QString("\"%1\" shown by %2 labels").arg(heading.text).arg(labels.size());
            continue;
        }
        QLabel* label = labels.front();
        QWidget* left = table->Cell(heading.first, 0);
        QWidget* right = table->Cell(heading.first + heading.span - 1, 0);
        if (!left || !right) {
            off << QString("\"%1\" over no cells").arg(heading.text);
            continue;
        }
        const int from = left->mapTo(form, QPoint(0, 0)).x();
        const int to = right->mapTo(form, QPoint(right->width(), 0)).x();
        const int cellsTop = left->mapTo(form, QPoint(0, 0)).y();
        const QPoint labelAt = label->mapTo(form, QPoint(0, 0));
        const int labelTo = labelAt.x() + label->width();
        const int labelBottom = labelAt.y() + label->height();
        if (labelAt.x() < from || labelTo > to || labelBottom > cellsTop)
            off << QString("\"%1\" at x %2-%3 over cells at x %4-%5, bottom %6 over top %7")
                       .arg(heading.text)
                       .arg(labelAt.x())
                       .arg(labelTo)
                       .arg(from)
                       .arg(to)
                       .arg(labelBottom)
                       .arg(cellsTop);
    }
    return off;
}

// Whether the cell's whole rectangle is inside its scroll area's viewport.
bool InView(QWidget* cell) {
    auto* table = cell->window()->findChild<RowTable*>();
    QWidget* viewport = table->ScrollArea()->viewport();
    const QRect shown(cell->mapTo(viewport, QPoint(0, 0)), cell->size());
    return viewport->rect().contains(shown);
}

}  // namespace

// The girder line form can be made as narrow as a 1024-pixel screen, and
// then scrolls its rows sideways to the options and the Hide button stays.
void RowFormsTest::GirderLineFitsASmallScreen() {
    QWidget* form = ShowActive(*forms_, Form::GirderLine);
    QVERIFY2(form->minimumSizeHint().width() <= 1024,
             qPrintable(QString::number(form->minimumSizeHint().width())));
    QVERIFY(form->minimumSizeHint().height() <= 768);
    form->resize(1024, 600);
    Settle();
    auto* table = form->findChild<RowTable*>();
    QScrollBar* sideways = table->ScrollArea()->horizontalScrollBar();
    QCOMPARE(form->width(), 1024);
    const bool allShown = InView(Find(form, "List1(0)"));
    QVERIFY(allShown || sideways->isVisible());
    sideways->setValue(sideways->maximum());
    Settle();
    QVERIFY(InView(Find(form, "List1(0)")));
    QVERIFY(Find<QPushButton>(form, "Command3")->isVisible());
    const QStringList off = HeadingsOffTheirColumns(form);
    QVERIFY2(off.isEmpty(), qPrintable(off.join("; ")));
    QVERIFY(QDir().mkpath(QUILLON_SCREENSHOT_DIR));
    QVERIFY(form->grab().save(QUILLON_SCREENSHOT_DIR "/GirderLine-1024.png"));
}

void RowFormsTest::OpensAtItsNaturalWidthAsFarAsTheScreenAllows_data() {
    QTest::addColumn<Form>("form");
    QTest::newRow("GirderLine") << Form::GirderLine;
    QTest::newRow("BentLine") << Form::BentLine;
    QTest::newRow("DeadLoad") << Form::DeadLoad;
    QTest::newRow("CrossTrans") << Form::CrossTrans;
}

// A row form shows every column when the screen is wide enough, and fills a
// narrower screen's width (then scrolls), rather than opening at the fraction
// of the screen a window system gives a window of no size of its own.
void RowFormsTest::OpensAtItsNaturalWidthAsFarAsTheScreenAllows() {
    QFETCH(Form, form);
    QWidget* window = ShowActive(*forms_, form);
    Settle();
    const int screenWidth = window->screen()->availableGeometry().width();
    QCOMPARE(window->width(), std::min(window->sizeHint().width(), screenWidth));
}

void RowFormsTest::HeadingsStayOverTheirColumns_data() {
    QTest::addColumn<Form>("form");
    QTest::addColumn<int>("width");  // 0: the form's natural width
    for (Form form : {Form::GirderLine, Form::BentLine, Form::DeadLoad})
        for (int width : {0, 1024, 800, 500}) {
            const QByteArray name =
                QByteArray::number(static_cast<int>(form)) + "-" + QByteArray::number(width);
            QTest::newRow(name.constData()) << form << width;
        }
}

// At every width, scrolled to the left or to the right, each heading stands
// over the cells of its columns.
void RowFormsTest::HeadingsStayOverTheirColumns() {
    QFETCH(Form, form);
    QFETCH(int, width);
    QWidget* window = ShowActive(*forms_, form);
    const int requested = width > 0 ? width : window->sizeHint().width();
    window->resize(requested, window->height());
    Settle();
    QCOMPARE(window->width(), requested);
    QScrollBar* sideways = window->findChild<RowTable*>()->ScrollArea()->horizontalScrollBar();
    for (int value : {0, sideways->maximum() / 2, sideways->maximum()}) {
        sideways->setValue(value);
        Settle();
        const QStringList off = HeadingsOffTheirColumns(window);
        QVERIFY2(off.isEmpty(), qPrintable(off.join("; ")));
    }
}

// A sideways wheel turn or touchpad swipe over the headings moves the rows
// with them: no heading leaves its column.
void RowFormsTest::SwipeOverTheHeadingsScrollsTheRowsWithThem() {
    QWidget* form = ShowActive(*forms_, Form::GirderLine);
    form->resize(600, form->height());
    Settle();
    QCOMPARE(form->width(), 600);
    auto* headings = form->findChild<QScrollArea*>("Headings");
    QVERIFY(headings != nullptr);
    QWidget* viewport = headings->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent swipe(at, viewport->mapToGlobal(at), QPoint(), QPoint(-240, 0), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &swipe);
    Settle();
    QVERIFY(headings->horizontalScrollBar()->value() > 0);
    const QStringList off = HeadingsOffTheirColumns(form);
    QVERIFY2(off.isEmpty(), qPrintable(off.join("; ")));
}

// Tab into a cell beyond the right edge brings it into view: what is typed
// there is seen.
void RowFormsTest::TabScrollsTheFocusedCellIntoView() {
    QWidget* form = ShowActive(*forms_, Form::GirderLine);
    form->resize(800, form->height());
    Settle();
    QCOMPARE(form->width(), 800);
    QVERIFY(!InView(Find(form, "Text13(0)")));
    QStringList walk = TabWalk(form, "Text4(0)", 1);
    QCOMPARE(walk.last(), QString("Text13(0)"));
    Settle();
    QVERIFY(InView(Find(form, "Text13(0)")));
    QTest::keyClicks(QApplication::focusWidget(), "AB");
    QCOMPARE(deck_->girderLine.rows[0].xTypeFractionalPoints, std::string("AB"));
    // Back to the first cell of the row with a click: it comes into view too.
    ClickCell(Find(form, "Combo1(1)"));
    QVERIFY(InView(Find(form, "Combo1(1)")));
}

QTEST_MAIN(RowFormsTest)
#include "RowFormsTest.moc"
