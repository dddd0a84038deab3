// The OK buttons of the Project Coordinates, Stick Figure and Camber forms
// with fake programs.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "converters/common/tests/TempFolder.hpp"
#include "editor/commands/CompanionRuns.hpp"
#include "editor/commands/tests/CommandFakes.hpp"
#include "editor/commands/tests/TestFiles.hpp"
#include "testsupport/CaseName.hpp"
#include "testsupport/SystemText.hpp"

namespace quillon::editor::test {
namespace {

using converters::testing::TempFolder;
using Ending = ProgramOutcome::Ending;
using Args = std::vector<std::string>;

// Each test gets a fresh temporary folder, fresh fakes and a fresh session. The program folder
// makes every program path /opt/quillon/bin/ followed by the name, which the expected messages
// below spell out in full.
class CompanionRunsTest : public ::testing::Test {
protected:
    CompanionRunsTest() {
        session.programFolder = "/opt/quillon/bin";
        // With default FakeProgram settings these programs exit with status 0, write nothing and
        // print nothing.
        for (const char* name : {"QlPrCo", "QlStFi", "QlCamb"}) fakes.runner.programs[name] = {};
        // Ql2Cmb writes the camber input under the listing's base name.
        fakes.runner.programs["Ql2Cmb"] = FakeProgram::Exiting(1).WritingFiles({"job.CMB"});
    }

    // Gives an absolute name inside the temporary folder, so the call folders and the files the
    // fakes write land there.
    std::string In(const std::string& relative) const {
        return (folder.path() / relative).string();
    }

