// Run Geometry with fake programs: which programs run, with which arguments,
// in which folder, and what the viewer and the messages show.
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "converters/common/tests/TempFolder.hpp"
#include "editor/commands/GeometryRun.hpp"
#include "editor/commands/ListingText.hpp"
#include "editor/commands/tests/CommandFakes.hpp"
#include "editor/commands/tests/TestFiles.hpp"
#include "testsupport/CaseName.hpp"
#include "testsupport/SystemText.hpp"

namespace quillon::editor::test {
namespace {

// Line i of a long listing: 98 letters, a to t by turns, and CRLF.
std::string ListingLine(std::size_t i) {
    return std::string(98, "abcdefghijklmnopqrst"[i % 20]) + "\r\n";
}

using converters::testing::TempFolder;
using Ending = ProgramOutcome::Ending;

// A first card with nothing in column 80, which the unit cases below treat as English.
const std::string kEnglishFirstCard = "00BRIDGE-1";
// 10 characters, then 69 blanks, then 'm', so the 'm' sits in column 80. The unit cases show that
// a lowercase or capital M there makes the deck metric.
const std::string kMetricFirstCard = std::string("00BRIDGE-M") + std::string(69, ' ') + "m";

// Each test gets a fresh temporary folder, fakes, viewer and session, so runner calls and messages
// never carry over from another test.
class GeometryRunTest : public ::testing::Test {
protected:
    GeometryRunTest() {
        // Expected program paths are this folder joined with the program name, as in
        // "/opt/quillon/bin/QlEngl".
        session.programFolder = "/opt/quillon/bin";
        // Each engine writes the listing it is given; QlM2e its English deck.
        fakes.runner.programs["QlEngl"] = FakeProgram::Exiting(0).Writing({1});
        // Writing({1}) has the fake write its content to its second argument, the output file the
        // run names. Tests that clear writesArguments get a program that writes nothing.
        fakes.runner.programs["QlMetr"] = FakeProgram::Exiting(0).Writing({1});
        fakes.runner.programs["QlM2e"] = FakeProgram::Exiting(0).Writing({1});
    }

    // A deck of `lines` at `relative` in the test's folder, chosen in the dialog.
    std::string ChooseDeck(const std::string& relative, const std::vector<std::string>& lines) {
        // The folder part of `relative` is created first, so nested names such as "job/deck.dat"
        // work.
        const std::filesystem::path deck = folder.path() / relative;
        std::filesystem::create_directories(deck.parent_path());
        WriteFile(deck, LinesText(lines));
        // The dialog hands out the queued answers. With none queued, the dialog counts as
        // cancelled.
        fakes.chooser.answers.push_back(deck.string());
        // Returns the whole path, which is what the run passes as the first program argument.
        return deck.string();
    }

    // Builds whole paths under the test folder for expected arguments and message texts.
    std::string In(const std::string& relative) const {
        return (folder.path() / relative).string();
    }

    // Runs the command: the viewer's text afterwards, or nothing when the run
    // left the viewer untouched.
    std::optional<std::string> Run() {
        RunGeometry(session, fakes.services, viewer);
        // Returns nullopt when the run never touched the viewer, and "" when the run emptied it
        // after a failure.
        return viewer.Holds();
    }

