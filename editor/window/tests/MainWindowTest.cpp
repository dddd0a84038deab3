// The main window offscreen with real clicks: the menu tree, the toolbar, the
// View and Data Entry items, the status bar, the settings, the file commands'
// wiring and closing.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cerrno>

#include "cards/CardLayouts.hpp"
#include "editor/window/AboutBox.hpp"
#include "editor/window/IniSettingsStore.hpp"
#include "editor/window/tests/WindowTestSupport.hpp"
#include "testsupport/SystemText.hpp"

namespace quillon::editor::test {

// Qt Test runs each private slot as a test case in declaration order, and a slot with a _data twin
// runs once per row that twin adds. Every case builds its own Editor, so no window state carries
// from one case to the next. The clipboard is application-wide, though, so the cases that check it
// set it first.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void MenuTree_data();
    void MenuTree();
    void MenuOrder_data();
    void MenuOrder();
    void ToolbarKeys_data();
    void ToolbarKeys();
    void ToolbarKeyRunsItsCommand_data();
    void ToolbarKeyRunsItsCommand();
    void ViewItemsTwice_data();
    void ViewItemsTwice();
    void DataEntryShowsAndTicks_data();
    void DataEntryShowsAndTicks();
    void StatusTexts();
    void ViewerAtStart();
    void SettingsTakeDefaults_data();
    void SettingsTakeDefaults();
    void StoredSettingsApply();
    void OffScreenPositionMoves();
    void IniStoreRoundTrip();
    void MinimisedCloseLeavesTheStore();
    void OpenFillsTheFormsAndTicks();
    void OpenShowsEveryWarningInOneList();
    void CopyPutsTheSelection();
    void HelpItems();
    void AboutBoxShowsItsTexts();
    void UnsavedEditsAsk_data();
    void UnsavedEditsAsk();
    void NewAsksNothingAndTheEditsStayUnsaved();
    void ClosingClosesEverything();
    void RealFormsShowTickAndKeepTheirRows();
    void AnEditInAFormAsksBeforeClosing();
    void CtrlSInAFormSavesWhatWasTyped();
    void TitleNamesTheDeckAndMarksUnsavedEdits();
    void FileShortcutsWorkFromEveryForm();
};

// The menu items: name, caption, shortcut, enabled, visible.
void MainWindowTest::MenuTree_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    // Each row's name is also the object name that MenuTree looks up with Item. The defaults mean
    // no shortcut, enabled and visible, so most rows give only a name and a caption.
    auto row = [](const char* name, const char* caption, const char* shortcut = "",
                  bool enabled = true, bool visible = true) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption)
                            << QString::fromLatin1(shortcut) << enabled << visible;
    };
    row("mnuFileNew", "&New", "Ctrl+N");
    row("mnuFileOpen", "&Open", "Ctrl+O");
    row("mnuFileSave", "&Save", "Ctrl+S");
    row("mnuFileSaveAs", "Save &As...");
    row("mnuFileRunGeometry", "Geometry");
    row("mnuFileRunProjCoord", "Project Coordinates");
    row("mnuFileRunCamber", "Camber");
    row("mnuFileRunStick", "Stick Figure");
    row("mnuFileRunEaselor", "Easelor", "", false);
    row("mnuFilePrint", "&Print...", "Ctrl+P");
    // The recent-file slots and the separator after them are expected to be hidden. For hidden
    // rows MenuTree never reads the enabled column.
    row("mnuFileMRU0", "", "", true, false);
    row("mnuFileMRU3", "", "", true, false);
    row("mnuFileBar5", "", "", true, false);
    row("mnuFileExit", "E&xit");
    row("mnuEditCopy", "&Copy from Output", "Ctrl+C");
    row("mnuViewToolbar", "&Toolbar");
    row("mnuViewStatusBar", "Status &Bar");
    row("mnuViewOptions", "&Options...", "", false);
    row("mnuFormDesc", "&Description");
    row("mnuFormHoriz", "&Horizontal Alignment");
    row("mnuFormVert", "&Vertical Alignment");
    row("mnuFormCross", "&Cross Slope and Transition Data");
    row("mnuFormRef", "&Reference Line");
    row("mnuFormGird", "&Girder Line");
    row("mnuFormBent", "&Bent Line");
    row("mnuFormDead", "D&ead Load");
    row("mnuFormRoadApp", "R&oadway Approach");
    row("mnuHelpContents", "&Contents");
    row("mnuHelpSearch", "&Search For Help On...");
    row("mnuHelpAbout", "&About KRAL_Quillon...");
}

void MainWindowTest::MenuTree() {
    QFETCH(QString, name);
    Editor editor;
    // Item finds the action by object name. A null result fails here, before any column is
    // compared.
    QAction* item = editor.Window().Item(name);
    QVERIFY(item != nullptr);
    // QTEST compares against the current row's column of that name, so the column names added in
    // MenuTree_data must match these strings exactly.
    QTEST(item->text(), "caption");
    // QKeySequence::toString gives portable text such as "Ctrl+N". An action without a shortcut
    // gives an empty string, which matches the row default.
    QTEST(item->shortcut().toString(), "shortcut");
    QTEST(item->isVisible(), "visible");
    // A hidden item cannot be chosen at all.
    if (item->isVisible()) QTEST(item->isEnabled(), "enabled");
}