    TempFolder folder;
    Fakes fakes;
    EditorSession session;
};

// The answer a.b/job.x.lis shows how the names are made. The base name runs to the first dot of
// the file name, not of the folder, so the listing is a.b/job.lis and the output a.b/job.pcf. The
// seven fields follow unchanged, the quote and the spaces included.
TEST_F(CompanionRunsTest, ProjectCoordinatesPassesNineArgumentsAsTyped) {
    fakes.chooser.answers = {In("a.b/job.x.lis")};
    const ProjectCoordFields fields{"1\"2", "", "N", "12", "", "30.5", " w "};
    EXPECT_EQ(ProjectCoordOk(session, fakes.services, fields), RunFormAfterOk::Close);

    ASSERT_EQ(fakes.runner.calls.size(), 1u);
    const FakeRunner::Call& call = fakes.runner.calls[0];
    EXPECT_EQ(call.call.program, std::filesystem::path("/opt/quillon/bin/QlPrCo"));
    EXPECT_EQ(call.call.arguments, (Args{In("a.b/job.lis"), In("a.b/job.pcf"), "1\"2", "", "N",
                                         "12", "", "30.5", " w "}));
    // The program runs in the chosen file's folder.
    EXPECT_EQ(call.call.folder, folder.path() / "a.b");
    EXPECT_TRUE(call.waited);
    const FakeChooser::Shown& shown = fakes.chooser.shown.at(0);
    EXPECT_EQ(shown.dialog.title, "Select Quillon Output file for processing.");
    EXPECT_EQ(shown.dialog.filter, "Quillon Output Files (*.lis)|*.lis");
}

// An empty field set still gives seven arguments, all empty strings, after the two file names.
TEST_F(CompanionRunsTest, ProjectCoordinatesWithEveryFieldEmptyStillPassesNine) {
    fakes.chooser.answers = {In("job.lis")};
    ProjectCoordOk(session, fakes.services, {});
    ASSERT_EQ(fakes.runner.calls.size(), 1u);
    EXPECT_EQ(fakes.runner.calls[0].call.arguments,
              (Args{In("job.lis"), In("job.pcf"), "", "", "", "", "", "", ""}));
}

// All three chooser answers are empty, so each dialog is cancelled. The Stick and Camber dialogs
// open with no name even though the session holds one.
TEST_F(CompanionRunsTest, ProjectCoordinatesOffersTheLastNameStickAndCamberAnEmptyOne) {
    session.dialog.fileName = In("last.dat");
    fakes.chooser.answers = {"", "", ""};
    EXPECT_EQ(ProjectCoordOk(session, fakes.services, {}), RunFormAfterOk::StayOpen);
    EXPECT_EQ(StickOk(session, fakes.services, 0), RunFormAfterOk::StayOpen);
    // The name is set again so that the empty name Camber shows comes from CamberOk itself, not
    // from StickOk having cleared it.
    session.dialog.fileName = In("last.dat");
    EXPECT_EQ(CamberOk(session, fakes.services, "1-20"), RunFormAfterOk::StayOpen);
    ASSERT_EQ(fakes.chooser.shown.size(), 3u);
    EXPECT_EQ(fakes.chooser.shown[0].dialog.fileName, In("last.dat"));
    EXPECT_EQ(fakes.chooser.shown[1].dialog.fileName, "");
    EXPECT_EQ(fakes.chooser.shown[2].dialog.fileName, "");
    EXPECT_EQ(fakes.chooser.shown[1].dialog.filter, "Geometry Output Files (*.lis)|*.lis");
    EXPECT_EQ(fakes.chooser.shown[2].dialog.filter, "Geometry Output Files (*.lis)|*.lis");
    // Cancelled: nothing ran and nothing was said.
    EXPECT_TRUE(fakes.runner.calls.empty());
    EXPECT_TRUE(fakes.messages.texts.empty());
}

// In run.1/job the only dot is in the folder name, so no base name can be made. The command stops
// without a run or a message and leaves the form open.
TEST_F(CompanionRunsTest, ProjectCoordinatesWithoutADotEndsQuietlyWithTheFormOpen) {
    fakes.chooser.answers = {In("run.1/job")};
    EXPECT_EQ(ProjectCoordOk(session, fakes.services, {}), RunFormAfterOk::StayOpen);
    EXPECT_TRUE(fakes.runner.calls.empty());
    EXPECT_TRUE(fakes.messages.texts.empty());
}

// One list item of the Stick Figure form and the code argument it should pass to QlStFi.
struct StickCase {
    std::string name;
    int item;
    std::string code;  // empty: nothing starts
};

class StickCodes : public CompanionRunsTest, public ::testing::WithParamInterface<StickCase> {};

// Any item, even none, closes the form, but only a chosen item starts QlStFi.
TEST_P(StickCodes, ChosenItemGivesTheCodeAndTheFormCloses) {
    fakes.chooser.answers = {In("job.x.lis")};
    EXPECT_EQ(StickOk(session, fakes.services, GetParam().item), RunFormAfterOk::Close);
    if (GetParam().code.empty()) {
        EXPECT_TRUE(fakes.runner.calls.empty());
        return;
    }
    ASSERT_EQ(fakes.runner.calls.size(), 1u);
    EXPECT_EQ(fakes.runner.calls[0].name(), "QlStFi");
    // The chosen name itself, not one made from its base name.
    EXPECT_EQ(fakes.runner.calls[0].call.arguments, (Args{In("job.x.lis"), GetParam().code}));
    EXPECT_TRUE(fakes.runner.calls[0].waited);
    EXPECT_EQ(fakes.runner.calls[0].call.folder, folder.path());
}

// Items 0, 1 and 2 give the codes 4, 8 and 16. Item -1 stands for no choice and starts nothing.
INSTANTIATE_TEST_SUITE_P(Items, StickCodes,
                         ::testing::Values(StickCase{"Series5000", 0, "4"},
                                           StickCase{"AutoCadDxf", 1, "8"},
                                           StickCase{"MxGenio", 2, "16"},
                                           StickCase{"NothingChosen", -1, ""}),
                         testsupport::CaseName());

// How QlPrCo or QlStFi ended, waited for, and what the editor then says.
struct EndingCase {
    std::string name;
    std::string program;  // "QlPrCo" or "QlStFi"
    FakeProgram fake;
    RunFormAfterOk after;
    std::vector<std::string> messages;
};

class CompanionEndings : public CompanionRunsTest,
                         public ::testing::WithParamInterface<EndingCase> {};

// Each case replaces one program's fake and runs its form once: QlPrCo with an empty field set,
// QlStFi with item 1.
TEST_P(CompanionEndings, FailureShowsWhatTheProgramSaid) {
    const EndingCase& c = GetParam();
    fakes.runner.programs[c.program] = c.fake;
    fakes.chooser.answers = {In("job.lis")};
    const RunFormAfterOk after = c.program == "QlPrCo" ? ProjectCoordOk(session, fakes.services, {})
                                                       : StickOk(session, fakes.services, 1);
    EXPECT_EQ(after, c.after);
    ASSERT_EQ(fakes.runner.calls.size(), 1u);
    EXPECT_TRUE(fakes.runner.calls[0].waited);
    EXPECT_EQ(fakes.messages.texts, c.messages);
}

// The fake prints this with a trailing newline, and the expected message is the same text without
// it.
const std::string kBearing =
    "PRCO-E-Bearing the bearing's first letter must be N or S, not ''.  Aborting process";

// QlPrCo closes the form only on status 0. Another status shows its console text, or a status line
// when it printed nothing. A crash names the program's path and the reason, and a cancelled wait
// says nothing. QlStFi closes after any exit or crash, showing its console after the aborting
// status but not after status 1, and stays open only when the wait is cancelled.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompanionEndings,
    ::testing::Values(
        EndingCase{
            "ProjectCoordinatesDone", "QlPrCo", FakeProgram::Exiting(0), RunFormAfterOk::Close, {}},
        EndingCase{"ProjectCoordinatesAborted",
                   "QlPrCo",
                   FakeProgram::Exiting(kAbortedStatus).Printing(kBearing + "\n"),
                   RunFormAfterOk::StayOpen,
                   {kBearing}},
        EndingCase{"ProjectCoordinatesAbortedSilently",
                   "QlPrCo",
                   FakeProgram::Exiting(kAbortedStatus),
                   RunFormAfterOk::StayOpen,
                   {"QlPrCo ended with status 255."}},
        EndingCase{"ProjectCoordinatesEndingOneFails",
                   "QlPrCo",
                   FakeProgram::Exiting(1).Printing("PRCO-E-Usage\n"),
                   RunFormAfterOk::StayOpen,
                   {"PRCO-E-Usage"}},
        EndingCase{"ProjectCoordinatesCrashed",
                   "QlPrCo",
                   FakeProgram::Failing(Ending::Crashed, "Process crashed"),
                   RunFormAfterOk::StayOpen,
                   {"/opt/quillon/bin/QlPrCo stopped before its end: Process crashed"}},
        EndingCase{"ProjectCoordinatesWaitCancelled",
                   "QlPrCo",
                   FakeProgram::Failing(Ending::Cancelled),
                   RunFormAfterOk::StayOpen,
                   {}},
        EndingCase{"StickDone",
                   "QlStFi",
                   FakeProgram::Exiting(1).Printing("STICK-I-Done\n"),
                   RunFormAfterOk::Close,
                   {}},
        EndingCase{"StickAborted",
                   "QlStFi",
                   FakeProgram::Exiting(kAbortedStatus)
                       .Printing("No girders were found in bridge file :job.lis, aborting run.\n"),
                   RunFormAfterOk::Close,
                   {"No girders were found in bridge file :job.lis, aborting run."}},
        EndingCase{"StickCrashed",
                   "QlStFi",
                   FakeProgram::Failing(Ending::Crashed, "Process crashed"),
                   RunFormAfterOk::Close,
                   {"/opt/quillon/bin/QlStFi stopped before its end: Process crashed"}},
        EndingCase{"StickWaitCancelled",
                   "QlStFi",
                   FakeProgram::Failing(Ending::Cancelled),
                   RunFormAfterOk::StayOpen,
                   {}}),
    testsupport::CaseName());

// When QlStFi is missing, the runner answers with the ENOENT text, the message names the full
// path, and the form stays open, unlike after a crash.
TEST_F(CompanionRunsTest, StickThatCannotStartSaysSoAndStaysOpen) {
    fakes.runner.programs.erase("QlStFi");
    fakes.chooser.answers = {In("job.lis")};
    EXPECT_EQ(StickOk(session, fakes.services, 1), RunFormAfterOk::StayOpen);
    EXPECT_EQ(fakes.messages.texts,
              (Args{"Cannot start /opt/quillon/bin/QlStFi: " + testsupport::SystemText(ENOENT)}));
}

// The fixture's Ql2Cmb exits with 1 and writes job.CMB, so the run goes on. Ql2Cmb is waited for
// with the listing and the girder list, then QlCamb starts without a wait on job.CMB and job.out.
TEST_F(CompanionRunsTest, CamberRunsQl2CmbThenQlCambOnTheWrittenInput) {
    fakes.chooser.answers = {In("job.lis")};
    EXPECT_EQ(CamberOk(session, fakes.services, "1-20"), RunFormAfterOk::Close);
    ASSERT_EQ(fakes.runner.Names(), (Args{"Ql2Cmb", "QlCamb"}));
    EXPECT_EQ(fakes.runner.calls[0].call.arguments, (Args{In("job.lis"), "1-20"}));
    EXPECT_TRUE(fakes.runner.calls[0].waited);
    EXPECT_EQ(fakes.runner.calls[1].call.arguments, (Args{In("job.CMB"), In("job.out")}));
    EXPECT_FALSE(fakes.runner.calls[1].waited);
    for (const FakeRunner::Call& call : fakes.runner.calls) {
        EXPECT_EQ(call.call.folder, folder.path());
    }
    EXPECT_TRUE(fakes.messages.texts.empty());
}

// A girder list taken in part ("3-1": girder 3, then a reversed range) gives
// the problem of girder 3 and a message on Ql2Cmb's console: the message is
// shown, then QlCamb runs on the problem.
TEST_F(CompanionRunsTest, CamberOfAListTakenInPartShowsWhyThenRunsQlCamb) {
    // Status 1, a non-empty job.CMB and console text: the text is shown as a warning and the run
    // still goes on to QlCamb.
    fakes.runner.programs["Ql2Cmb"] =
        FakeProgram::Exiting(1)
            .WritingFiles({"job.CMB"})
            .Holding(" 1GIRDER NO. 3  -  GIRDER G3 INTERIOR\n")
            .Printing("Cannot process range selection in reverse order\n");
    std::vector<std::string> startedBeforeTheBox;
    // The hook copies the call names at the moment the box would show, which proves the message
    // comes before QlCamb starts.
    fakes.messages.onWarning = [&] { startedBeforeTheBox = fakes.runner.Names(); };
    fakes.chooser.answers = {In("job.lis")};
    EXPECT_EQ(CamberOk(session, fakes.services, "3-1"), RunFormAfterOk::Close);
    EXPECT_EQ(fakes.messages.texts, (Args{"Cannot process range selection in reverse order"}));
    EXPECT_EQ(startedBeforeTheBox, (Args{"Ql2Cmb"}));
    ASSERT_EQ(fakes.runner.Names(), (Args{"Ql2Cmb", "QlCamb"}));
    EXPECT_EQ(fakes.runner.calls[1].call.arguments, (Args{In("job.CMB"), In("job.out")}));
}

// For job.v2.lis in folder a.b, Ql2Cmb gets a.b/job.lis, made from the base name, whereas QlStFi
// gets the chosen name itself.
TEST_F(CompanionRunsTest, CamberNamesEveryFileFromTheBase) {
    // The folder must exist, because the fake writes job.CMB into the call's folder a.b.
    std::filesystem::create_directories(In("a.b"));
    fakes.runner.programs["Ql2Cmb"].writesFiles = {"job.CMB"};
    fakes.chooser.answers = {In("a.b/job.v2.lis")};
    CamberOk(session, fakes.services, "1,3");
    ASSERT_EQ(fakes.runner.calls.size(), 2u);
    EXPECT_EQ(fakes.runner.calls[0].call.arguments, (Args{In("a.b/job.lis"), "1,3"}));
}

// The tail of the missing-input message. The full text is "File" joined straight to the path, then
// a space, then this.
const std::string kNoCamberInput = "does not exist.  Camber run aborted.";

// The aborting status with no file written: QlCamb is not started, one message names job.CMB, and
// the form still closes.
TEST_F(CompanionRunsTest, CamberWithoutItsInputSaysSoAndCloses) {
    fakes.runner.programs["Ql2Cmb"] = FakeProgram::Exiting(kAbortedStatus);
    fakes.chooser.answers = {In("job.lis")};
    EXPECT_EQ(CamberOk(session, fakes.services, "9"), RunFormAfterOk::Close);
    EXPECT_EQ(fakes.runner.Names(), (Args{"Ql2Cmb"}));
    EXPECT_EQ(fakes.messages.texts, (Args{"File" + In("job.CMB") + " " + kNoCamberInput}));
}

// A job.CMB from an earlier run is on disk, yet an aborting Ql2Cmb still counts as having written
// none, so the old file is not handed to QlCamb.
TEST_F(CompanionRunsTest, CamberInputLeftFromBeforeIsNotThisRunsInput) {
    WriteFile(In("job.CMB"), "other girders\n");
    fakes.runner.programs["Ql2Cmb"] = FakeProgram::Exiting(kAbortedStatus);
    fakes.chooser.answers = {In("job.lis")};
    EXPECT_EQ(CamberOk(session, fakes.services, "1"), RunFormAfterOk::Close);
    EXPECT_EQ(fakes.runner.Names(), (Args{"Ql2Cmb"}));
    EXPECT_EQ(fakes.messages.texts, (Args{"File" + In("job.CMB") + " " + kNoCamberInput}));
}

// A run that ends without aborting and writes no camber input, but prints
// something: its words come first, then that the input is missing; QlCamb is
// not started.
TEST_F(CompanionRunsTest, CamberThatWroteNoInputShowsWhatQl2CmbSaidThenThatItIsMissing) {
    // Status 1, console text and no job.CMB give two boxes: Ql2Cmb's words first, then the
    // missing-input message.
    fakes.runner.programs["Ql2Cmb"] =
        FakeProgram::Exiting(1).Printing("Select girder numbers between 1 and 4\n");
    fakes.chooser.answers = {In("job.lis")};
    EXPECT_EQ(CamberOk(session, fakes.services, "9"), RunFormAfterOk::Close);
    EXPECT_EQ(fakes.runner.Names(), (Args{"Ql2Cmb"}));
    EXPECT_EQ(fakes.messages.texts, (Args{"Select girder numbers between 1 and 4",
                                          "File" + In("job.CMB") + " " + kNoCamberInput}));
}

// A girder list that selects nothing leaves an empty camber input and a
// message on Ql2Cmb's console: the message is shown, QlCamb is not started
// and the last camber listing stays.
struct UnstartedCamberCase {
    std::string name;
    int status;
    std::string camberInput;  // what Ql2Cmb writes; "-" for nothing
    std::string console;
    std::string message;  // {} stands for the camber input's name
};

class CamberStartsNoQlCamb : public CompanionRunsTest,
                             public ::testing::WithParamInterface<UnstartedCamberCase> {};

// A previous job.out is written first. Finding it unchanged at the end shows QlCamb never ran over
// it.
TEST_P(CamberStartsNoQlCamb, AndShowsWhy) {
    const UnstartedCamberCase& c = GetParam();
    WriteFile(In("job.out"), "the last camber listing\n");
    FakeProgram toCamber = FakeProgram::Exiting(c.status).Printing(c.console);
    // With "-" no file is written. Otherwise job.CMB holds camberInput, which may be empty or only
    // blank lines.
    if (c.camberInput != "-")
        toCamber = std::move(toCamber).WritingFiles({"job.CMB"}).Holding(c.camberInput);
    fakes.runner.programs["Ql2Cmb"] = std::move(toCamber);
    fakes.chooser.answers = {In("job.lis")};
    EXPECT_EQ(CamberOk(session, fakes.services, "abc"), RunFormAfterOk::Close);
    EXPECT_EQ(fakes.runner.Names(), (Args{"Ql2Cmb"}));
    std::string message = c.message;
    // Only the first {} is replaced, by the full path of job.CMB.
    if (auto at = message.find("{}"); at != std::string::npos)
        message.replace(at, 2, In("job.CMB"));
    EXPECT_EQ(fakes.messages.texts, (Args{message}));
    EXPECT_EQ(converters::testing::ReadFile(In("job.out")), "the last camber listing\n");
}

// When the console printed something, that text is the one message, with the last newline dropped
// and inner ones kept. When nothing was printed, the message names job.CMB: "holds no camber
// problem" for an empty or blank input, "does not exist" when none was written.
INSTANTIATE_TEST_SUITE_P(
    Cases, CamberStartsNoQlCamb,
    ::testing::Values(
        UnstartedCamberCase{"NothingSelected", 1, "", "Illegal character 'a' found, re-enter.\n",
                            "Illegal character 'a' found, re-enter."},
        UnstartedCamberCase{"OnlyBlankLinesWritten", 1, "   \r\n\n",
                            "Select girder numbers between 1 and 4\n",
                            "Select girder numbers between 1 and 4"},
        UnstartedCamberCase{"ConverterAborted", kAbortedStatus, "-",
                            "No girders were found in bridge file :job.lis, aborting run.\n",
                            "No girders were found in bridge file :job.lis, aborting run."},
        UnstartedCamberCase{"SeveralLinesPrinted", kAbortedStatus, "-", "first line\nsecond line\n",
                            "first line\nsecond line"},
        UnstartedCamberCase{"NothingSelectedSilently", 1, "", "",
                            "File{} holds no camber problem.  Camber run aborted."},
        UnstartedCamberCase{"AbortedSilently", kAbortedStatus, "-", "",
                            "File{} does not exist.  Camber run aborted."}),
    testsupport::CaseName());

// When Ql2Cmb crashes, the leftover job.CMB is not used, the message names the path and the
// reason, and the form closes.
TEST_F(CompanionRunsTest, CamberAfterACrashStartsNoQlCamb) {
    WriteFile(In("job.CMB"), "other girders\n");
    fakes.runner.programs["Ql2Cmb"] = FakeProgram::Failing(Ending::Crashed, "Process crashed");
    fakes.chooser.answers = {In("job.lis")};
    EXPECT_EQ(CamberOk(session, fakes.services, "1"), RunFormAfterOk::Close);
    EXPECT_EQ(fakes.runner.Names(), (Args{"Ql2Cmb"}));
    EXPECT_EQ(fakes.messages.texts,
              (Args{"/opt/quillon/bin/Ql2Cmb stopped before its end: Process crashed"}));
}

// A converter that cannot start leaves the form open, as QlStFi does.
TEST_F(CompanionRunsTest, CamberWhoseConverterCannotStartStaysOpen) {
    fakes.runner.programs.erase("Ql2Cmb");
    fakes.chooser.answers = {In("job.lis")};
    EXPECT_EQ(CamberOk(session, fakes.services, "1"), RunFormAfterOk::StayOpen);
    EXPECT_EQ(fakes.messages.texts,
              (Args{"Cannot start /opt/quillon/bin/Ql2Cmb: " + testsupport::SystemText(ENOENT)}));
}

// A cancelled wait keeps the form open, says nothing and starts no QlCamb.
TEST_F(CompanionRunsTest, CamberCancelledWaitStaysOpenWithoutAMessage) {
    fakes.runner.programs["Ql2Cmb"] = FakeProgram::Failing(Ending::Cancelled);
    fakes.chooser.answers = {In("job.lis")};
    EXPECT_EQ(CamberOk(session, fakes.services, "1"), RunFormAfterOk::StayOpen);
    EXPECT_EQ(fakes.runner.Names(), (Args{"Ql2Cmb"}));
    EXPECT_TRUE(fakes.messages.texts.empty());
}

}  // namespace
}  // namespace quillon::editor::test
