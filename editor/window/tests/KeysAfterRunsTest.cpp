// The menus' access keys and the shortcuts after every kind of run, with real
// processes and the wait window: geometry runs in feet and metric (QlM2e then
// QlMetr), failed ones, and each companion run. Once a run and its windows
// are gone, the keys reach the main window, as the window manager leaves the
// keyboard there; Alt+D, Alt+F and Alt+H open their menus, Ctrl+O opens the
// file dialog, and the listing viewer takes none of them as text. The viewer
// is read-only: nothing typed changes what Print prints and Copy copies.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "editor/window/tests/WindowTestSupport.hpp"

namespace quillon::editor::test {

namespace {

const QByteArray kEnglishDeck = "00BRIDGE-1\n01\n";
const QByteArray kMetricDeck = "00BRIDGE-M" + QByteArray(69, ' ') + "M\n01\n";

// How a run is started.
enum class Start { Geometry, ProjectCoordinates, StickFigure, Camber };

// A stand-in program of a run and what it does.
struct Stand {
    QString name;
    QStringList plan;
};

// The run forms' menu items.
QString RunItem(Start start) {
    switch (start) {
        case Start::ProjectCoordinates:
            return QStringLiteral("mnuFileRunProjCoord");
        case Start::StickFigure:
            return QStringLiteral("mnuFileRunStick");
        case Start::Camber:
            return QStringLiteral("mnuFileRunCamber");
        default:
            return QStringLiteral("mnuFileRunGeometry");
    }
}

QWidget* RunFormOf(MainWindow& window, Start start) {
    switch (start) {
        case Start::ProjectCoordinates:
            return window.ProjectCoord();
        case Start::StickFigure:
            return window.Stick();
        case Start::Camber:
            return window.Camber();
        default:
            return nullptr;
    }
}

void ClickOk(QWidget& form) {
    auto* ok = form.findChild<QPushButton*>("Command1");
    QVERIFY(ok != nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// Waits until the run is over: no program waited for, no wait window, no
// run form left open by it, and the toolkit's queued work done.
void WaitForTheRunToEnd(MainWindow& window, Start start) {
    QTRY_VERIFY_WITH_TIMEOUT(!window.Running(), 30000);
    QTRY_VERIFY(RunFormOf(window, start) == nullptr);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCoreApplication::processEvents();
}

// Alt+<key> pressed where the keyboard is opens the menu `name`; Escape
// twice closes it and leaves the menu bar.
void AccessKeyOpens(MainWindow& window, Qt::Key key, const char* name) {
    QMenu* menu = window.findChild<QMenu*>(name);
    QVERIFY(menu != nullptr);
    QTest::keyClick(window.windowHandle(), key, Qt::AltModifier);
    QTRY_VERIFY2(menu->isVisible(), name);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY2(!menu->isVisible(), name);
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
}

}  // namespace
}  // namespace quillon::editor::test

Q_DECLARE_METATYPE(quillon::editor::test::Start)
Q_DECLARE_METATYPE(quillon::editor::test::Stand)

namespace quillon::editor::test {

class KeysAfterRunsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void MenuKeysAndShortcutsWorkAfterTheRun_data();
    void MenuKeysAndShortcutsWorkAfterTheRun();
    void MenuKeysWorkAfterARealMetricRunFromTheDescriptionForm();
    void TypingIntoTheListingChangesNothingPrintedOrCopied();

private:
    // Starts the run as a person would and waits for it to end.
    void Run(Editor& editor, Start start, const QByteArray& deckBytes);

