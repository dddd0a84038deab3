// The Project Coordinates, Stick Figure and Camber forms offscreen, opened
// from the Run menu and filled by typing; their OK buttons with fake programs
// and once with a real process; screenshots of the three forms.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include "editor/window/tests/WindowTestSupport.hpp"

namespace quillon::editor::test {

namespace {

using Args = std::vector<std::string>;

// Gathers the text of every QLabel below the form, not only its direct children, because
// findChildren searches recursively. Callers only test membership with contains, so the order of
// the texts does not matter.
QStringList LabelTexts(const QWidget& form) {
    QStringList texts;
    for (const QLabel* label : form.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

// Finds the line edit by its object name. A missing box fails the check but only returns from this
// helper, so the calling test goes on to its next check. The click puts the box in focus as a user
// would. keyClicks then sends each character as its own key event, so the box's key handling sees
// them one at a time.
void Type(QWidget& form, const char* box, const QString& text) {
    auto* edit = form.findChild<QLineEdit*>(box);
    QVERIFY2(edit != nullptr, box);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, text);
}

// The OK button is found by its object name "Command1". Its caption is checked too, so a button
// with that name but another text fails here before anything is clicked.
void ClickOk(QWidget& form) {
    auto* ok = form.findChild<QPushButton*>("Command1");
    QVERIFY(ok != nullptr);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QTest::mouseClick(ok, Qt::LeftButton);
}

// The run form `name` opened by its item of the Run menu, once it is the
// active window (null when it does not become so).
QWidget* OpenRunForm(MainWindow& window, const QString& item, const QString& name) {
    // The form is looked up among the main window's children by object name, although it is a
    // window of its own (FormsAsTheyOpen checks isWindow). A form that exists but never becomes
    // active is returned as null, the same as one that never appeared.
    ClickMenu(window, {"mnuFile", "mnuFileRun", item});
    QWidget* form = window.findChild<QWidget*>(name);
    return form != nullptr && QTest::qWaitForWindowActive(form) ? form : nullptr;
}

// Camber from the Run menu on job.lis of `folder` with the girder list typed,
// until the form has closed.
void RunCamber(MainWindow& window, Editor& editor, const QTemporaryDir& folder,
               const QString& list) {
    // The form appears only after the menu's event is handled, so it is polled for rather than
    // read at once.
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunCamber"});
    QTRY_VERIFY(window.Camber() != nullptr);
    Type(*window.Camber(), "GirderSelect", list);
    // The chooser's answer is queued before OK, because OK asks for the listing file.
    editor.chooser.answers = {folder.filePath("job.lis").toStdString()};
    ClickOk(*window.Camber());
    // This runs the real programs on the listing, and the form only closes once the run is over,
    // so the wait is allowed thirty seconds.
    QTRY_VERIFY_WITH_TIMEOUT(window.Camber() == nullptr, 30000);
}

// The sample deck's listing, written by the system's QlEngl into `folder` as
// job.lis.
void WriteSampleListing(const QTemporaryDir& folder) {
    // The sample deck is copied into the temporary folder as job.dat, so QlEngl reads and writes
    // only inside that folder.
    WriteBytes(folder.filePath("job.dat"), ReadBytes(SourceFile("samples/bridge.dat")));
    QProcess engine;
    engine.setWorkingDirectory(folder.path());
    // QlEngl gets the deck path and the listing path as its two arguments, and runs in the folder
    // itself.
    engine.start(QStringLiteral(QUILLON_BIN_DIR) + "/QlEngl",
                 {folder.filePath("job.dat"), folder.filePath("job.lis")});
    // waitForFinished is false both on a timeout and when the program could not be started. Its
    // exit code is not checked; only the listing's existence is. Callers check currentTestFailed
    // afterwards, because a failure here only returns from this helper.
    QVERIFY(engine.waitForFinished(30000));
    QVERIFY(QFile::exists(folder.filePath("job.lis")));
}

}  // namespace

// Each private slot is a test function run in turn by QTEST_MAIN, and each _data slot fills the
// rows of the slot with the same name. The two private helpers show the main window.
// ShownWithPrograms uses a given program folder. Shown registers the four program names with
// fakeRunner.
class RunFormsTest : public QObject {
    Q_OBJECT

private slots:
    void FormsAsTheyOpen_data();
    void FormsAsTheyOpen();
    void ProjectCoordinatesPassesNineTypedArguments();
    void ProjectCoordinatesThroughARealProcess();
    void ProjectCoordinatesFailureShowsWhatQlPrCoSaidAndKeepsTheValues();
    void EnterIsOkAndEscapeIsCancel_data();
    void EnterIsOkAndEscapeIsCancel();
    void WheelChangesTheOutputTypeOnlyOnceClicked();
    void StickIsWaitedForWithACancel();
    void StickCodes_data();
    void StickCodes();
    void Camber_data();
    void Camber();
    void CamberOfRealProgramsKeepsTheLastListingWhenNothingIsSelected();
    void CamberOfRealProgramsShowsWhyAReversedRangeCutTheListShort();
    void CancelKeepsFormAndFields();
    void OfferedNames();

private:
    // The window of an editor that starts the stand-ins of `programs`.
    MainWindow& ShownWithPrograms(Editor& editor, const QTemporaryDir& programs) {
        // The program folder is set before the window is asked for, so the window's runs look in
        // the given folder.
        editor.session.programFolder = programs.path().toStdString();
        MainWindow& window = editor.Window();
        window.show();
        // Exposure failing only gives a warning, so the test goes on and its own checks decide the
        // outcome.
        if (!QTest::qWaitForWindowExposed(&window)) qWarning("the main window was not exposed");
        return window;
    }