    TempFolder folder;
    // Holds the runner, chooser and message fakes. Their recorded calls and texts are what the
    // tests check after Run.
    Fakes fakes;
    FakeViewer viewer;
    EditorSession session;
};

// An English deck runs one engine, QlEngl, with the deck and a listing named from its base, in the
// deck's folder.
TEST_F(GeometryRunTest, EnglishDeckRunsQlEnglOnTheChosenFileInItsFolder) {
    const std::string deck = ChooseDeck("deck.dat", {kEnglishFirstCard, "01"});
    const std::optional<std::string> text = Run();

    // Asserted first so that reading calls[0] is safe.
    ASSERT_EQ(fakes.runner.calls.size(), 1u);
    const FakeRunner::Call& call = fakes.runner.calls[0];
    EXPECT_EQ(call.call.program, std::filesystem::path("/opt/quillon/bin/QlEngl"));
    EXPECT_EQ(call.call.arguments, (std::vector<std::string>{deck, In("deck.lis")}));
    EXPECT_EQ(call.call.folder, folder.path());
    // The run waits for the program to end before it reads the listing.
    EXPECT_TRUE(call.waited);
    // The viewer shows the file the fake wrote, not any text the fake printed.
    EXPECT_EQ(text, "written by the fake program\n");
    EXPECT_TRUE(fakes.messages.texts.empty());
    ASSERT_EQ(fakes.chooser.shown.size(), 1u);
    // The open dialog offers only *.dat files.
    EXPECT_EQ(fakes.chooser.shown[0].dialog.filter, "Quillon input (*.dat)|*.dat");
    EXPECT_EQ(fakes.chooser.shown[0].mode, FileDialogMode::Open);
}

// `metric` is the expected reading of `deck`: true means the two-program metric path.
struct UnitsCase {
    std::string name;
    std::vector<std::string> deck;
    bool metric;
};

class GeometryRunUnits : public GeometryRunTest, public ::testing::WithParamInterface<UnitsCase> {};

// A metric deck runs QlM2e from the deck to a .BIP file, then QlMetr from that .BIP to the
// listing. An English deck runs QlEngl straight to the listing.
TEST_P(GeometryRunUnits, MetricDeckRunsQlM2eThenQlMetrAndEnglishQlEngl) {
    const std::string deck = ChooseDeck("job/deck.dat", GetParam().deck);
    Run();

    // The converted deck takes the capital extension .BIP next to the deck.
    const std::string bip = In("job/deck.BIP");
    const std::string lis = In("job/deck.lis");
    if (GetParam().metric) {
        // Asserted so that indexing calls[1] below is safe.
        ASSERT_EQ(fakes.runner.Names(), (std::vector<std::string>{"QlM2e", "QlMetr"}));
        EXPECT_EQ(fakes.runner.calls[0].call.arguments, (std::vector<std::string>{deck, bip}));
        EXPECT_EQ(fakes.runner.calls[1].call.arguments, (std::vector<std::string>{bip, lis}));
    } else {
        ASSERT_EQ(fakes.runner.Names(), (std::vector<std::string>{"QlEngl"}));
        EXPECT_EQ(fakes.runner.calls[0].call.arguments, (std::vector<std::string>{deck, lis}));
    }
    // Every program runs in the deck's own folder, here "job", not in the test folder.
    for (const FakeRunner::Call& call : fakes.runner.calls) {
        EXPECT_EQ(call.call.folder, folder.path() / "job");
        EXPECT_TRUE(call.waited);
    }
}

// The cases show three rules. A units card overrides column 80, and when there are several units
// cards the last one wins ("Metric" then "feet" gives English). A units card on the first line is
// not read as one. An empty deck is English.
INSTANTIATE_TEST_SUITE_P(
    Decks, GeometryRunUnits,
    ::testing::Values(
        UnitsCase{"LowerMInColumn80", {kMetricFirstCard, "01"}, true},
        UnitsCase{
            "CapitalMInColumn80", {std::string("00BRIDGE-M") + std::string(69, ' ') + "M"}, true},
        UnitsCase{"UnitsCardMetricAnyCase", {kEnglishFirstCard, "00 uNiTs: METRIC", "01"}, true},
        UnitsCase{"LaterUnitsCardSetsEnglishAgain",
                  {kEnglishFirstCard, "00 Units: Metric", "00 Units: feet", "01"},
                  false},
        UnitsCase{"UnitsOnTheFirstLineAloneIsEnglish", {"00 Units: Metric", "01"}, false},
        UnitsCase{"PlainEnglishDeck", {kEnglishFirstCard, "00 Project: Elm St", "01"}, false},
        UnitsCase{"EmptyDeckIsEnglish", {}, false}),
    testsupport::CaseName());

// The run does not write the session's deck.metric flag. A metric deck leaves false as false, and
// an English deck leaves true as true.
TEST_F(GeometryRunTest, DeckUnitsOfTheFormsStayAfterMetricAndEnglishRuns) {
    session.deck.metric = false;
    ChooseDeck("metric.dat", {kMetricFirstCard});
    Run();
    EXPECT_FALSE(session.deck.metric);

    session.deck.metric = true;
    ChooseDeck("english.dat", {kEnglishFirstCard});
    Run();
    EXPECT_TRUE(session.deck.metric);
    // Runner calls pile up across both runs in one test: two for the metric deck, then one for the
    // English deck.
    EXPECT_EQ(fakes.runner.Names(), (std::vector<std::string>{"QlM2e", "QlMetr", "QlEngl"}));
}

// `base` is the chosen path cut at the first dot of the file name. The .BIP and .lis names are
// made from it.
struct NameCase {
    std::string name;
    std::string chosen;  // below the test's folder
    std::string base;    // below the test's folder
};

class GeometryRunNames : public GeometryRunTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(GeometryRunNames, ChosenFileRunsAndTheOthersAreNamedFromItsBase) {
    const std::string deck = ChooseDeck(GetParam().chosen, {kMetricFirstCard});
    Run();
    const std::string base = In(GetParam().base);
    ASSERT_EQ(fakes.runner.calls.size(), 2u);
    EXPECT_EQ(fakes.runner.calls[0].call.arguments,
              (std::vector<std::string>{deck, base + ".BIP"}));
    EXPECT_EQ(fakes.runner.calls[1].call.arguments,
              (std::vector<std::string>{base + ".BIP", base + ".lis"}));
    // The working folder is the chosen file's parent folder, even when its name holds blanks or
    // quotes.
    EXPECT_EQ(fakes.runner.calls[0].call.folder, std::filesystem::path(deck).parent_path());
}

// "deck.v2.dat" shows the cut falls at the first dot of the file name, giving "deck".
// "run.1/deck.dat" shows dots in folders are not used. "deck.txt" shows any extension is taken.
INSTANTIATE_TEST_SUITE_P(
    Names, GeometryRunNames,
    ::testing::Values(NameCase{"Plain", "deck.dat", "deck"},
                      NameCase{"BlanksInFolderAndName", "my jobs/deck one.dat", "my jobs/deck one"},
                      NameCase{"QuotesInTheName", "say \"hi\"/de\"ck.dat", "say \"hi\"/de\"ck"},
                      NameCase{"DottedFolderDoesNotCut", "run.1/deck.dat", "run.1/deck"},
                      NameCase{"SecondDotOfTheFileName", "deck.v2.dat", "deck"},
                      NameCase{"OtherExtension", "deck.txt", "deck"}),
    testsupport::CaseName());

// deck.v2.dat has the same base as deck.dat, so both share deck.lis. The input must still be the
// chosen file, not a file rebuilt from the base.
TEST_F(GeometryRunTest, DeckV2RunsItselfNotDeckDat) {
    ChooseDeck("deck.dat", {kEnglishFirstCard, "00 the other deck"});
    // Drops deck.dat's queued answer, so the dialog returns deck.v2.dat while deck.dat stays on
    // disk.
    fakes.chooser.answers.clear();
    const std::string v2 = ChooseDeck("deck.v2.dat", {kEnglishFirstCard});
    Run();
    ASSERT_EQ(fakes.runner.calls.size(), 1u);
    EXPECT_EQ(fakes.runner.calls[0].call.arguments[0], v2);
    EXPECT_EQ(fakes.runner.calls[0].call.arguments[1], In("deck.lis"));
}

TEST_F(GeometryRunTest, M2eAbortedEndsTheRunNamingItsLog) {
    // This replacement fake has no Writing, so it writes no .BIP, and QlMetr must not start.
    fakes.runner.programs["QlM2e"] = FakeProgram::Exiting(kAbortedStatus);
    const std::string deck = ChooseDeck("deck.dat", {kMetricFirstCard});
    const std::optional<std::string> text = Run();
    EXPECT_EQ(fakes.runner.Names(), (std::vector<std::string>{"QlM2e"}));
    ASSERT_EQ(fakes.messages.texts.size(), 1u);
    EXPECT_EQ(fakes.messages.texts[0],
              "QlM2e could not convert " + deck + "; its messages are in " + In("QlvrM2E.ELF"));
    EXPECT_EQ(text, "");
}

TEST_F(GeometryRunTest, M2eNotMetricStatusGoesOnToQlMetr) {
    // QlM2e exits 1 when it copied a deck it judged English; the run goes on.
    fakes.runner.programs["QlM2e"].exitStatus = 1;
    ChooseDeck("deck.dat", {kMetricFirstCard});
    Run();
    EXPECT_EQ(fakes.runner.Names(), (std::vector<std::string>{"QlM2e", "QlMetr"}));
    EXPECT_TRUE(fakes.messages.texts.empty());
}

// A nonzero engine status alone raises no message when the engine wrote a listing, and that
// listing is shown.
TEST_F(GeometryRunTest, EngineErrorStatusStillShowsItsListing) {
    fakes.runner.programs["QlEngl"].exitStatus = 4;
    ChooseDeck("deck.dat", {kEnglishFirstCard});
    EXPECT_EQ(Run(), "written by the fake program\n");
    EXPECT_TRUE(fakes.messages.texts.empty());
}

TEST_F(GeometryRunTest, MissingExecutableCannotStart) {
    // With no fake under this name, starting it fails with ENOENT. The message gives the full
    // program path and the system's text for that error.
    fakes.runner.programs.erase("QlEngl");
    ChooseDeck("deck.dat", {kEnglishFirstCard});
    const std::optional<std::string> text = Run();
    EXPECT_EQ(fakes.messages.texts,
              (std::vector<std::string>{"Cannot start /opt/quillon/bin/QlEngl: " +
                                        testsupport::SystemText(ENOENT)}));
    // "" rather than nullopt: a run that got as far as starting a program leaves the viewer
    // emptied.
    EXPECT_EQ(text, "");
}

TEST_F(GeometryRunTest, CrashedProgramEndsTheRunWithAMessage) {
    // Crashed is an ending other than exiting. The message gives the program's full path and the
    // outcome's text, and QlMetr never starts.
    fakes.runner.programs["QlM2e"] = FakeProgram::Failing(Ending::Crashed, "Process crashed");
    ChooseDeck("deck.dat", {kMetricFirstCard});
    Run();
    EXPECT_EQ(fakes.runner.Names(), (std::vector<std::string>{"QlM2e"}));
    EXPECT_EQ(fakes.messages.texts,
              (std::vector<std::string>{
                  "/opt/quillon/bin/QlM2e stopped before its end: Process crashed"}));
}

TEST_F(GeometryRunTest, CancelEndsTheRunWithoutAMessage) {
    // A cancelled program stops the run silently, but the viewer is still emptied.
    fakes.runner.programs["QlM2e"] = FakeProgram::Failing(Ending::Cancelled);
    ChooseDeck("deck.dat", {kMetricFirstCard});
    const std::optional<std::string> text = Run();
    EXPECT_EQ(fakes.runner.Names(), (std::vector<std::string>{"QlM2e"}));
    EXPECT_TRUE(fakes.messages.texts.empty());
    EXPECT_EQ(text, "");
}

TEST_F(GeometryRunTest, ListingLeftFromBeforeIsNotShownAndTheEngineSaysWhy) {
    // Exits 3 and writes nothing, so the deck.lis written below is older than the run.
    fakes.runner.programs["QlEngl"] =
        FakeProgram::Exiting(3).Printing("The deck holds no 01 card.\n");
    ChooseDeck("deck.dat", {kEnglishFirstCard});
    // A listing already sitting there must not be taken for this run's output.
    WriteFile(In("deck.lis"), "an old listing\n");
    const std::optional<std::string> text = Run();
    // The program's printed text follows a blank line, with its last line break dropped.
    EXPECT_EQ(fakes.messages.texts,
              (std::vector<std::string>{"QlEngl ended with status 3 and wrote no new listing; " +
                                        In("deck.lis") +
                                        " is left from an earlier run.\n\nThe deck holds no 01 "
                                        "card."}));
    EXPECT_EQ(text, "");
}

TEST_F(GeometryRunTest, MetricEngineWithoutAListingSaysItsStatus) {
    // With no earlier listing on disk, the message names the missing file and the metric engine's
    // status.
    fakes.runner.programs["QlMetr"] = FakeProgram::Exiting(2);
    ChooseDeck("deck.dat", {kMetricFirstCard});
    Run();
    EXPECT_EQ(fakes.messages.texts,
              (std::vector<std::string>{"Output file not found " + In("deck.lis") +
                                        ": QlMetr ended with status 2 without writing it."}));
}

TEST_F(GeometryRunTest, ListingOf65000BytesShowsWholeWithoutWarning) {
    // 650 lines of 98 characters and CRLF: 65000 bytes, counted 65000.
    std::string listing;
    for (std::size_t i = 0; i < 650; ++i) listing += ListingLine(i);
    ASSERT_EQ(listing.size(), 65000u);
    fakes.runner.programs["QlEngl"].content = listing;
    ChooseDeck("deck.dat", {kEnglishFirstCard});
    const std::optional<std::string> text = Run();
    EXPECT_TRUE(fakes.messages.texts.empty());
    ASSERT_TRUE(text);
    // Each shown line is 98 letters and one '\n' (650 × 99 = 64350). The CRLF is shown as LF, yet
    // the 65000 limit counted both bytes.
    EXPECT_EQ(text->size(), 650u * 99u);
}

// One byte past the limit: the text is cut to the first 65000 bytes, which drops the trailing 'x',
// and a warning is raised.
TEST_F(GeometryRunTest, ListingOf65001BytesWarnsAndShowsTheFirstPart) {
    std::string listing;
    for (std::size_t i = 0; i < 650; ++i) listing += ListingLine(i);
    listing += "x";
    ASSERT_EQ(listing.size(), 65001u);
    fakes.runner.programs["QlEngl"].content = listing;
    ChooseDeck("deck.dat", {kEnglishFirstCard});
    const std::optional<std::string> text = Run();
    EXPECT_EQ(
        fakes.messages.texts,
        (std::vector<std::string>{"Warning: the output file is too large to display completely."}));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 650u * 99u);
    EXPECT_EQ(text->find('x'), std::string::npos);
}

// Each message of a run that reached the viewer comes over the emptied viewer,
// never over the last run's listing.
struct EmptiedCase {
    std::string name;
    bool writesListing;
    std::string listing;
    std::string message;  // {} stands for the listing's name
};

class GeometryRunEmptiesTheViewer : public GeometryRunTest,
                                    public ::testing::WithParamInterface<EmptiedCase> {};

// The viewer starts with an older listing. The warning hook records what the viewer holds at the
// moment each message shows.
TEST_P(GeometryRunEmptiesTheViewer, BeforeItsMessage) {
    viewer.ShowListing("the last run's listing\n");
    // With no written arguments, the engine leaves no listing at all.
    if (!GetParam().writesListing) fakes.runner.programs["QlEngl"].writesArguments.clear();
    fakes.runner.programs["QlEngl"].content = GetParam().listing;
    ChooseDeck("deck.dat", {kEnglishFirstCard});
    std::vector<std::optional<std::string>> behind;
    fakes.messages.onWarning = [&] { behind.push_back(viewer.Holds()); };
    Run();
    std::string message = GetParam().message;
    // Puts the listing's whole path in place of "{}".
    if (auto at = message.find("{}"); at != std::string::npos)
        message.replace(at, 2, In("deck.lis"));
    EXPECT_EQ(fakes.messages.texts, (std::vector<std::string>{message}));
    // Exactly one message was shown, and at that moment the viewer held "".
    EXPECT_EQ(behind, (std::vector<std::optional<std::string>>{std::string()}));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, GeometryRunEmptiesTheViewer,
    ::testing::Values(EmptiedCase{"TooLarge", true, std::string(65001, 'a'),
                                  "Warning: the output file is too large to display completely."},
                      EmptiedCase{"NotFound", false, "",
                                  "Output file not found {}: QlEngl ended with status 0 "
                                  "without writing it."}),
    testsupport::CaseName());

// With no answer queued, the dialog is cancelled. Nothing runs, the viewer stays untouched and the
// metric flag keeps its value.
TEST_F(GeometryRunTest, CancelledDialogChangesNothing) {
    session.deck.metric = true;
    EXPECT_EQ(Run(), std::nullopt);
    EXPECT_TRUE(fakes.runner.calls.empty());
    EXPECT_TRUE(fakes.messages.texts.empty());
    EXPECT_TRUE(session.deck.metric);
}

struct RefusedCase {
    std::string name;
    std::string chosen;   // below the test's folder; not created
    std::string message;  // {} stands for the chosen name, {ENOENT} for the system's text
};

class GeometryRunRefused : public GeometryRunTest,
                           public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(GeometryRunRefused, StartsNoProgramAndSaysWhyOnce) {
    // The chosen path is never created, so the file check has nothing to read.
    const std::string chosen = In(GetParam().chosen);
    fakes.chooser.answers.push_back(chosen);
    // A refused choice leaves the viewer untouched (nullopt), while a failed run empties it.
    EXPECT_EQ(Run(), std::nullopt);
    EXPECT_TRUE(fakes.runner.calls.empty());
    std::string message = GetParam().message;
    if (auto at = message.find("{}"); at != std::string::npos) message.replace(at, 2, chosen);
    const std::string missing = "{ENOENT}";
    if (auto at = message.find(missing); at != std::string::npos)
        message.replace(at, missing.size(), testsupport::SystemText(ENOENT));
    EXPECT_EQ(fakes.messages.texts, (std::vector<std::string>{message}));
}

// A file name with no dot, a dot only in a folder name, or a dot with nothing before it all count
// as no input. A proper name that does not exist gives a read error instead.
INSTANTIATE_TEST_SUITE_P(
    Refused, GeometryRunRefused,
    ::testing::Values(
        RefusedCase{"NoDotInTheFileName", "deck", "No input file has been selected."},
        RefusedCase{"DotOnlyInTheFolder", "run.1/deck", "No input file has been selected."},
        RefusedCase{"NothingBeforeTheDot", ".dat", "No input file has been selected."},
        RefusedCase{"MissingFile", "missing.dat", "Cannot read {}: {ENOENT}"}),
    testsupport::CaseName());

TEST_F(GeometryRunTest, FolderChosenCannotBeRead) {
    // A folder named like a deck passes the name check, and reading it fails with EISDIR.
    std::filesystem::create_directories(In("decks.dat"));
    fakes.chooser.answers.push_back(In("decks.dat"));
    EXPECT_EQ(Run(), std::nullopt);
    EXPECT_TRUE(fakes.runner.calls.empty());
    EXPECT_EQ(fakes.messages.texts,
              (std::vector<std::string>{"Cannot read " + In("decks.dat") + ": " +
                                        testsupport::SystemText(EISDIR)}));
}

}  // namespace
}  // namespace quillon::editor::test
