// Run Geometry from the menu with real processes: the stand-in program in a
// program folder of the test's own (arguments, working folder, failures,
// Cancel, closing refused), then the system's programs of build/bin on the
// sample decks; a screenshot of the main window with a listing.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cerrno>

#include "editor/commands/ListingText.hpp"
#include "editor/window/tests/WindowTestSupport.hpp"
#include "testsupport/SystemText.hpp"

namespace quillon::editor::test {

namespace {

// The smallest English deck the tests run: a header card, then an 01 card.
const QByteArray kEnglishDeck = "00BRIDGE-1\n01\n";
// 10 characters and 69 blanks put the M in column 80 of the header; the metric cases below run
// this deck.
const QByteArray kMetricDeck = "00BRIDGE-M" + QByteArray(69, ' ') + "M\n01\n";

// What a run of a real program says: nothing, or the size warning when its
// listing is longer than the viewer shows (the whole sample bridge is).
std::vector<std::string> MessagesOfListing(const QString& listing) {
    // A listing that is missing has size 0, so it expects no message.
    if (QFileInfo(listing).size() > static_cast<qint64>(kDisplayLimit))
        return {std::string(kListingTooLarge)};
    return {};
}

// The names of the windows shown while it lives, in order.
class ShownWindows : public QObject {
public:
    // A filter on the application sees every object's events; Qt removes it when this object is
    // destroyed.
    ShownWindows() { QApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow())
                names << widget->objectName();
        // Returning false lets every event go on to its widget unchanged.
        return false;
    }
    QStringList names;
};

}  // namespace

// Drives Run Geometry through the menu with real processes and checks each program's arguments and
// working folder, the messages shown, the wait window and the viewer.
class GeometryRunWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Fresh folders for each test function; assigning a new one deletes the last one's folder
    // together with its files.
    void init();
    void ProgramsAndArguments_data();
    void ProgramsAndArguments();
    void MetricRunShowsOneWaitWindowForBothPrograms();
    void M2eAbortedNamesItsLog();
    void MissingExecutable();
    void CrashedProgram();
    void CancelKillsTheProgramAndClosingIsRefused();
    void OldListingIsNotThisRunsListing();
    void SizeWarningComesOverAnEmptyViewer();
    void RealProgramsFillTheViewer_data();
    void RealProgramsFillTheViewer();
    void NewUserOpensEditsSavesAndRuns();

private:
    // The window, shown, with the fake programs' folder as its session's program folder.
    MainWindow& Shown(Editor& editor);
    // Chooses `deck` (made with `bytes`) and runs Run Geometry from the menu.
    void RunGeometryOn(Editor& editor, const QString& deck, const QByteArray& bytes);

    std::unique_ptr<QTemporaryDir> programs_;
    std::unique_ptr<QTemporaryDir> decks_;
};

void GeometryRunWindowTest::init() {
    programs_ = std::make_unique<QTemporaryDir>();
    decks_ = std::make_unique<QTemporaryDir>();
    QVERIFY(programs_->isValid() && decks_->isValid());
}

MainWindow& GeometryRunWindowTest::Shown(Editor& editor) {
    // The program folder is set before Window() so that the run looks for programs there.
    editor.session.programFolder = programs_->path().toStdString();
    MainWindow& window = editor.Window();
    window.show();
    // Only a warning, so a platform that never exposes the window still runs the test.
    if (!QTest::qWaitForWindowExposed(&window)) qWarning("the main window was not exposed");
    return window;
}

void GeometryRunWindowTest::RunGeometryOn(Editor& editor, const QString& deck,
                                          const QByteArray& bytes) {
    // mkpath creates the subfolders of data tags such as "my \"jobs\"" and "run.1".
    QDir().mkpath(QFileInfo(deck).absolutePath());
    WriteBytes(deck, bytes);
    // The chooser gives this path as the answer to the file dialog the menu command opens.
    editor.chooser.answers = {deck.toStdString()};
    ClickMenu(*editor.window, {"mnuFile", "mnuFileRun", "mnuFileRunGeometry"});
}