    MainWindow& Shown(Editor& editor) {
        editor.session.programFolder = "/opt/quillon/bin";
        // Each of the four program names gets a default entry in fakeRunner.programs. Camber later
        // changes the Ql2Cmb entry to give it writesFiles.
        for (const char* name : {"QlPrCo", "QlStFi", "Ql2Cmb", "QlCamb"}) {
            editor.fakeRunner.programs[name] = {};
        }
        MainWindow& window = editor.Window();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) qWarning("the main window was not exposed");
        return window;
    }
};

// Columns: the Run menu item's object name, the form's object name, its expected window title, and
// labels that must be among its label texts.
void RunFormsTest::FormsAsTheyOpen_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("ProjectCoord") << "mnuFileRunProjCoord"
                                  << "ProjectCoord"
                                  << "Project Coordinates"
                                  << QStringList{"Northing Offset:",
                                                 "Easting Offset:",
                                                 "Bearing:",
                                                 "N/S",
                                                 "Deg.",
                                                 "Min.",
                                                 "Sec.",
                                                 "E/W",
                                                 "All bearing fields must be filled."};
    QTest::newRow("Stick") << "mnuFileRunStick"
                           << "Stick"
                           << "Stick Figure" << QStringList{"Select Output Type:"};
    QTest::newRow("Camber") << "mnuFileRunCamber"
                            << "Camber"
                            << "Camber"
                            << QStringList{"Girder selection list:", "e.g.  1,3,4,6  or 1-20"};
}

// Opens each run form and checks its title, its labels and its empty boxes. It then chooses the
// menu item again to show that no second form is made, and saves a screenshot.
void RunFormsTest::FormsAsTheyOpen() {
    QFETCH(QString, item);
    QFETCH(QString, name);
    QFETCH(QStringList, labels);
    Editor editor;
    MainWindow& window = Shown(editor);
    QWidget* form = OpenRunForm(window, item, name);
    QVERIFY(form != nullptr);
    QVERIFY(form->isWindow());
    // QTEST reads the "caption" column by name, which is why caption is never fetched with QFETCH.
    QTEST(form->windowTitle(), "caption");
    for (const QString& label : labels)
        QVERIFY2(LabelTexts(*form).contains(label), qPrintable(label));
    for (const QLineEdit* box : form->findChildren<QLineEdit*>()) {
        // A line edit whose parent is a combo box is that combo's editor, so it is left out of the
        // empty-box check.
        if (qobject_cast<const QComboBox*>(box->parentWidget()) == nullptr) {
            QVERIFY(box->text().isEmpty());
        }
    }
    if (name == QLatin1String("Stick")) {
        auto* combo = form->findChild<QComboBox*>("cmbOutType");
        QVERIFY(combo != nullptr);
        QVERIFY(!combo->isEditable());
        // Index -1 with a placeholder means nothing is chosen when the form opens. StickCodes'
        // "NothingChosen" row shows that OK then runs nothing.
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->placeholderText(), QStringLiteral("Output Type"));
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QStringLiteral("Series 5000"));
        QCOMPARE(combo->itemText(1), QStringLiteral("AutoCAD DXF"));
        QCOMPARE(combo->itemText(2), QStringLiteral("MX Genio"));
    }
    // Chosen again: the same form.
    ClickMenu(window, {"mnuFile", "mnuFileRun", item});
    // Still one widget with that name after the second menu click: the open form is reused, not
    // duplicated.
    QCOMPARE(window.findChildren<QWidget*>(name).size(), 1);
    // adjustSize gives the form its preferred size before the screenshot, so the image does not
    // depend on the size it opened at.
    form->adjustSize();
    QVERIFY(SaveScreenshot(*form, name));
}

