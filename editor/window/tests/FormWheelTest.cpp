// The mouse wheel over the drop-downs of the data-entry forms, with the sample
// deck opened and saved from the main window. Over a drop-down that has not
// the keyboard focus the wheel scrolls the rows as over a text cell and
// changes no choice: the deck saved is the deck saved before, byte for byte. A
// drop-down focused by Tab or by a click takes the wheel, and the deck saved
// holds its new choice. The wheel comes to the form's window at the
// pointer, as the window system delivers it.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "cards/CardFields.hpp"
#include "cards/CardLayouts.hpp"
#include "editor/window/tests/WindowTestSupport.hpp"

namespace quillon::editor::test {

namespace {

// The rows' scroll bar of a row form (null on a form without rows).
QScrollBar* RowsBar(QWidget* form) {
    auto* frame = form->findChild<QScrollArea*>("Frame1");
    return frame != nullptr ? frame->verticalScrollBar() : nullptr;
}

// The 05 cards of a deck's bytes.
QList<QByteArray> GirderCards(const QByteArray& deck) {
    QList<QByteArray> cards;
    for (const QByteArray& line : deck.split('\n'))
        if (line.startsWith("05")) cards << line;
    return cards;
}

std::string Field(const QByteArray& card, std::string_view name) {
    return cards::Text(card.toStdString(), cards::kGirderLineCard.Find(name));
}

}  // namespace

class FormWheelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void WheelOverADropDownScrollsAndChangesNothing_data();
    void WheelOverADropDownScrollsAndChangesNothing();
    void FocusedDropDownTakesTheWheel();
    void OpenOrNewPutsDownTheDropDownTakenUpBefore_data();
    void OpenOrNewPutsDownTheDropDownTakenUpBefore();

private:
    // The editor with the sample deck opened from the File menu and saved
    // unedited (`unedited_`), and the form of Data Entry item `item` shown
    // and active.
    QWidget* OpenedWithForm(Editor& editor, const QString& item, Form form);
    QByteArray SavedDeck(Editor& editor);

    std::unique_ptr<QTemporaryDir> folder_;
    QString deck_;
    QByteArray unedited_;
};

void FormWheelTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    deck_ = folder_->filePath("bridge.dat");
    WriteBytes(deck_, ReadBytes(SourceFile("samples/bridge.dat")));
}

QWidget* FormWheelTest::OpenedWithForm(Editor& editor, const QString& item, Form form) {
    editor.UseRealForms();
    MainWindow& window = editor.Window();
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) qWarning("the main window is not active");
    QWidget* shown = OpenDeckAndShowForm(editor, deck_, item, form);
    unedited_ = SavedDeck(editor);
    if (shown == nullptr) return nullptr;
    shown->activateWindow();  // from the main window's menu, as a click on it does
    return QTest::qWaitForWindowActive(shown) ? shown : nullptr;
}

QByteArray FormWheelTest::SavedDeck(Editor& editor) {
    ClickMenu(*editor.window, {"mnuFile", "mnuFileSave"});
    return ReadBytes(deck_);
}

// The drop-downs under the pointer, each with the notch it gets and a text
// cell of its row for the scroll that the same notch gives there.
void FormWheelTest::WheelOverADropDownScrollsAndChangesNothing_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("dropDowns");
    QTest::addColumn<QList<int>>("notches");
    QTest::addColumn<QStringList>("textCells");  // empty: a form without rows
    QTest::newRow("GirderLine") << "mnuFormGird" << int(Form::GirderLine)
                                << QStringList{"Combo1(0)", "Combo3(1)", "Combo2(2)", "Combo1(4)"}
                                << QList<int>{-1, 1, -1, 1}
                                << QStringList{"Text1(0)", "Text1(1)", "Text2(2)", "Text1(4)"};
    QTest::newRow("BentLine") << "mnuFormBent" << int(Form::BentLine)
                              << QStringList{"Combo1(0)", "Combo2(1)", "Combo1(3)"}
                              << QList<int>{-1, 1, 1}
                              << QStringList{"Text1(0)", "Text2(1)", "Text1(3)"};
    QTest::newRow("RefLine") << "mnuFormRef" << int(Form::RefLine)
                             << QStringList{"StaOn", "SkewRespTo", "LayoutLineIs", "RevLayoutLine",
                                            "StaOn", "SkewRespTo", "LayoutLineIs", "RevLayoutLine"}
                             << QList<int>{-1, -1, -1, -1, 1, 1, 1, 1} << QStringList{};
}