// The deck's place below the test's deck folder, and its base name there.
void GeometryRunWindowTest::ProgramsAndArguments_data() {
    QTest::addColumn<QString>("deck");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("metric");
    QTest::newRow("English") << "deck.dat"
                             << "deck" << false;
    QTest::newRow("Metric") << "deck.dat"
                            << "deck" << true;
    // Blanks and quotes in the path must reach the program inside single arguments.
    QTest::newRow("BlanksAndQuotes") << "my \"jobs\"/deck one.dat"
                                     << "my \"jobs\"/deck one" << true;
    // A dot in the folder name must not be taken for the file's extension.
    QTest::newRow("DottedFolder") << "run.1/deck.dat"
                                  << "run.1/deck" << false;
    // The stem is cut at the first dot of the file name, so "deck.v2.dat" runs as "deck".
    QTest::newRow("SecondDot") << "deck.v2.dat"
                               << "deck" << true;
}

void GeometryRunWindowTest::ProgramsAndArguments() {
    QFETCH(QString, deck);
    QFETCH(QString, base);
    QFETCH(bool, metric);
    const QString app = programs_->path();
    // Each fake program gets the script lines it carries out; the viewer checks below show that
    // "write 1" leads to "written by" followed by its name.
    InstallFakeProgram(app, "QlEngl", {"write 1"});
    InstallFakeProgram(app, "QlM2e", {"write 1", "exit 0"});
    InstallFakeProgram(app, "QlMetr", {"write 1"});
    Editor editor(Editor::Runner::Processes);
    MainWindow& window = Shown(editor);
    // The session's units are set opposite to the deck's, so the program must be chosen from the
    // deck file itself.
    editor.session.deck.metric = !metric;

    const QString chosen = decks_->filePath(deck);
    const QString stem = decks_->filePath(base);
    const QString folder = QFileInfo(chosen).absolutePath();
    RunGeometryOn(editor, chosen, metric ? kMetricDeck : kEnglishDeck);

    QTRY_VERIFY(!window.Running());
    QCOMPARE(editor.messages.texts, std::vector<std::string>{});
    if (metric) {
        const auto m2e = RecordedRuns(app, "QlM2e");
        const auto metr = RecordedRuns(app, "QlMetr");
        QCOMPARE(m2e.size(), size_t(1));
        QCOMPARE(metr.size(), size_t(1));
        // Metric runs two steps: QlM2e turns the chosen deck into stem.BIP, then QlMetr reads that
        // and writes stem.lis, both in the deck's folder.
        QCOMPARE(m2e[0].arguments, (QStringList{chosen, stem + ".BIP"}));
        QCOMPARE(metr[0].arguments, (QStringList{stem + ".BIP", stem + ".lis"}));
        QCOMPARE(m2e[0].folder, folder);
        QCOMPARE(metr[0].folder, folder);
        // The English program never runs on a metric deck.
        QVERIFY(RecordedRuns(app, "QlEngl").empty());
        QCOMPARE(window.Output()->toPlainText(), QStringLiteral("written by QlMetr\n"));
    } else {
        const auto engl = RecordedRuns(app, "QlEngl");
        QCOMPARE(engl.size(), size_t(1));
        QCOMPARE(engl[0].arguments, (QStringList{chosen, stem + ".lis"}));
        QCOMPARE(engl[0].folder, folder);
        QVERIFY(RecordedRuns(app, "QlM2e").empty());
        QCOMPARE(window.Output()->toPlainText(), QStringLiteral("written by QlEngl\n"));
    }
    // The forms' units are the forms' own.
    QCOMPARE(editor.session.deck.metric, !metric);
}

// QlM2e and QlMetr, run one after the other, share one wait window: the
// window is not closed and opened again between them, and it is gone, the
// main window active again, once the run is over.
void GeometryRunWindowTest::MetricRunShowsOneWaitWindowForBothPrograms() {
    InstallFakeProgram(programs_->path(), "QlM2e", {"write 1"});
    InstallFakeProgram(programs_->path(), "QlMetr", {"write 1"});
    Editor editor(Editor::Runner::Processes);
    MainWindow& window = Shown(editor);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Counting starts only after the main window is active, so only the windows the run shows are
    // counted.
    ShownWindows shown;
    RunGeometryOn(editor, decks_->filePath("deck.dat"), kMetricDeck);
    QTRY_VERIFY(!window.Running());
    QCOMPARE(RecordedRuns(programs_->path(), "QlMetr").size(), size_t(1));
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    // One Show of RunningDialog for both programs means the wait window stayed up between them.
    QCOMPARE(shown.names.count(QStringLiteral("RunningDialog")), 1);
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(window.Output()->toPlainText(), QStringLiteral("written by QlMetr\n"));
}