// Each menu's entries in order; "-" stands for a separator, a name in
// brackets for a submenu.
void MainWindowTest::MenuOrder_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("File") << "mnuFile"
                          << "&File"
                          << QStringList{
                                 "mnuFileNew",    "mnuFileOpen", "mnuFileBar1", "mnuFileSave",
                                 "mnuFileSaveAs", "mnuFileBar2", "[Run]",       "mnuFileBar3",
                                 "mnuFilePrint",  "mnuFileBar4", "mnuFileMRU0", "mnuFileMRU1",
                                 "mnuFileMRU2",   "mnuFileMRU3", "mnuFileBar5", "mnuFileExit"};
    QTest::newRow("Run") << "mnuFileRun"
                         << "Run"
                         << QStringList{"mnuFileRunGeometry", "mnuFileRunProjCoord",
                                        "mnuFileRunCamber", "mnuFileRunStick", "mnuFileRunEaselor"};
    QTest::newRow("Edit") << "mnuEdit"
                          << "&Edit" << QStringList{"mnuEditBar1", "mnuEditCopy"};
    QTest::newRow("View") << "mnuView"
                          << "&View"
                          << QStringList{"mnuViewToolbar", "mnuViewStatusBar", "mnuViewBar2",
                                         "mnuViewOptions"};
    QTest::newRow("DataEntry") << "mnuForm"
                               << "&Data Entry"
                               << QStringList{"mnuFormDesc",  "mnuFormHoriz", "mnuFormVert",
                                              "mnuFormCross", "mnuFormRef",   "mnuFormGird",
                                              "mnuFormBent",  "mnuFormDead",  "mnuFormRoadApp"};
    QTest::newRow("Help") << "mnuHelp"
                          << "&Help"
                          << QStringList{"mnuHelpContents", "mnuHelpSearch", "mnuHelpBar1",
                                         "mnuHelpAbout"};
}

void MainWindowTest::MenuOrder() {
    QFETCH(QString, menu);
    QFETCH(QStringList, entries);
    Editor editor;
    auto* found = editor.Window().findChild<QMenu*>(menu);
    QVERIFY(found != nullptr);
    QTEST(found->title(), "caption");
    QStringList seen;
    // actions() lists separators, plain items and submenu actions in the order the menu shows
    // them.
    for (QAction* action : found->actions()) {
        if (action->menu() != nullptr) {
            // A submenu is recorded by its title in brackets, not by its object name. The Run
            // submenu therefore appears as "[Run]".
            seen << QStringLiteral("[%1]").arg(action->menu()->title());
        } else {
            seen << action->objectName();
            // Any entry whose name ends in "Bar" and one digit must really be a separator. A plain
            // item carrying such a name fails here.
            if (action->objectName().contains(QRegularExpression(QStringLiteral("Bar\\d$")))) {
                QVERIFY(action->isSeparator());
            }
        }
    }
    QCOMPARE(seen, entries);
    // The menu bar's own titles are checked only in the File row, so that check runs once rather
    // than once per menu.
    if (menu == QLatin1String("mnuFile")) {
        // The menu bar holds these five menus and no Window menu.
        QStringList titles;
        for (QAction* top : editor.Window().menuBar()->actions()) titles << top->text();
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Data Entry", "&Help"}));
    }
}

void MainWindowTest::ToolbarKeys_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("New") << 0 << "New"
                         << "New Quillon input file";
    QTest::newRow("Open") << 1 << "Open"
                          << "Open existing file";
    QTest::newRow("Save") << 2 << "Save"
                          << "Save input file";
    QTest::newRow("Print") << 3 << "Print"
                           << "Print to the default printer";
    QTest::newRow("Copy") << 4 << "Copy"
                          << "Copy text from the output area";
}

void MainWindowTest::ToolbarKeys() {
    QFETCH(int, position);
    QFETCH(QString, key);
    Editor editor;
    auto* bar = editor.Window().findChild<QToolBar*>(QStringLiteral("tbToolBar"));
    QVERIFY(bar != nullptr);
    // Exactly five buttons are required, so the positions 0 to 4 in the data map one to one onto
    // them.
    QCOMPARE(bar->actions().size(), 5);
    QAction* button = bar->actions().at(position);
    QCOMPARE(button->objectName(), key);
    QTEST(button->toolTip(), "toolTip");
    QVERIFY(!button->icon().isNull());
}

// What each key's command leaves behind with fake services.
void MainWindowTest::ToolbarKeyRunsItsCommand_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("New") << "New";
    QTest::newRow("Open") << "Open";
    QTest::newRow("Save") << "Save";
    QTest::newRow("Print") << "Print";
    QTest::newRow("Copy") << "Copy";
}

void MainWindowTest::ToolbarKeyRunsItsCommand() {
    QFETCH(QString, key);
    Editor editor;
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The fake printer's copies setting is cleared before any key is pressed.
    editor.printer.copies = std::nullopt;
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // With the whole starting text selected, Copy has to put "Geometry Output Display" on the
    // clipboard. With no selection it would put an empty text instead, as CopyPutsTheSelection
    // shows.
    window.Output()->selectAll();

    ClickToolButton(window, key);

    // Only New and Open show the chooser. Save on a deck with no file name shows a message and no
    // dialog.
    const bool dialogShown = !editor.chooser.shown.empty();
    QCOMPARE(dialogShown, key == QLatin1String("New") || key == QLatin1String("Open"));
    if (key == QLatin1String("New")) {
        // Indexing shown[0] is reached only after the QCOMPARE above has passed, and for New and
        // Open that proves the list is not empty.
        QCOMPARE(editor.chooser.shown[0].dialog.title, std::string("Open New File"));
    } else if (key == QLatin1String("Open")) {
        QCOMPARE(editor.chooser.shown[0].dialog.filter,
                 std::string("Geometry Input Files (*.dat)|*.dat"));
    } else if (key == QLatin1String("Save")) {
        QCOMPARE(editor.messages.texts, std::vector<std::string>{"No file specified for output."});
    }
    // printer.dialogs counts print dialogs shown. Only the Print key may raise it, and only to
    // one.
    QCOMPARE(editor.printer.dialogs, key == QLatin1String("Print") ? 1 : 0);
    // The "before" text set earlier must survive every key except Copy. This proves the other
    // commands leave the clipboard alone.
    QCOMPARE(QApplication::clipboard()->text(), key == QLatin1String("Copy")
                                                    ? QStringLiteral("Geometry Output Display")
                                                    : QStringLiteral("before"));
}