// Types into five of the seven boxes and checks the single run's nine arguments, its folder, and
// that it was waited for.
void RunFormsTest::ProjectCoordinatesPassesNineTypedArguments() {
    Editor editor;
    MainWindow& window = Shown(editor);
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunProjCoord"});
    QTRY_VERIFY(window.ProjectCoord() != nullptr);
    QWidget& form = *window.ProjectCoord();
    // A double quote inside the typed value reaches the program unchanged as part of one argument.
    Type(form, "NorthOff", "1\"2");
    // The lowercase "n" is passed as typed; the expected arguments show no change of case.
    Type(form, "NorS", "n");
    Type(form, "Degrees", "12");
    Type(form, "Seconds", "30.5");
    Type(form, "EorW", "W");
    // Dots appear in both the folder and the file name. The expected arguments show the name cut
    // at its first dot and given new extensions: "/jobs/a.b/job.x.lis" becomes "/jobs/a.b/job.lis"
    // and "/jobs/a.b/job.pcf". The folder's dot is kept.
    editor.chooser.answers = {"/jobs/a.b/job.x.lis"};
    ClickOk(form);

    QTRY_VERIFY(window.ProjectCoord() == nullptr);
    QCOMPARE(editor.fakeRunner.calls.size(), size_t(1));
    // Order: listing, .pcf, northing, easting, N/S, degrees, minutes, seconds, E/W. The untyped
    // easting and minutes stay in place as empty strings instead of being dropped.
    QCOMPARE(
        editor.fakeRunner.calls[0].call.arguments,
        (Args{"/jobs/a.b/job.lis", "/jobs/a.b/job.pcf", "1\"2", "", "n", "12", "", "30.5", "W"}));
    QCOMPARE(editor.fakeRunner.calls[0].call.folder, std::filesystem::path("/jobs/a.b"));
    QVERIFY(editor.fakeRunner.calls[0].waited);

    // A new form starts empty.
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunProjCoord"});
    QTRY_VERIFY(window.ProjectCoord() != nullptr);
    // The reopened form's northing is empty, so the values of the closed form are not carried
    // over.
    QCOMPARE(window.ProjectCoord()->Fields().northingOffset, std::string());
}

// The same form with Editor::Runner::Processes, so QlPrCo is really started from the program
// folder and its arguments are read back from what it recorded.
void RunFormsTest::ProjectCoordinatesThroughARealProcess() {
    QTemporaryDir programs;
    QTemporaryDir listings;
    InstallFakeProgram(programs.path(), "QlPrCo");
    Editor editor(Editor::Runner::Processes);
    editor.session.programFolder = programs.path().toStdString();
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunProjCoord"});
    QTRY_VERIFY(window.ProjectCoord() != nullptr);
    // A value with a space and quotes must arrive as one argument, exactly as typed, in the
    // easting's place.
    Type(*window.ProjectCoord(), "EastOff", "say \"1 2\"");
    // A space in the listing's name; the .pcf name below keeps it as "job 1.pcf".
    const QString listing = listings.filePath("job 1.lis");
    editor.chooser.answers = {listing.toStdString()};
    ClickOk(*window.ProjectCoord());

    // The recorded run is polled for, because the process ends some time after OK.
    QTRY_COMPARE(RecordedRuns(programs.path(), "QlPrCo").size(), size_t(1));
    const RecordedRun run = RecordedRuns(programs.path(), "QlPrCo")[0];
    QCOMPARE(run.arguments,
             (QStringList{listings.filePath("job 1.lis"), listings.filePath("job 1.pcf"), "",
                          "say \"1 2\"", "", "", "", "", ""}));
    // The run's working folder is the listing's folder.
    QCOMPARE(run.folder, listings.path());
    QVERIFY(editor.messages.texts.empty());
}