void GeometryRunWindowTest::M2eAbortedNamesItsLog() {
    // QlM2e fails with 255, so the message points to its log in the deck's folder and QlMetr never
    // starts.
    InstallFakeProgram(programs_->path(), "QlM2e", {"exit 255"});
    InstallFakeProgram(programs_->path(), "QlMetr", {"write 1"});
    Editor editor(Editor::Runner::Processes);
    Shown(editor);
    const QString deck = decks_->filePath("deck.dat");
    RunGeometryOn(editor, deck, kMetricDeck);
    QTRY_COMPARE(editor.messages.texts.size(), size_t(1));
    QCOMPARE(QString::fromStdString(editor.messages.texts[0]), "QlM2e could not convert " + deck +
                                                                   "; its messages are in " +
                                                                   decks_->filePath("QlvrM2E.ELF"));
    QVERIFY(RecordedRuns(programs_->path(), "QlMetr").empty());
}

// No program is installed, so the start fails with the system's text for ENOENT.
void GeometryRunWindowTest::MissingExecutable() {
    Editor editor(Editor::Runner::Processes);
    MainWindow& window = Shown(editor);
    RunGeometryOn(editor, decks_->filePath("deck.dat"), kEnglishDeck);
    QTRY_COMPARE(editor.messages.texts.size(), size_t(1));
    QCOMPARE(QString::fromStdString(editor.messages.texts[0]),
             "Cannot start " + programs_->filePath("QlEngl") + ": " +
                 QString::fromStdString(testsupport::SystemText(ENOENT)));
    QCOMPARE(window.Output()->toPlainText(), QString());
}

void GeometryRunWindowTest::CrashedProgram() {
    // The program writes and then crashes; nothing reaches the viewer.
    InstallFakeProgram(programs_->path(), "QlEngl", {"write 1", "crash"});
    Editor editor(Editor::Runner::Processes);
    MainWindow& window = Shown(editor);
    RunGeometryOn(editor, decks_->filePath("deck.dat"), kEnglishDeck);
    QTRY_COMPARE(editor.messages.texts.size(), size_t(1));
    QCOMPARE(QString::fromStdString(editor.messages.texts[0]),
             programs_->filePath("QlEngl") + " stopped before its end: Process crashed");
    QCOMPARE(window.Output()->toPlainText(), QString());
}

void GeometryRunWindowTest::CancelKillsTheProgramAndClosingIsRefused() {
    InstallFakeProgram(programs_->path(), "QlEngl", {"sleep", "write 1"});
    Editor editor(Editor::Runner::Processes);
    MainWindow& window = Shown(editor);
    bool checked = false;
    // Polls every 20 ms until the wait window shows; the lambda captures itself by reference so
    // that it can schedule itself again.
    std::function<void()> whileWaiting = [&] {
        QProgressDialog* wait = editor.processRunner.WaitDialog();
        if (wait == nullptr || !wait->isVisible()) {
            Later(whileWaiting, 20);
            return;
        }
        QCOMPARE(wait->labelText(), QStringLiteral("Running QlEngl..."));
        QVERIFY(wait->isModal());
        QVERIFY(window.Running());
        // While the program runs, closing the main window is refused and the window stays visible.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        auto* cancel = wait->findChild<QPushButton*>();
        QVERIFY(cancel != nullptr);
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        checked = true;
        // The "sleep" line keeps the program alive long enough for Cancel to kill it.
        QTest::mouseClick(cancel, Qt::LeftButton);
    };
    Later(whileWaiting, 20);
    QElapsedTimer clock;
    clock.start();
    RunGeometryOn(editor, decks_->filePath("deck.dat"), kEnglishDeck);
    QTRY_VERIFY(checked);
    QTRY_VERIFY(!window.Running());
    // The time limit fails the test if Cancel waits for the program to finish its sleep.
    QVERIFY(clock.elapsed() < 30000);
    QCOMPARE(editor.messages.texts, std::vector<std::string>{});
    // A cancelled run leaves no listing behind and shows no message.
    QVERIFY(!QFile::exists(decks_->filePath("deck.lis")));
    QCOMPARE(window.Output()->toPlainText(), QString());
    // Once the run has ended the window closes again.
    QVERIFY(window.close());
}