void MainWindowTest::ViewItemsTwice_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("Toolbar") << "mnuViewToolbar";
    QTest::newRow("StatusBar") << "mnuViewStatusBar";
}

void MainWindowTest::ViewItemsTwice() {
    QFETCH(QString, item);
    Editor editor;
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Both branches are cast to QWidget so the conditional has one type. The toolbar and the
    // status bar are then checked the same way.
    QWidget* bar = item == QLatin1String("mnuViewToolbar")
                       ? static_cast<QWidget*>(window.findChild<QToolBar*>("tbToolBar"))
                       : static_cast<QWidget*>(window.statusBar());
    QAction* tick = window.Item(item);
    QVERIFY(bar->isVisible());
    QVERIFY(tick->isChecked());

    // Clicking the item twice tests both directions: the first click hides the bar and clears the
    // tick, and the second restores both.
    ClickMenu(window, {"mnuView", item});
    // QTRY is used because a widget's visibility can change only after the click's events have
    // been processed.
    QTRY_VERIFY(!bar->isVisible());
    QVERIFY(!tick->isChecked());

    ClickMenu(window, {"mnuView", item});
    QTRY_VERIFY(bar->isVisible());
    QVERIFY(tick->isChecked());
}

void MainWindowTest::DataEntryShowsAndTicks_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("item");
    const char* items[] = {"mnuFormDesc",  "mnuFormHoriz", "mnuFormVert",
                           "mnuFormCross", "mnuFormRef",   "mnuFormGird",
                           "mnuFormBent",  "mnuFormDead",  "mnuFormRoadApp"};
    // The row index is both the number the fake forms record in forms.shown and the position in
    // the ticks array. The item names must therefore stay in form order.
    for (int i = 0; i < 9; ++i) QTest::newRow(items[i]) << i << QString::fromLatin1(items[i]);
}

void MainWindowTest::DataEntryShowsAndTicks() {
    QFETCH(int, index);
    QFETCH(QString, item);
    Editor editor;
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.Item(item)->isChecked());

    ClickMenu(window, {"mnuForm", item});
    QTRY_COMPARE(editor.forms.shown, std::vector<int>{index});
    QVERIFY(window.Item(item)->isChecked());
    // The tick is kept in the session's deck as well as on the menu. These fields are read in the
    // same order as the menu items.
    const DataEntryTicks& ticks = editor.session.deck.ticks;
    const bool modelTicks[] = {ticks.description, ticks.horizontal, ticks.vertical,
                               ticks.crossTrans,  ticks.refLine,    ticks.girderLine,
                               ticks.bentLine,    ticks.deadLoad,   ticks.roadAppr};
    // Only the chosen form's tick may be set in the model; all eight others must stay clear.
    for (int i = 0; i < 9; ++i) QCOMPARE(modelTicks[i], i == index);

    // Chosen again: shown again, still ticked.
    ClickMenu(window, {"mnuForm", item});
    // A second choice appends the same index again, so shown becomes {index, index} rather than
    // staying at one entry.
    QTRY_COMPARE(editor.forms.shown, (std::vector<int>{index, index}));
    QVERIFY(window.Item(item)->isChecked());
}

void MainWindowTest::StatusTexts() {
    Editor editor;
    MainWindow& window = editor.Window();
    // Each status label is read by its object name.
    auto text = [&](const char* name) { return window.findChild<QLabel*>(name)->text(); };
    QCOMPARE(text("sbStatusText"), QStringLiteral("Use File | New or File | Open to start"));
    QCOMPARE(text("sbStatusDate"), QStringLiteral("2026-03-09"));
    QCOMPARE(text("sbStatusTime"), QStringLiteral("14:05"));
    // With no deck open, the title is the program name alone.
    // TitleNamesTheDeckAndMarksUnsavedEdits checks how the title changes once a file is named.
    QCOMPARE(window.windowTitle(), QStringLiteral("KRAL Quillon"));
}

void MainWindowTest::ViewerAtStart() {
    Editor editor;
    QPlainTextEdit* output = editor.Window().Output();
    QCOMPARE(output->toPlainText(), QStringLiteral("Geometry Output Display"));
    QVERIFY(output->isReadOnly());
    QVERIFY(output->font().fixedPitch());
    // QCOMPARE on a double uses Qt's fuzzy compare, so 7.5 points matches without an exact bit
    // pattern.
    QCOMPARE(output->font().pointSizeF(), 7.5);
    // NoWrap keeps each listing line on one screen line, so column positions in the fixed-pitch
    // text stay aligned.
    QCOMPARE(output->lineWrapMode(), QPlainTextEdit::NoWrap);
}

// A stored text that is missing or no number takes the default: at 96 dots
// per inch 1000 twips are 67 pixels and 6500 are 433.
void MainWindowTest::SettingsTakeDefaults_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("missing") << QString();
    QTest::newRow("abc") << QStringLiteral("abc");
}