    std::unique_ptr<QTemporaryDir> programs_;
    std::unique_ptr<QTemporaryDir> files_;
};

void KeysAfterRunsTest::init() {
    programs_ = std::make_unique<QTemporaryDir>();
    files_ = std::make_unique<QTemporaryDir>();
    QVERIFY(programs_->isValid() && files_->isValid());
}

void KeysAfterRunsTest::Run(Editor& editor, Start start, const QByteArray& deckBytes) {
    MainWindow& window = *editor.window;
    if (start == Start::Geometry) {
        const QString deck = files_->filePath("deck.dat");
        WriteBytes(deck, deckBytes);
        editor.chooser.answers = {deck.toStdString()};
        ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunGeometry"});
        WaitForTheRunToEnd(window, start);
        return;
    }
    ClickMenu(window, {"mnuFile", "mnuFileRun", RunItem(start)});
    QWidget* form = nullptr;
    QTRY_VERIFY((form = RunFormOf(window, start)) != nullptr && form->isActiveWindow());
    if (start == Start::StickFigure) {
        auto* type = form->findChild<QComboBox*>("cmbOutType");
        QTest::mouseClick(type, Qt::LeftButton);
        type->hidePopup();
        QTest::keyClick(type, Qt::Key_Down);
    } else {
        auto* box =
            form->findChild<QLineEdit*>(start == Start::Camber ? "GirderSelect" : "Degrees");
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, "12");
    }
    editor.chooser.answers = {files_->filePath("job.lis").toStdString()};
    ClickOk(*form);
    WaitForTheRunToEnd(window, start);
}

void KeysAfterRunsTest::MenuKeysAndShortcutsWorkAfterTheRun_data() {
    QTest::addColumn<Start>("start");
    QTest::addColumn<QByteArray>("deck");
    QTest::addColumn<QList<Stand>>("programs");
    QTest::addColumn<int>("messages");  // what the run said
    const QList<Stand> writers = {
        {"QlEngl", {"write 1"}}, {"QlM2e", {"write 1"}}, {"QlMetr", {"write 1"}}};
    QTest::newRow("EnglishGeometry") << Start::Geometry << kEnglishDeck << writers << 0;
    QTest::newRow("MetricGeometry") << Start::Geometry << kMetricDeck << writers << 0;
    QTest::newRow("MetricGeometryWithoutQlMetr")
        << Start::Geometry << kMetricDeck << QList<Stand>{{"QlM2e", {"write 1"}}} << 1;
    QTest::newRow("MetricGeometryM2eAborted")
        << Start::Geometry << kMetricDeck << QList<Stand>{{"QlM2e", {"exit 255"}}} << 1;
    QTest::newRow("EnglishGeometryWritingNothing")
        << Start::Geometry << kEnglishDeck << QList<Stand>{{"QlEngl", {"exit 4"}}} << 1;
    QTest::newRow("EnglishGeometryCrashed")
        << Start::Geometry << kEnglishDeck << QList<Stand>{{"QlEngl", {"crash"}}} << 1;
    QTest::newRow("ProjectCoordinates")
        << Start::ProjectCoordinates << QByteArray() << QList<Stand>{{"QlPrCo", {}}} << 0;
    QTest::newRow("StickFigure") << Start::StickFigure << QByteArray()
                                 << QList<Stand>{{"QlStFi", {}}} << 0;
    QTest::newRow("Camber") << Start::Camber << QByteArray()
                            << QList<Stand>{{"Ql2Cmb", {"writefile job.CMB"}}, {"QlCamb", {}}} << 0;
    QTest::newRow("CamberWithoutInput")
        << Start::Camber << QByteArray() << QList<Stand>{{"Ql2Cmb", {}}} << 1;
}

void KeysAfterRunsTest::MenuKeysAndShortcutsWorkAfterTheRun() {
    QFETCH(Start, start);
    QFETCH(QByteArray, deck);
    QFETCH(QList<Stand>, programs);
    QFETCH(int, messages);
    for (const Stand& program : programs)
        InstallFakeProgram(programs_->path(), program.name, program.plan);
    Editor editor(Editor::Runner::Processes);
    editor.session.programFolder = programs_->path().toStdString();
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    Run(editor, start, deck);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(editor.messages.texts.size(), static_cast<size_t>(messages));
    const QString listing = window.Output()->toPlainText();
    AccessKeyOpens(window, Qt::Key_D, "mnuForm");
    AccessKeyOpens(window, Qt::Key_F, "mnuFile");
    AccessKeyOpens(window, Qt::Key_H, "mnuHelp");
    const size_t dialogs = editor.chooser.shown.size();
    QTest::keyClick(window.windowHandle(), Qt::Key_O, Qt::ControlModifier);
    QTRY_COMPARE(editor.chooser.shown.size(), dialogs + 1);
    QCOMPARE(editor.chooser.shown.back().dialog.filter,
             std::string("Geometry Input Files (*.dat)|*.dat"));
    QCOMPARE(window.Output()->toPlainText(), listing);
}

// As the fault was first seen: the metric sample opened, the Description
// form shown, then Run Geometry with the system's programs.
void KeysAfterRunsTest::MenuKeysWorkAfterARealMetricRunFromTheDescriptionForm() {
    const QString deck = files_->filePath("bridge-metric.dat");
    WriteBytes(deck, ReadBytes(SourceFile("converters/m2e/tests/bridge-metric.dat")));
    Editor editor(Editor::Runner::Processes);
    editor.UseRealForms();
    editor.session.programFolder = QUILLON_BIN_DIR;
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(OpenDeckAndShowForm(editor, deck, "mnuFormDesc", Form::Description) != nullptr);
    // Back to the main window for its Run menu.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    editor.chooser.answers = {deck.toStdString()};
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunGeometry"});
    WaitForTheRunToEnd(window, Start::Geometry);
    const QString listing = window.Output()->toPlainText();
    QVERIFY(listing.contains(QStringLiteral("STRUCTURE ID:  M2E-DEMO")));
    AccessKeyOpens(window, Qt::Key_D, "mnuForm");
    AccessKeyOpens(window, Qt::Key_F, "mnuFile");
    AccessKeyOpens(window, Qt::Key_H, "mnuHelp");
    QCOMPARE(window.Output()->toPlainText(), listing);
}

// Keys typed into the viewer after a run, a paste and a cut among them:
// Print prints and Copy copies the listing as the run left it.
void KeysAfterRunsTest::TypingIntoTheListingChangesNothingPrintedOrCopied() {
    InstallFakeProgram(programs_->path(), "QlEngl", {"write 1"});
    Editor editor(Editor::Runner::Processes);
    editor.session.programFolder = programs_->path().toStdString();
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Run(editor, Start::Geometry, kEnglishDeck);
    const QString listing = QStringLiteral("written by QlEngl\n");
    QCOMPARE(window.Output()->toPlainText(), listing);

    QPlainTextEdit* output = window.Output();
    QTest::mouseClick(output->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(output->hasFocus());
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(output, "typed");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab})
        QTest::keyClick(output, key);
    QTest::keyClick(output, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(output, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(output, Qt::Key_Backspace);
    QTest::keyClick(output, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(output->toPlainText(), listing);

    ClickMenu(window, {"mnuFile", "mnuFilePrint"});
    QTRY_COMPARE(editor.printer.printed, std::vector<std::string>{listing.toStdString()});
    QTest::mouseClick(output->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
    ClickMenu(window, {"mnuEdit", "mnuEditCopy"});
    QTRY_COMPARE(QApplication::clipboard()->text(), listing);
}

}  // namespace quillon::editor::test

QTEST_MAIN(quillon::editor::test::KeysAfterRunsTest)
#include "KeysAfterRunsTest.moc"