void GeometryRunWindowTest::OldListingIsNotThisRunsListing() {
    InstallFakeProgram(programs_->path(), "QlEngl", {"exit 4"});
    // A listing from before is left on disk, and a program that exits with 4 writes no new one.
    WriteBytes(decks_->filePath("deck.lis"), "an old listing\n");
    Editor editor(Editor::Runner::Processes);
    MainWindow& window = Shown(editor);
    window.Output()->setPlainText(QStringLiteral("the last run's listing"));
    QStringList behind;
    // Records what the viewer holds at the moment the warning is raised.
    editor.messages.onWarning = [&] { behind << window.Output()->toPlainText(); };
    RunGeometryOn(editor, decks_->filePath("deck.dat"), kEnglishDeck);
    QTRY_COMPARE(editor.messages.texts.size(), size_t(1));
    QCOMPARE(QString::fromStdString(editor.messages.texts[0]),
             "QlEngl ended with status 4 and wrote no new listing; " +
                 decks_->filePath("deck.lis") + " is left from an earlier run.");
    // The message comes over the emptied viewer.
    QCOMPARE(behind, QStringList{QString()});
    // The old listing is not loaded after the warning either.
    QCOMPARE(window.Output()->toPlainText(), QString());
}

// The sample's listing is longer than the viewer shows: its warning comes
// over the emptied viewer, not over the last listing; then the listing shows.
void GeometryRunWindowTest::SizeWarningComesOverAnEmptyViewer() {
    Editor editor(Editor::Runner::Processes);
    // QUILLON_BIN_DIR points the session at the programs of build/bin.
    editor.session.programFolder = QUILLON_BIN_DIR;
    MainWindow& window = editor.Window();
    // A fixed size gives screenshots of the same size on every run.
    window.resize(900, 640);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Output()->setPlainText(QStringLiteral("the last run's listing"));
    QStringList behind;
    editor.messages.onWarning = [&] {
        behind << window.Output()->toPlainText();
        // The screenshot is taken while the warning is up.
        QVERIFY(SaveScreenshot(window, QStringLiteral("MainWindow-size-warning")));
    };
    RunGeometryOn(editor, decks_->filePath("bridge.dat"),
                  ReadBytes(SourceFile("samples/bridge.dat")));
    // Real programs on the whole sample are given 30 seconds instead of the default limit.
    QTRY_VERIFY_WITH_TIMEOUT(!window.Running(), 30000);
    QVERIFY(QFileInfo(decks_->filePath("bridge.lis")).size() > qint64(kDisplayLimit));
    QCOMPARE(editor.messages.texts, std::vector<std::string>{std::string(kListingTooLarge)});
    QCOMPARE(behind, QStringList{QString()});
    QVERIFY(window.Output()->toPlainText().contains(QStringLiteral("STRUCTURE ID:")));
}

void GeometryRunWindowTest::RealProgramsFillTheViewer_data() {
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("structure");
    QTest::newRow("English") << "samples/bridge.dat"
                             << "BR 47-0317";
    QTest::newRow("Metric") << "converters/m2e/tests/bridge-metric.dat"
                            << "M2E-DEMO";
}