void MainWindowTest::SettingsTakeDefaults() {
    QFETCH(QString, stored);
    Editor editor;
    // The null string is the "missing" row. Nothing is stored, so all four keys are absent rather
    // than holding an empty text.
    if (!stored.isNull()) {
        for (const char* key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"}) {
            editor.settings.values[key] = stored.toStdString();
        }
    }
    MainWindow& window = editor.Window();
    // The dots per inch are checked first because the expected pixels assume 96. A twip is 1/1440
    // inch, so at 96 dots per inch one pixel is 15 twips.
    QCOMPARE(window.logicalDpiX(), 96);
    // 1000 twips / 15 = 66.7, which rounds to 67 for both left and top.
    QCOMPARE(window.pos(), QPoint(67, 67));
    // 6500 twips / 15 = 433.3, which rounds to 433 for both width and height.
    QCOMPARE(window.size(), QSize(433, 433));
}

void MainWindowTest::StoredSettingsApply() {
    Editor editor;
    // The stored values are twips.
    editor.settings.values = {
        {"MainLeft", "1500"}, {"MainTop", "750"}, {"MainWidth", "9000"}, {"MainHeight", "6000"}};
    MainWindow& window = editor.Window();
    // 1500 / 15 = 100 and 750 / 15 = 50 give the position; 9000 / 15 = 600 and 6000 / 15 = 400
    // give the size.
    QCOMPARE(window.pos(), QPoint(100, 50));
    QCOMPARE(window.size(), QSize(600, 400));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The store is emptied before closing, so whatever is read after close can only have been
    // written by close.
    editor.settings.values.clear();
    QVERIFY(window.close());
    // The unmoved window writes its pixels back as twips: 100 × 15 = 1500, 50 × 15 = 750, 600 × 15
    // = 9000 and 400 × 15 = 6000.
    QCOMPARE(editor.settings.values["MainLeft"], std::string("1500"));
    QCOMPARE(editor.settings.values["MainTop"], std::string("750"));
    QCOMPARE(editor.settings.values["MainWidth"], std::string("9000"));
    QCOMPARE(editor.settings.values["MainHeight"], std::string("6000"));
}

void MainWindowTest::OffScreenPositionMoves() {
    Editor editor;
    // 150000 twips is 10000 pixels to the right and -90000 is 6000 pixels up. That lies outside
    // the primary screen's available area, so the window is expected at that area's top-left.
    editor.settings.values = {{"MainLeft", "150000"}, {"MainTop", "-90000"}};
    MainWindow& window = editor.Window();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(window.pos(), screen.topLeft());
    // No width or height is stored here, so the size takes the 433 × 433 default.
    QCOMPARE(window.size(), QSize(433, 433));
}

void MainWindowTest::IniStoreRoundTrip() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("KRAL_Quillon.ini"));
    // The file stores a usable left and width, a top that is not a number, and no height at all.
    // One file thus covers the read, default and missing paths.
    WriteBytes(file, "[Settings]\nMainLeft=3000\nMainTop=abc\nMainWidth=7500\n");
    {
        IniSettingsStore store(file);
        Editor editor;
        // The window is built by hand so that it reads and writes the ini store instead of the
        // Editor's in-memory settings. Every other service is still one of the Editor's fakes.
        MainWindow window(editor.session,
                          MainWindowServices{editor.chooser, editor.messages, editor.question,
                                             editor.fakeRunner, store, editor.printer, editor.help,
                                             editor.environment, editor.forms});
        // 3000 / 15 = 200 for the left; "abc" falls back to the default 67 for the top.
        QCOMPARE(window.pos(), QPoint(200, 67));
        // 7500 / 15 = 500 for the width; the missing height takes the default 433.
        QCOMPARE(window.size(), QSize(500, 433));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // move takes pixels, so close should store 30 × 15 = 450 and 45 × 15 = 675 twips.
        window.move(30, 45);
        QVERIFY(window.close());
        // Sync flushes the store to disk. The block then ends, so the window and the store are
        // gone before the file is read.
        store.Sync();
    }
    const QByteArray written = ReadBytes(file);
    QVERIFY2(written.contains("MainLeft=450"), written.constData());
    QVERIFY2(written.contains("MainTop=675"), written.constData());
    QVERIFY2(written.contains("MainWidth=7500"), written.constData());
    // The height comes back as 433 × 15 = 6495, not 6500, because only the rounded pixel value
    // survives the round trip.
    QVERIFY2(written.contains("MainHeight=6495"), written.constData());
}

void MainWindowTest::MinimisedCloseLeavesTheStore() {
    Editor editor;
    editor.settings.values = {{"MainLeft", "abc"}};
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    QVERIFY(window.close());
    // Closing while minimised writes nothing. The unusable "abc" stays as stored and no other key
    // is added.
    QCOMPARE(editor.settings.values, (std::map<std::string, std::string>{{"MainLeft", "abc"}}));
}