// A bearing QlPrCo refuses: waited for, it aborts with exit -1 and its
// reason on the console, which the editor shows; the form stays open and
// active with the seven values as typed, and Enter tries again with them.
void RunFormsTest::ProjectCoordinatesFailureShowsWhatQlPrCoSaidAndKeepsTheValues() {
    QTemporaryDir programs;
    QTemporaryDir listings;
    const QString said =
        "PRCO-E-Bearing the bearing's first letter must be N or S, not 'X'.  Aborting process";
    // The installed program prints the reason and exits with 255, so the run fails.
    InstallFakeProgram(programs.path(), "QlPrCo", {"say " + said, "exit 255"});
    Editor editor(Editor::Runner::Processes);
    MainWindow& window = ShownWithPrograms(editor, programs);
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunProjCoord"});
    // Waiting for the form to be active as well as present makes sure the clicks and key presses
    // below reach it.
    QTRY_VERIFY(window.ProjectCoord() != nullptr && window.ProjectCoord()->isActiveWindow());
    const QStringList boxes = {"NorthOff", "EastOff", "NorS", "Degrees",
                               "Minutes",  "Seconds", "EorW"};
    const QStringList typed = {"100.5", "-20", "X", "12", "30", "15.5", "E"};
    for (int i = 0; i < boxes.size(); ++i)
        Type(*window.ProjectCoord(), qPrintable(boxes[i]), typed[i]);
    const QString listing = listings.filePath("job.lis");
    // The expected arguments: listing, .pcf, then the seven typed values in box order, which is
    // the order of the nine arguments shown earlier.
    const QStringList arguments = QStringList{listing, listings.filePath("job.pcf")} + typed;
    editor.chooser.answers = {listing.toStdString()};
    ClickOk(*window.ProjectCoord());

    QTRY_COMPARE(editor.messages.texts.size(), size_t(1));
    QCOMPARE(QString::fromStdString(editor.messages.texts[0]), said);
    // Waits until no run is going on and no modal box is open, so the form's state below is final.
    QTRY_VERIFY(!window.Running() && QApplication::activeModalWidget() == nullptr);
    // No .pcf exists, because the failing program wrote none.
    QVERIFY(!QFile::exists(listings.filePath("job.pcf")));
    // A QPointer becomes null when the form is deleted, which the check after the second try
    // relies on.
    QPointer<ProjectCoordForm> form = window.ProjectCoord();
    QVERIFY(form != nullptr && form->isVisible());
    QTRY_VERIFY(form->isActiveWindow());
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(form->findChild<QLineEdit*>(boxes[i])->text(), typed[i]);

    // The next try, the listing offered again: the same seven values.
    InstallFakeProgram(programs.path(), "QlPrCo", {"writefile job.pcf"});
    editor.chooser.answers = {listing.toStdString()};
    // Return on the focused box works as OK, as EnterIsOkAndEscapeIsCancel shows, and the file is
    // asked for again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(form == nullptr);
    const std::vector<RecordedRun> runs = RecordedRuns(programs.path(), "QlPrCo");
    QCOMPARE(runs.size(), size_t(2));
    // Both runs got the same nine arguments: the failed run kept the values for the retry.
    QCOMPARE(runs[0].arguments, arguments);
    QCOMPARE(runs[1].arguments, arguments);
    // Still only the first message; the successful run adds none.
    QCOMPARE(editor.messages.texts.size(), size_t(1));
    QVERIFY(QFile::exists(listings.filePath("job.pcf")));
}