void GeometryRunWindowTest::RealProgramsFillTheViewer() {
    QFETCH(QString, sample);
    QFETCH(QString, structure);
    Editor editor(Editor::Runner::Processes);
    editor.session.programFolder = QUILLON_BIN_DIR;
    MainWindow& window = editor.Window();
    window.resize(900, 640);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString deck = decks_->filePath(QFileInfo(sample).fileName());
    RunGeometryOn(editor, deck, ReadBytes(SourceFile(sample)));
    QTRY_VERIFY_WITH_TIMEOUT(!window.Running(), 30000);
    // The listing takes the base name cut at its first dot, so "bridge-metric.dat" gives
    // "bridge-metric.lis".
    const QString listingFile =
        decks_->filePath(QFileInfo(sample).completeBaseName().section('.', 0, 0) + ".lis");
    // The expected messages depend on the listing's size: the size warning, or none.
    QCOMPARE(editor.messages.texts, MessagesOfListing(listingFile));

    const QString listing = QString::fromLatin1(ReadBytes(listingFile));
    QVERIFY(listing.contains("STRUCTURE ID:  " + structure));
    const QString shown = window.Output()->toPlainText();
    QCOMPARE(shown + QString(), listing.left(shown.size()));
    // The viewer keeps the listing's form feeds between pages.
    QVERIFY(shown.contains(QLatin1Char('\f')));
    QVERIFY(shown.size() > 1000);
    if (QTest::currentDataTag() == QLatin1String("Metric")) {
        // The metric run leaves its .BIP and its log in the deck's folder.
        QVERIFY(QFile::exists(decks_->filePath("bridge-metric.BIP")));
        QVERIFY(QFile::exists(decks_->filePath("QlvrM2E.ELF")));
    }
    QVERIFY(SaveScreenshot(window,
                           QStringLiteral("MainWindow-listing-%1").arg(QTest::currentDataTag())));
}

// As a new user would: open the sample, change the initial offset of the
// last girder line in the GirderLine form, save, run geometry on the saved
// deck and read its listing; closing then asks nothing.
void GeometryRunWindowTest::NewUserOpensEditsSavesAndRuns() {
    const QString deck = decks_->filePath("bridge.dat");
    WriteBytes(deck, ReadBytes(SourceFile("samples/bridge.dat")));
    Editor editor(Editor::Runner::Processes);
    editor.UseRealForms();
    editor.session.programFolder = QUILLON_BIN_DIR;
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QWidget* girders = OpenDeckAndShowForm(editor, deck, "mnuFormGird", Form::GirderLine);
    QVERIFY(girders != nullptr);
    auto* offset = girders->findChild<QLineEdit*>("Text1(4)");
    QVERIFY(offset != nullptr);
    // Text1(4) holds the initial offset of the fifth girder line, which the sample sets to 20.
    QCOMPARE(offset->text(), QStringLiteral("20"));
    QTest::mouseClick(offset, Qt::LeftButton);
    // With all the text selected, the typed value replaces the 20 instead of adding to it.
    offset->selectAll();
    QTest::keyClicks(offset, "22.5");
    QVERIFY(editor.session.deck.modified);

    ClickMenu(window, {"mnuFile", "mnuFileSave"});
    QTRY_VERIFY(!editor.session.deck.modified);
    // The fifth girder line's initial offset, 8 columns with 4 decimals.
    QVERIFY(ReadBytes(deck).contains("\n050  2250004"));

    // Messages from the open and the save are cleared, so only the run's messages are compared.
    editor.messages.texts.clear();
    editor.chooser.answers = {deck.toStdString()};
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunGeometry"});
    QTRY_VERIFY_WITH_TIMEOUT(!window.Running(), 30000);
    QString listingFile = deck;
    // The pattern matches only a final ".dat".
    listingFile.replace(QRegularExpression("\\.dat$"), ".lis");
    QCOMPARE(editor.messages.texts, MessagesOfListing(listingFile));
    QVERIFY(window.Output()->toPlainText().contains("STRUCTURE ID:  BR 47-0317"));
    QVERIFY(window.close());
    // The deck was saved, so closing asks no question.
    QCOMPARE(editor.question.asked, 0);
}

}  // namespace quillon::editor::test

// QTEST_MAIN creates the QApplication and runs each private slot in turn, calling init before each
// one.
QTEST_MAIN(quillon::editor::test::GeometryRunWindowTest)
#include "GeometryRunWindowTest.moc"