void MainWindowTest::OpenFillsTheFormsAndTicks() {
    Editor editor;
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The chooser's answers are the paths the fake file dialog returns, one per dialog shown.
    editor.chooser.answers = {SourceFile("samples/bridge.dat").toStdString()};
    ClickMenu(window, {"mnuFile", "mnuFileOpen"});
    // forms.opened counts decks handed to the forms. One successful Open makes it 1.
    QTRY_COMPARE(editor.forms.opened, 1);
    // The sample's bent lines give their skew direction: it opens without a warning.
    QVERIFY(editor.messages.texts.empty());
    QVERIFY(editor.messages.lists.empty());
    QCOMPARE(editor.session.deckFileName, SourceFile("samples/bridge.dat").toStdString());
    // After a full sample deck loads, every Data Entry item is ticked.
    for (const char* item :
         {"mnuFormDesc", "mnuFormHoriz", "mnuFormVert", "mnuFormCross", "mnuFormRef", "mnuFormGird",
          "mnuFormBent", "mnuFormDead", "mnuFormRoadApp"}) {
        QVERIFY2(window.Item(item)->isChecked(), item);
    }

    // A failed open leaves the forms as they are.
    editor.chooser.answers = {"/nonexistent/deck.dat"};
    ClickMenu(window, {"mnuFile", "mnuFileOpen"});
    QTRY_COMPARE(editor.messages.texts.size(), size_t(1));
    // The message joins the path with the system's text for ENOENT, so the expected text follows
    // the platform's wording.
    QCOMPARE(editor.messages.texts[0],
             "Cannot read /nonexistent/deck.dat: " + testsupport::SystemText(ENOENT));
    // The failed Open neither reloads the forms nor changes the deck's file name.
    QCOMPARE(editor.forms.opened, 1);
    QCOMPARE(editor.session.deckFileName, SourceFile("samples/bridge.dat").toStdString());
}

// A deck of 80 bent lines with a blank skew direction (column 12): its 80 warnings come
// in one list, in card order, and no box of their own.
void MainWindowTest::OpenShowsEveryWarningInOneList() {
    QTemporaryDir folder;
    // The sample's cards before its bent lines, then 80 bent lines.
    QByteArray deck;
    for (const QByteArray& line : ReadBytes(SourceFile("samples/bridge.dat")).split('\n')) {
        // Copying stops at the first line starting with "06". The sample's own bent lines and
        // every card after them are left out.
        if (line.startsWith("06")) break;
        // split removes the newlines, so each kept line gets its newline back.
        deck += line + '\n';
    }
    for (int i = 1; i <= 80; ++i) {
        // Each line is "06", then i × 1000000 right-aligned in 9 columns (columns 3–11), then
        // blanks, so column 12 is empty. For i = 3 the line starts "06  3000000" followed by a
        // blank. The largest value, 80000000, still fits in 9 columns.
        deck += QStringLiteral("06%1         0 10    CL PIER %2\n")
                    .arg(i * 1000000, 9)
                    .arg(i)
                    .toLatin1();
    }
    WriteBytes(folder.filePath("bents.dat"), deck);
    Editor editor;
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    editor.chooser.answers = {folder.filePath("bents.dat").toStdString()};
    ClickMenu(window, {"mnuFile", "mnuFileOpen"});
    QTRY_COMPARE(editor.forms.opened, 1);
    QVERIFY(editor.messages.texts.empty());
    // All warnings arrive as one list and none as a single text message.
    QCOMPARE(editor.messages.lists.size(), size_t(1));
    // There are 80 identical warnings, one per bent line in card order.
    QCOMPARE(
        editor.messages.lists[0],
        std::vector<std::string>(80, "Warning: (06) Skew direction invalid. Should be L or R"));
    // The warnings do not stop loading: all 80 rows still reach the model.
    QCOMPARE(editor.session.deck.bentLine.rows.size(), size_t(80));
}

void MainWindowTest::CopyPutsTheSelection() {
    Editor editor;
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Output()->setPlainText(QStringLiteral("first line\nsecond line"));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    ClickMenu(window, {"mnuEdit", "mnuEditCopy"});
    // With nothing selected, Copy replaces the clipboard with an empty text. The "before" text
    // does not survive.
    QTRY_COMPARE(QApplication::clipboard()->text(), QString());

    window.Output()->selectAll();
    ClickMenu(window, {"mnuEdit", "mnuEditCopy"});
    QTRY_COMPARE(QApplication::clipboard()->text(), QStringLiteral("first line\nsecond line"));
}

void MainWindowTest::HelpItems() {
    QTemporaryDir folder;
    Editor editor;
    // The help folder starts empty, so the first Contents finds no help file.
    editor.session.helpFolder = folder.path().toStdString();
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    ClickMenu(window, {"mnuHelp", "mnuHelpContents"});
    QTRY_COMPARE(editor.messages.texts.size(), size_t(1));
    // The message names the full path of Quillon.html and adds the system's text for ENOENT.
    QCOMPARE(editor.messages.texts[0], "Cannot open the help file " +
                                           folder.filePath("Quillon.html").toStdString() + ": " +
                                           testsupport::SystemText(ENOENT));

    WriteBytes(folder.filePath("Quillon.html"), "<html><body>Help</body></html>");
    ClickMenu(window, {"mnuHelp", "mnuHelpContents"});
    ClickMenu(window, {"mnuHelp", "mnuHelpSearch"});
    // help.shown records one pair per help request: a path and a flag. Contents and Search are
    // told apart only by that flag.
    QTRY_COMPARE(editor.help.shown.size(), size_t(2));
    QCOMPARE(editor.help.shown[0].second, false);
    QCOMPARE(editor.help.shown[1].second, true);
    // Contents opens the Quillon.html written into the help folder.
    QCOMPARE(QString::fromStdString(editor.help.shown[0].first.string()),
             folder.filePath("Quillon.html"));
}