// QlStFi runs under the progress box with its Cancel, as Ql2Cmb does:
// closing is refused meanwhile, and Cancel ends it with the form open.
void RunFormsTest::StickIsWaitedForWithACancel() {
    QTemporaryDir programs;
    // The program sleeps and would then exit with 1, so the progress box is up long enough for the
    // callback to act.
    InstallFakeProgram(programs.path(), "QlStFi", {"sleep", "exit 1"});
    Editor editor(Editor::Runner::Processes);
    MainWindow& window = ShownWithPrograms(editor, programs);
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunStick"});
    QTRY_VERIFY(window.Stick() != nullptr);
    auto* combo = window.Stick()->findChild<QComboBox*>("cmbOutType");
    combo->setFocus();
    // One Down chooses the first output type, so OK has something to run.
    QTest::keyClick(combo, Qt::Key_Down);
    bool checked = false;
    // The callback is registered before OK and is called with the progress dialog while the run is
    // waited for. Inside it, the window refuses close() and the dialog's Cancel button is clicked.
    WhileWaiting(editor.processRunner, [&](QProgressDialog* wait) {
        QCOMPARE(wait->labelText(), QStringLiteral("Running QlStFi..."));
        QVERIFY(window.Running());
        QVERIFY(!window.close());
        auto* cancel = wait->findChild<QPushButton*>();
        QVERIFY(cancel != nullptr);
        QVERIFY(SaveScreenshot(*wait, QStringLiteral("RunningQlStFi")));
        checked = true;
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    QTemporaryDir listings;
    editor.chooser.answers = {listings.filePath("job.lis").toStdString()};
    ClickOk(*window.Stick());
    // checked proves the callback really ran; without it the checks inside it could be silently
    // skipped.
    QTRY_VERIFY(checked);
    QTRY_VERIFY(!window.Running());
    // After Cancel the form is still open, and no message is shown even though the program would
    // have exited with 1.
    QVERIFY(window.Stick() != nullptr);
    QCOMPARE(editor.messages.texts, std::vector<std::string>{});
    // One recorded run: the program was started once and not retried.
    QCOMPARE(RecordedRuns(programs.path(), "QlStFi").size(), size_t(1));
}

// Down keys pressed in the drop-down, and the code they give.
void RunFormsTest::StickCodes_data() {
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("code");
    // Rows give the number of Down presses and the code passed for the resulting item: 1 press
    // gives "4", 2 give "8", 3 give "16", and 0 gives no code.
    QTest::newRow("Series5000") << 1 << "4";
    QTest::newRow("AutoCadDxf") << 2 << "8";
    QTest::newRow("MxGenio") << 3 << "16";
    QTest::newRow("NothingChosen") << 0 << "";
}

void RunFormsTest::StickCodes() {
    QFETCH(int, downs);
    QFETCH(QString, code);
    Editor editor;
    MainWindow& window = Shown(editor);
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunStick"});
    QTRY_VERIFY(window.Stick() != nullptr);
    auto* combo = window.Stick()->findChild<QComboBox*>("cmbOutType");
    combo->setFocus();
    for (int i = 0; i < downs; ++i) QTest::keyClick(combo, Qt::Key_Down);
    // The index is one less than the number of presses: 0 presses leave -1, and 3 presses reach
    // index 2.
    QCOMPARE(combo->currentIndex(), downs - 1);
    editor.chooser.answers = {"/jobs/job.v1.lis"};
    ClickOk(*window.Stick());

    // The form closes even when nothing is chosen; the run is then skipped, not refused.
    QTRY_VERIFY(window.Stick() == nullptr);
    if (code.isEmpty()) {
        QVERIFY(editor.fakeRunner.calls.empty());
    } else {
        QCOMPARE(editor.fakeRunner.calls.size(), size_t(1));
        QCOMPARE(editor.fakeRunner.calls[0].name(), std::string("QlStFi"));
        // Unlike ProjectCoord, QlStFi gets the chosen listing name unchanged, dots and all,
        // followed by the code.
        QCOMPARE(editor.fakeRunner.calls[0].call.arguments,
                 (Args{"/jobs/job.v1.lis", code.toStdString()}));
    }
    QVERIFY(editor.messages.texts.empty());
}

// What Ql2Cmb leaves: "written" (a new .CMB), "missing" or "old" (one from before).
void RunFormsTest::Camber_data() {
    // The one column names what Ql2Cmb leaves: a new .CMB, no .CMB, or only an old one.
    QTest::addColumn<QString>("input");
    QTest::newRow("written") << "written";
    QTest::newRow("missing") << "missing";
    QTest::newRow("old") << "old";
}

void RunFormsTest::Camber() {
    QFETCH(QString, input);
    QTemporaryDir folder;
    // base is the folder path plus "job", with no extension. The listing, .CMB and .out names are
    // all built from it.
    const std::string base = folder.filePath("job").toStdString();
    Editor editor;
    MainWindow& window = Shown(editor);
    if (input == QLatin1String("written")) {
        // For "written" the Ql2Cmb entry writes base.CMB, so the editor goes on to a second run.
        editor.fakeRunner.programs["Ql2Cmb"].writesFiles = {base + ".CMB"};
    } else if (input == QLatin1String("old")) {
        // For "old" the .CMB is there before Ql2Cmb runs. The expected outcome below is the same
        // as for "missing", so a .CMB left from before does not count.
        WriteBytes(QString::fromStdString(base + ".CMB"), "other girders\n");
    }
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunCamber"});
    QTRY_VERIFY(window.Camber() != nullptr);
    Type(*window.Camber(), "GirderSelect", "1-20");
    editor.chooser.answers = {base + ".lis"};
    ClickOk(*window.Camber());

    QTRY_VERIFY(window.Camber() == nullptr);
    QCOMPARE(editor.fakeRunner.calls.at(0).name(), std::string("Ql2Cmb"));
    QCOMPARE(editor.fakeRunner.calls[0].call.arguments, (Args{base + ".lis", "1-20"}));
    // Ql2Cmb is waited for, and the .CMB is looked for only after it has finished.
    QVERIFY(editor.fakeRunner.calls[0].waited);
    if (input == QLatin1String("written")) {
        QCOMPARE(editor.fakeRunner.calls.size(), size_t(2));
        // The second run gets the new .CMB and the .out path built from the same base.
        QCOMPARE(editor.fakeRunner.calls[1].call.arguments, (Args{base + ".CMB", base + ".out"}));
        QVERIFY(editor.messages.texts.empty());
    } else {
        // Without a new .CMB there is only the first run, and the one message names the .CMB path.
        QCOMPARE(editor.fakeRunner.calls.size(), size_t(1));
        QCOMPARE(editor.messages.texts,
                 (Args{"File" + base + ".CMB does not exist.  Camber run aborted."}));
    }
}

// The system's Ql2Cmb on a listing of the sample: the girder list "abc"
// selects nothing, so its console message is shown, QlCamb is not started
// and the last camber listing stays; the list "1" then runs QlCamb.
void RunFormsTest::CamberOfRealProgramsKeepsTheLastListingWhenNothingIsSelected() {
    QTemporaryDir folder;
    const QString bin = QStringLiteral(QUILLON_BIN_DIR);
    WriteSampleListing(folder);
    // A failure inside WriteSampleListing only returns from that helper, so the test stops here
    // rather than run on without a listing.
    if (QTest::currentTestFailed()) return;
    const QByteArray lastListing = "the last camber listing\n";
    // job.out is written beforehand, so finding it unchanged later shows that no camber listing
    // replaced it.
    WriteBytes(folder.filePath("job.out"), lastListing);

    Editor editor(Editor::Runner::Processes);
    editor.session.programFolder = bin.toStdString();
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunCamber"});
    QTRY_VERIFY(window.Camber() != nullptr);
    Type(*window.Camber(), "GirderSelect", "abc");
    QVERIFY(SaveScreenshot(*window.Camber(), QStringLiteral("Camber-abc")));
    editor.chooser.answers = {folder.filePath("job.lis").toStdString()};
    ClickOk(*window.Camber());
    // Real programs run here, so the form is allowed up to thirty seconds to close.
    QTRY_VERIFY_WITH_TIMEOUT(window.Camber() == nullptr, 30000);
    QCOMPARE(editor.messages.texts, (Args{"Illegal character 'a' found, re-enter."}));
    // Waits briefly before reading job.out, so a late write would show up in the comparison.
    QTest::qWait(200);
    QCOMPARE(ReadBytes(folder.filePath("job.out")), lastListing);

    // The messages are cleared so the second run's check sees only its own messages.
    editor.messages.texts.clear();
    RunCamber(window, editor, folder, "1");
    QVERIFY(editor.messages.texts.empty());
    // Polled, because the camber listing may be written after the form has closed.
    QTRY_VERIFY_WITH_TIMEOUT(ReadBytes(folder.filePath("job.out")).contains("GIRDER NO."), 30000);
}

// The system's Ql2Cmb on the sample's listing of five girders with the list
// "3-1": it keeps girder 3, the selection made before the reversed range, and
// says why the rest is missing. The editor shows that, then QlCamb lists
// girder 3 alone.
void RunFormsTest::CamberOfRealProgramsShowsWhyAReversedRangeCutTheListShort() {
    QTemporaryDir folder;
    WriteSampleListing(folder);
    if (QTest::currentTestFailed()) return;
    Editor editor(Editor::Runner::Processes);
    // The program folder is the built programs' folder, given directly as the macro's string.
    editor.session.programFolder = QUILLON_BIN_DIR;
    MainWindow& window = editor.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RunCamber(window, editor, folder, "3-1");
    QCOMPARE(editor.messages.texts, (Args{"Cannot process range selection in reverse order"}));
    // Waits for "No more problems." in job.out, and only then looks at which girders are listed.
    QTRY_VERIFY_WITH_TIMEOUT(ReadBytes(folder.filePath("job.out")).contains("No more problems."),
                             30000);
    const QByteArray listing = ReadBytes(folder.filePath("job.out"));
    QVERIFY(listing.contains("GIRDER NO. 3  -  GIRDER G3 INTERIOR"));
    // A space follows each number, so "GIRDER NO. 1 " matches only girder 1 and never a longer
    // number starting with 1.
    for (const char* other : {"GIRDER NO. 1 ", "GIRDER NO. 2 ", "GIRDER NO. 4 ", "GIRDER NO. 5 "})
        QVERIFY2(!listing.contains(other), other);
}

void RunFormsTest::CancelKeepsFormAndFields() {
    Editor editor;
    MainWindow& window = Shown(editor);
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunCamber"});
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunStick"});
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunProjCoord"});
    // All three forms are open at once, to show that cancelling one does not disturb the others.
    QTRY_VERIFY(window.Camber() && window.Stick() && window.ProjectCoord());
    Type(*window.Camber(), "GirderSelect", "2,4");
    Type(*window.ProjectCoord(), "Minutes", "15");
    auto* combo = window.Stick()->findChild<QComboBox*>("cmbOutType");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    // One answer for each of the three OKs, taken in click order.
    editor.chooser.answers = {"", "", ""};
    ClickOk(*window.Camber());
    ClickOk(*window.Stick());
    ClickOk(*window.ProjectCoord());
    // A short wait instead of a poll, because the checks below are for things that must not
    // happen.
    QTest::qWait(20);
    QVERIFY(window.Camber() && window.Stick() && window.ProjectCoord());
    QVERIFY(window.Camber()->isVisible());
    QCOMPARE(window.Camber()->GirderListText(), std::string("2,4"));
    QCOMPARE(window.ProjectCoord()->Fields().minutes, std::string("15"));
    // One Down left the Stick form's first item chosen.
    QCOMPARE(window.Stick()->ChosenItem(), 0);
    QVERIFY(editor.fakeRunner.calls.empty());
    QVERIFY(editor.messages.texts.empty());
}

// Enter in a form's box or drop-down is OK: the file dialog, then the run;
// Escape is Cancel: the form closes, no dialog shows and nothing runs.
void RunFormsTest::EnterIsOkAndEscapeIsCancel_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("form");
    // control is the object name of the box or drop-down that receives the key.
    QTest::addColumn<QString>("control");  // where the key is pressed
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("program");  // empty: nothing runs
    // Each form's item, object name, control and program, used to build its three rows.
    struct RunFormKeys {
        const char* form;
        const char* item;
        const char* control;
        const char* program;
    };
    const RunFormKeys forms[] = {{"ProjectCoord", "mnuFileRunProjCoord", "Seconds", "QlPrCo"},
                                 {"Stick", "mnuFileRunStick", "cmbOutType", "QlStFi"},
                                 {"Camber", "mnuFileRunCamber", "GirderSelect", "Ql2Cmb"}};
    // Three rows per form: Return and keypad Enter expect the form's program to run, Escape
    // expects none. The row names are like "StickReturn".
    for (const RunFormKeys& f : forms) {
        QTest::addRow("%sReturn", f.form)
            << f.item << f.form << f.control << int(Qt::Key_Return) << f.program;
        QTest::addRow("%sKeypadEnter", f.form)
            << f.item << f.form << f.control << int(Qt::Key_Enter) << f.program;
        QTest::addRow("%sEscape", f.form)
            << f.item << f.form << f.control << int(Qt::Key_Escape) << QString();
    }
}

void RunFormsTest::EnterIsOkAndEscapeIsCancel() {
    QFETCH(QString, item);
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, program);
    Editor editor;
    // A QPointer, so the form's deletion can be seen as it becoming null.
    QPointer<QWidget> shown = OpenRunForm(Shown(editor), item, form);
    QVERIFY(shown != nullptr);
    QWidget* target = shown->findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    QTest::mouseClick(target, Qt::LeftButton);
    // Clicking a combo opens its list, which is closed again so the Down key chooses the first
    // item. A line edit gets "1" instead, so OK has a value to run with.
    if (auto* combo = qobject_cast<QComboBox*>(target)) {
        combo->hidePopup();
        QTest::keyClick(combo, Qt::Key_Down);
    } else {
        QTest::keyClicks(target, "1");
    }
    QTRY_VERIFY(target->hasFocus());
    editor.chooser.answers = {"/jobs/job.lis"};
    // Keypad Enter is sent with KeypadModifier, as a real keypad key press carries it.
    QTest::keyClick(target, static_cast<Qt::Key>(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    // The form closes in every row, whether OK or Cancel was pressed.
    QTRY_VERIFY(shown == nullptr);
    if (program.isEmpty()) {
        QVERIFY(editor.chooser.shown.empty());
        QVERIFY(editor.fakeRunner.calls.empty());
    } else {
        // For Enter: one file dialog, then one run of the expected program.
        QCOMPARE(editor.chooser.shown.size(), size_t(1));
        QCOMPARE(editor.fakeRunner.calls.size(), size_t(1));
        QCOMPARE(QString::fromStdString(editor.fakeRunner.calls[0].name()), program);
    }
}

// The output type focused as the form opens takes no wheel; clicked (its
// list closed again), one notch down chooses the first item, whose code the
// run gets.
void RunFormsTest::WheelChangesTheOutputTypeOnlyOnceClicked() {
    Editor editor;
    MainWindow& window = Shown(editor);
    ClickMenu(window, {"mnuFile", "mnuFileRun", "mnuFileRunStick"});
    QTRY_VERIFY(window.Stick() != nullptr && window.Stick()->isActiveWindow());
    StickForm& form = *window.Stick();
    auto* type = form.findChild<QComboBox*>("cmbOutType");
    // The drop-down has the focus as the form opens.
    QVERIFY(type->hasFocus());
    WheelNotch(type, -1);
    WheelNotch(type, -1);
    // Two notches while it is unclicked leave nothing chosen.
    QCOMPARE(form.ChosenItem(), -1);

    QTest::mouseClick(type, Qt::LeftButton);
    QTRY_VERIFY(type->view()->isVisible());
    // Escape closes the list without choosing an item.
    QTest::keyClick(type->view(), Qt::Key_Escape);
    QTRY_VERIFY(!type->view()->isVisible());
    // The offscreen platform leaves no window active once a list has closed,
    // where a window system gives the form its keyboard back.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    WheelNotch(type, -1);
    // Once clicked, one notch chooses the first item.
    QCOMPARE(form.ChosenItem(), 0);
    editor.chooser.answers = {"/jobs/job.lis"};
    ClickOk(form);
    QTRY_VERIFY(window.Stick() == nullptr);
    QCOMPARE(editor.fakeRunner.calls.size(), size_t(1));
    // The run gets "4", the same code as StickCodes' first item.
    QCOMPARE(editor.fakeRunner.calls[0].call.arguments, (Args{"/jobs/job.lis", "4"}));
}

void RunFormsTest::OfferedNames() {
    Editor editor;
    MainWindow& window = Shown(editor);
    // The session's last file name, to see which file dialogs offer it.
    editor.session.dialog.fileName = "/jobs/last.dat";
    for (const char* item : {"mnuFileRunProjCoord", "mnuFileRunStick", "mnuFileRunCamber"}) {
        ClickMenu(window, {"mnuFile", "mnuFileRun", item});
    }
    QTRY_VERIFY(window.Camber() && window.Stick() && window.ProjectCoord());
    editor.chooser.answers = {"", "", ""};
    ClickOk(*window.ProjectCoord());
    ClickOk(*window.Stick());
    // Set again before Camber's OK, so Camber's empty name below cannot be caused by the earlier
    // dialogs having changed it.
    editor.session.dialog.fileName = "/jobs/last.dat";
    ClickOk(*window.Camber());
    // Three dialogs, in click order: ProjectCoord, Stick, Camber. Only the first offers the last
    // file name.
    QCOMPARE(editor.chooser.shown.size(), size_t(3));
    QCOMPARE(editor.chooser.shown[0].dialog.fileName, std::string("/jobs/last.dat"));
    QCOMPARE(editor.chooser.shown[0].dialog.title,
             std::string("Select Quillon Output file for processing."));
    QCOMPARE(editor.chooser.shown[1].dialog.fileName, std::string());
    QCOMPARE(editor.chooser.shown[2].dialog.fileName, std::string());
}

}  // namespace quillon::editor::test

// QTEST_MAIN makes the QApplication and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(quillon::editor::test::RunFormsTest)
#include "RunFormsTest.moc"