void FormWheelTest::WheelOverADropDownScrollsAndChangesNothing() {
    QFETCH(QString, item);
    QFETCH(int, form);
    QFETCH(QStringList, dropDowns);
    QFETCH(QList<int>, notches);
    QFETCH(QStringList, textCells);
    Editor editor;
    QWidget* shown = OpenedWithForm(editor, item, static_cast<Form>(form));
    QVERIFY(shown != nullptr);
    QScrollBar* bar = RowsBar(shown);
    QCOMPARE(bar != nullptr, !textCells.isEmpty());
    // As low as the form goes, so that its rows scroll.
    shown->resize(shown->width(), shown->minimumSizeHint().height());
    QCoreApplication::processEvents();
    if (bar != nullptr) QVERIFY(bar->maximum() > 0);

    for (qsizetype i = 0; i < dropDowns.size(); ++i) {
        auto* dropDown = shown->findChild<QComboBox*>(dropDowns[i]);
        QVERIFY2(dropDown != nullptr, qPrintable(dropDowns[i]));
        const int index = dropDown->currentIndex();
        // A notch up needs rows scrolled a little, with the cell still in view.
        const int start = notches[i] > 0 && bar != nullptr ? dropDown->y() / 2 : 0;
        if (bar != nullptr) bar->setValue(start);
        WheelNotch(dropDown, notches[i]);
        QCOMPARE(dropDown->currentIndex(), index);
        if (bar == nullptr) continue;
        const int overDropDown = bar->value();
        QVERIFY2(overDropDown != start, qPrintable(dropDowns[i]));
        bar->setValue(start);
        WheelNotch(shown->findChild<QWidget*>(textCells[i]), notches[i]);
        QCOMPARE(overDropDown, bar->value());
    }
    QVERIFY(!editor.session.deck.modified);
    QCOMPARE(SavedDeck(editor), unedited_);
}

// Row 0's line type focused by Shift+Tab from its initial offset, row 1's
// offset type by a click (its list closed again by Escape): one notch down
// and one up change them, and the deck saved holds the new choices.
void FormWheelTest::FocusedDropDownTakesTheWheel() {
    Editor editor;
    QWidget* shown = OpenedWithForm(editor, "mnuFormGird", Form::GirderLine);
    QVERIFY(shown != nullptr);
    const QList<QByteArray> opened = GirderCards(unedited_);
    QCOMPARE(opened.size(), 5);
    QCOMPARE(Field(opened[0], "LineType"), std::string("0"));
    QCOMPARE(Field(opened[1], "InitialOffsetType"), std::string("4"));

    auto* lineType = shown->findChild<QComboBox*>("Combo1(0)");
    auto* offset = shown->findChild<QLineEdit*>("Text1(0)");
    QTest::mouseClick(offset, Qt::LeftButton);
    QTest::keyClick(offset, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(lineType->hasFocus());
    WheelNotch(lineType, -1);
    QCOMPARE(lineType->currentText(), QStringLiteral("Segmented"));

    auto* offsetType = shown->findChild<QComboBox*>("Combo3(1)");
    QTest::mouseClick(offsetType, Qt::LeftButton);
    QTRY_VERIFY(offsetType->view()->isVisible());
    QTest::keyClick(offsetType->view(), Qt::Key_Escape);
    QTRY_VERIFY(!offsetType->view()->isVisible());
    // The offscreen platform leaves no window active once a list has closed,
    // where a window system gives the form its keyboard back.
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QVERIFY(offsetType->hasFocus());
    WheelNotch(offsetType, 1);
    QCOMPARE(offsetType->currentText(), QStringLiteral("Bent from HCL"));

    const QList<QByteArray> saved = GirderCards(SavedDeck(editor));
    QCOMPARE(saved.size(), 5);
    QCOMPARE(Field(saved[0], "LineType"), std::string("1"));
    QCOMPARE(Field(saved[1], "InitialOffsetType"), std::string("3"));
    for (int card : {2, 3, 4}) QCOMPARE(saved[card], opened[card]);
}

// "Layout Line Is" taken up by a click in the deck before: once File > Open
// (the same deck again) or File > New has begun a deck, the form comes back
// with the drop-down focused, and a notch over it changes no choice.
void FormWheelTest::OpenOrNewPutsDownTheDropDownTakenUpBefore_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Open") << "mnuFileOpen";
    QTest::newRow("New") << "mnuFileNew";
}

void FormWheelTest::OpenOrNewPutsDownTheDropDownTakenUpBefore() {
    QFETCH(QString, command);
    Editor editor;
    QWidget* shown = OpenedWithForm(editor, "mnuFormRef", Form::RefLine);
    QVERIFY(shown != nullptr);
    auto* layout = shown->findChild<QComboBox*>("LayoutLineIs");
    QVERIFY(layout != nullptr);
    const QString chosen = layout->currentText();
    QTest::mouseClick(layout, Qt::LeftButton);
    QTRY_VERIFY(layout->view()->isVisible());
    QTest::keyClick(layout->view(), Qt::Key_Escape);
    QTRY_VERIFY(!layout->view()->isVisible());

    editor.chooser.answers = {command == QLatin1String("mnuFileOpen")
                                  ? deck_.toStdString()
                                  : folder_->filePath("new.dat").toStdString()};
    editor.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor.window.get()));
    ClickMenu(*editor.window, {"mnuFile", command});
    QTRY_VERIFY(editor.chooser.answers.empty());
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QVERIFY(layout->hasFocus());
    WheelNotch(layout, -1);
    QCOMPARE(layout->currentText(), chosen);
}

}  // namespace quillon::editor::test

QTEST_MAIN(quillon::editor::test::FormWheelTest)
#include "FormWheelTest.moc"