void MainWindowTest::AboutBoxShowsItsTexts() {
    Editor editor;
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // checked is set only after every check in the lambda has passed.
    bool checked = false;
    // The checks are queued with Later before the About item is clicked, so that they run while
    // the modal box is open. They end by pressing OK.
    Later(
        [&] {
            auto* about = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
            // A failing QVERIFY inside the lambda returns from the lambda only. checked then stays
            // false, and the QTRY_VERIFY after the click fails instead.
            QVERIFY(about != nullptr);
            QCOMPARE(about->windowTitle(), QStringLiteral("About KRAL_Quillon"));
            QCOMPARE(about->parentWidget(), &window);
            QCOMPARE(about->findChild<QLabel*>("lblTitle")->text(), QStringLiteral("KRAL_Quillon"));
            QVERIFY(!about->findChild<QLabel*>("lblDisclaimer")->text().isEmpty());
            QVERIFY(!about->findChild<QLabel*>("picIcon")->pixmap().isNull());
            QCOMPARE(about->findChild<QPushButton*>("cmdSysInfo")->text(),
                     QStringLiteral("&System Info..."));
            QTest::mouseClick(about->findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
            // System Info shows its text through the message service, so that text is the only
            // message recorded.
            QCOMPARE(editor.messages.texts,
                     std::vector<std::string>{SystemInfoText().toStdString()});
            QVERIFY(SystemInfoText().contains(QSysInfo::kernelType()));
            checked = true;
            QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        },
        50);
    ClickMenu(window, {"mnuHelp", "mnuHelpAbout"});
    QTRY_VERIFY(checked);
    // After OK no modal widget may remain, which shows the box closed rather than only being
    // hidden behind the window.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

// With unsaved edits, closing and Open ask; Cancel keeps everything.
void MainWindowTest::UnsavedEditsAsk_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("closing") << "closing";
    QTest::newRow("Open") << "Open";
}

void MainWindowTest::UnsavedEditsAsk() {
    QFETCH(QString, how);
    Editor editor;
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The deck is marked edited, with a name and a field value, so the test can see that Cancel
    // leaves all three untouched.
    editor.session.deck.modified = true;
    editor.session.deck.description.structureId = "EDITED";
    editor.session.deckFileName = "/nowhere/edited.dat";
    editor.question.answer = UnsavedEditsAnswer::Cancel;
    editor.chooser.answers = {SourceFile("samples/bridge.dat").toStdString()};

    if (how == QLatin1String("closing")) {
        // close returns false when the close is refused.
        QVERIFY(!window.close());
    } else {
        ClickMenu(window, {"mnuFile", "mnuFileOpen"});
    }
    // Both ways ask exactly once.
    QTRY_COMPARE(editor.question.asked, 1);
    QVERIFY(window.isVisible());
    // Open asks before it shows the file dialog. After Cancel no dialog was ever shown.
    QVERIFY(editor.chooser.shown.empty());
    QCOMPARE(editor.session.deck.description.structureId, std::string("EDITED"));
    QCOMPARE(editor.session.deckFileName, std::string("/nowhere/edited.dat"));
    QVERIFY(editor.session.deck.modified);
    QCOMPARE(editor.forms.closed, 0);
    // A cancelled close writes no window settings.
    QVERIFY(editor.settings.values.empty());

    // Discard goes on.
    editor.question.answer = UnsavedEditsAnswer::Discard;
    // Discard's effect is checked only for the closing row. The Open row ends here.
    if (how == QLatin1String("closing")) {
        QVERIFY(window.close());
        // With Discard the close goes on and the forms are closed exactly once.
        QCOMPARE(editor.forms.closed, 1);
    }
}

// Typed into a form, then File > New: nothing is asked, the edit stays and
// stays unsaved, so Open and Exit ask; a later Save writes it to the new name.
void MainWindowTest::NewAsksNothingAndTheEditsStayUnsaved() {
    QTemporaryDir folder;
    Editor editor;
    editor.UseRealForms();
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ClickMenu(window, {"mnuForm", "mnuFormDesc"});
    // Created returns the form instance the real-form owner made for Description.
    QWidget* form = editor.realForms->Owner().Created(Form::Description);
    QTRY_VERIFY(form != nullptr && form->isVisible());
    auto* id = form->findChild<QLineEdit*>("StructureID");
    QVERIFY(id != nullptr);
    QTest::mouseClick(id, Qt::LeftButton);
    QTest::keyClicks(id, "BR 9");
    // Typing into the form's box marks the session's deck as modified.
    QVERIFY(editor.session.deck.modified);

    const std::string named = folder.filePath("new.dat").toStdString();
    editor.chooser.answers = {named};
    ClickMenu(window, {"mnuFile", "mnuFileNew"});
    // New takes its name from the chooser.
    QTRY_COMPARE(editor.session.deckFileName, named);
    // Even with an unsaved edit, New asks no question.
    QCOMPARE(editor.question.asked, 0);
    QVERIFY(editor.session.deck.modified);
    QCOMPARE(id->text(), QStringLiteral("BR 9"));
    // New only names the deck. It writes no file.
    QVERIFY(!QFile::exists(folder.filePath("new.dat")));
    QVERIFY(SaveScreenshot(window, QStringLiteral("MainWindow-after-New")));

    // Cancel makes both Open and Exit stop after asking, which shows the edit still counts as
    // unsaved.
    editor.question.answer = UnsavedEditsAnswer::Cancel;
    editor.chooser.answers = {SourceFile("samples/bridge.dat").toStdString()};
    ClickMenu(window, {"mnuFile", "mnuFileOpen"});
    QTRY_COMPARE(editor.question.asked, 1);
    // The cancelled Open keeps the new file name.
    QCOMPARE(editor.session.deckFileName, named);
    ClickMenu(window, {"mnuFile", "mnuFileExit"});
    // Exit asks a second time and the window stays open.
    QTRY_COMPARE(editor.question.asked, 2);
    QVERIFY(window.isVisible());

    ClickMenu(window, {"mnuFile", "mnuFileSave"});
    // Save clears the modified flag and writes the edit to new.dat.
    QTRY_VERIFY(!editor.session.deck.modified);
    QVERIFY(ReadBytes(folder.filePath("new.dat")).contains("BR 9"));
}

void MainWindowTest::ClosingClosesEverything() {
    Editor editor;
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunStick"});
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunCamber"});
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunProjCoord"});
    // All three run forms must exist before Exit is tried.
    QTRY_VERIFY(window.Stick() != nullptr && window.Camber() != nullptr &&
                window.ProjectCoord() != nullptr);
    QVERIFY(window.Stick()->isVisible());
    bool closedSignal = false;
    // this is the connection's context object, so the connection ends with the test object.
    connect(&window, &MainWindow::Closed, this, [&] { closedSignal = true; });

    ClickMenu(window, {"mnuFile", "mnuFileExit"});
    QTRY_VERIFY(!window.isVisible());
    // Exit destroys every run form, so all three accessors return null.
    QTRY_VERIFY(window.Stick() == nullptr && window.Camber() == nullptr &&
                window.ProjectCoord() == nullptr);
    QCOMPARE(editor.forms.closed, 1);
    QVERIFY(closedSignal);
    // A normal close writes exactly the four window geometry keys.
    QCOMPARE(editor.settings.values.size(), size_t(4));
    // No question is asked, because nothing was edited.
    QCOMPARE(editor.question.asked, 0);
}

// Data Entry > Bent Line, hidden and chosen again: the same form with the
// rows entered before; the item stays ticked.
void MainWindowTest::RealFormsShowTickAndKeepTheirRows() {
    Editor editor;
    editor.UseRealForms();
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ClickMenu(window, {"mnuForm", "mnuFormBent"});
    QWidget* form = editor.realForms->Owner().Created(Form::BentLine);
    QTRY_VERIFY(form != nullptr && form->isVisible());
    QVERIFY(window.Item("mnuFormBent")->isChecked());
    // "Text1(2)" is the distance box of the row that the model holds at index 2.
    auto* distance = form->findChild<QLineEdit*>("Text1(2)");
    QVERIFY(distance != nullptr);
    QTest::mouseClick(distance, Qt::LeftButton);
    QTest::keyClicks(distance, "123.5");
    // The model row holds the typed text at once, before any OK.
    QCOMPARE(editor.session.deck.bentLine.rows.at(2).distance, std::string("123.5"));
    QVERIFY(editor.session.deck.modified);

    // Command1 hides the form without destroying it, so the same pointer can be checked again
    // after the form is shown once more.
    QTest::mouseClick(form->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QTRY_VERIFY(!form->isVisible());
    ClickMenu(window, {"mnuForm", "mnuFormBent"});
    QTRY_VERIFY(form->isVisible());
    // The owner hands back the same instance, not a new form.
    QCOMPARE(editor.realForms->Owner().Created(Form::BentLine), form);
    QCOMPARE(form->findChild<QLineEdit*>("Text1(2)")->text(), QStringLiteral("123.5"));
    QVERIFY(window.Item("mnuFormBent")->isChecked());
}

// Typed into a form, then the window closed: the question comes; Cancel
// keeps the window and the form; Discard closes both.
void MainWindowTest::AnEditInAFormAsksBeforeClosing() {
    Editor editor;
    editor.UseRealForms();
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ClickMenu(window, {"mnuForm", "mnuFormDesc"});
    // QPointer turns null when the form is deleted, so the final check can see the deletion
    // without touching freed memory.
    QPointer<QWidget> form = editor.realForms->Owner().Created(Form::Description);
    QTRY_VERIFY(form != nullptr && form->isVisible());
    auto* id = form->findChild<QLineEdit*>("StructureID");
    QVERIFY(id != nullptr);
    QTest::mouseClick(id, Qt::LeftButton);
    QTest::keyClicks(id, "BR 9");
    QVERIFY(editor.session.deck.modified);

    editor.question.answer = UnsavedEditsAnswer::Cancel;
    // With Cancel the close is refused.
    QVERIFY(!window.close());
    QCOMPARE(editor.question.asked, 1);
    // The form is still there and still shown after the refused close.
    QVERIFY(form && form->isVisible());
    QCOMPARE(editor.session.deck.description.structureId, std::string("BR 9"));

    editor.question.answer = UnsavedEditsAnswer::Discard;
    QVERIFY(window.close());
    // Discard lets the close go on and destroys the form, which nulls the QPointer.
    QTRY_VERIFY(form == nullptr);
}

// The title names the deck as desktop editors do, keeps the program's name,
// marks edits not saved to the file, and follows Open, an edit, Save, Save As
// and New (whose file does not hold the forms until they are saved).
void MainWindowTest::TitleNamesTheDeckAndMarksUnsavedEdits() {
    QTemporaryDir folder;
    const QString deck = folder.filePath("bridge.dat");
    WriteBytes(deck, ReadBytes(SourceFile("samples/bridge.dat")));
    Editor editor;
    QVERIFY(ShowWithRealForms(editor));
    MainWindow& window = *editor.window;
    QCOMPARE(window.windowTitle(), QStringLiteral("KRAL Quillon"));
    editor.chooser.answers = {deck.toStdString()};
    // Ctrl+O pressed on the window runs Open with the chooser's answer.
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    // The title is the file name without its folder, then " - KRAL Quillon".
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("bridge.dat - KRAL Quillon"));

    QWidget* form = ShowActiveForm(editor, "mnuFormVert", Form::Vertical);
    QVERIFY(form != nullptr);
    auto* gradeIn = form->findChild<QLineEdit*>("GradeIn");
    QVERIFY(gradeIn != nullptr);
    QTest::mouseClick(gradeIn, Qt::LeftButton);
    // End moves to the end of the text, so the "5" is added to the grade already there.
    QTest::keyClick(gradeIn, Qt::Key_End);
    QTest::keyClicks(gradeIn, "5");
    // A "*" follows the name once the deck is modified. The title changes without waiting for the
    // event loop.
    QCOMPARE(window.windowTitle(), QStringLiteral("bridge.dat* - KRAL Quillon"));
    // Ctrl+S pressed in the form's box saves the deck, and the star goes away.
    QTest::keyClick(gradeIn, Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("bridge.dat - KRAL Quillon"));

    editor.chooser.answers = {folder.filePath("copy.dat").toStdString()};
    ClickMenu(window, {"mnuFile", "mnuFileSaveAs"});
    // Save As renames the title to the copy, with no star because the deck was just saved.
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("copy.dat - KRAL Quillon"));
    editor.chooser.answers = {folder.filePath("new.dat").toStdString()};
    ClickMenu(window, {"mnuFile", "mnuFileNew"});
    // New shows the new name with a star, because new.dat does not yet hold the forms' contents.
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("new.dat* - KRAL Quillon"));
    // No step along the way raised a message.
    QCOMPARE(editor.messages.texts, std::vector<std::string>{});
}

// % Grade In typed and Ctrl+S pressed in that box: the deck is saved with
// the grade, as the same key does in the main window.
void MainWindowTest::CtrlSInAFormSavesWhatWasTyped() {
    QTemporaryDir folder;
    const QString deck = folder.filePath("deck.dat");
    WriteBytes(deck, ReadBytes(SourceFile("samples/bridge.dat")));
    Editor editor;
    QVERIFY(ShowWithRealForms(editor, deck));
    QWidget* form = ShowActiveForm(editor, "mnuFormVert", Form::Vertical);
    QVERIFY(form != nullptr);
    auto* gradeIn = form->findChild<QLineEdit*>("GradeIn");
    QVERIFY(gradeIn != nullptr);
    QTest::mouseClick(gradeIn, Qt::LeftButton);
    // Selecting all first makes the typed text replace the old grade instead of adding to it.
    gradeIn->selectAll();
    QTest::keyClicks(gradeIn, "2.75");
    QVERIFY(editor.session.deck.modified);
    QTest::keyClick(gradeIn, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(!editor.session.deck.modified);
    const QByteArray saved = ReadBytes(deck);
    // "\n02" finds the start of the vertical alignment card. The +1 skips the newline, so vertical
    // indexes that card's first column.
    const qsizetype vertical = saved.indexOf("\n02") + 1;
    // The layout's field gives the grade's 1-based first column and its width.
    const cards::Field& grade = cards::kVerticalAlignmentCard.Find("Vertical.GradeIn");
    // grade.first - 1 turns the 1-based column into an offset from the card's start. trimmed drops
    // the padding. The typed 2.75 is stored as the digits 2750000, with no decimal point.
    QCOMPARE(saved.mid(vertical + grade.first - 1, grade.Width()).trimmed(), QByteArray("2750000"));
    QCOMPARE(editor.messages.texts, std::vector<std::string>{});
    QVERIFY(SaveScreenshot(*form, QStringLiteral("Vertical-after-CtrlS")));
}

// Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+P pressed in each data-entry form run the
// File menu's commands.
void MainWindowTest::FileShortcutsWorkFromEveryForm() {
    QTemporaryDir folder;
    Editor editor;
    editor.UseRealForms();
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList items = {"mnuFormDesc",  "mnuFormHoriz", "mnuFormVert",
                               "mnuFormCross", "mnuFormRef",   "mnuFormGird",
                               "mnuFormBent",  "mnuFormDead",  "mnuFormRoadApp"};
    // items[item] and static_cast<Form>(item) must name the same form, so the list is kept in the
    // Form enum's order.
    for (int item = 0; item < kDataEntryItems; ++item) {
        // Each form saves to its own file, 0.dat through 8.dat, so a file left by an earlier form
        // cannot satisfy a later check.
        const QString name = QString::number(item);
        ClickMenu(window, {"mnuForm", items[item]});
        QWidget* form = editor.realForms->Owner().Created(static_cast<Form>(item));
        QTRY_VERIFY(form != nullptr && form->isVisible());
        // The form is made the active window so the keys reach it the way a person's would.
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        // Keys go to the form's focused widget, or to the form itself when nothing in it has
        // focus.
        QWidget* focus = form->focusWidget() != nullptr ? form->focusWidget() : form;

        const std::string named = folder.filePath(name + ".dat").toStdString();
        editor.chooser.answers = {named};
        // Ctrl+N in the form names the deck from the chooser's answer.
        QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier);
        QTRY_COMPARE(editor.session.deckFileName, named);
        // Ctrl+S then writes the deck under that name, which creates the file.
        QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(QFile::exists(QString::fromStdString(named)));
        // The answer is queued for the Open dialog, but only the count of dialogs shown is
        // checked.
        editor.chooser.answers = {named};
        const size_t shown = editor.chooser.shown.size();
        QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(editor.chooser.shown.size(), shown + 1);
        const int dialogs = editor.printer.dialogs;
        // Ctrl+P opens exactly one more print dialog.
        QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE(editor.printer.dialogs, dialogs + 1);
        // No message is raised for any form.
        QCOMPARE(editor.messages.texts, std::vector<std::string>{});
    }
}

}  // namespace quillon::editor::test

// QTEST_MAIN creates the application object and runs every slot. The moc include supplies the
// meta-object code that Q_OBJECT needs for a class declared in this .cpp file.
QTEST_MAIN(quillon::editor::test::MainWindowTest)
#include "MainWindowTest.moc"
