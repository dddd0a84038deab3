/*
 * Tests of the fuzz checks under GoogleTest: tables of cases for NonFiniteWord, CamberInputFault
 * and ProjectListingFault, and single tests for FatalErrorBoxLine, ScratchFolder,
 * CheckFolderAfterRun and CheckStatus. A finding aborts the process, so each check that reports
 * one is run under EXPECT_DEATH and matched against its message. CmbLine, Placed, kRow and
 * kProjectHeader put texts at the fixed columns that the checks read, so each case's outcome rests
 * on those columns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "fuzz/FuzzChecks.hpp"
#include "testsupport/CaseName.hpp"

namespace qf = quillon::fuzz;

namespace {

struct NonFiniteCase {
    std::string name;
    std::string output;
    std::string input;
    std::optional<std::string> word;
};

class NonFiniteWordTest : public ::testing::TestWithParam<NonFiniteCase> {};

// By these cases a word counts only between non-letters: "12.5nan" is found because digits are not
// letters, but "INFO" and "banana" are not found. The same word in the input, in another case,
// excuses the output, but a different word such as "inf" does not excuse "nan".
TEST_P(NonFiniteWordTest, FindsTheWordsOfNonFiniteNumbersTheInputDoesNotHold) {
    EXPECT_EQ(qf::NonFiniteWord(GetParam().output, GetParam().input), GetParam().word);
}

// The words are those that printf and iostreams write for NaN and infinity.
INSTANTIATE_TEST_SUITE_P(
    Outputs, NonFiniteWordTest,
    ::testing::Values(NonFiniteCase{"NumbersOnly", "  12.500  -3.25E+02 ****", "", std::nullopt},
                      NonFiniteCase{"NanBetweenNumbers", " 1.0 -nan 2.0", "", "nan"},
                      NonFiniteCase{"NanAgainstDigits", "12.5nan", "", "nan"},
                      NonFiniteCase{"UpperCaseInfinity", "X=INF;", "", "INF"},
                      NonFiniteCase{"SpelledInfinity", "-Infinity", "", "Infinity"},
                      NonFiniteCase{"WordsThatHoldTheLetters", "INFO NANCY FINAL banana", "",
                                    std::nullopt},
                      NonFiniteCase{"EchoOfTheInput", "00 NAN RIVER", "00 nan river", std::nullopt},
                      NonFiniteCase{"InputHoldsAnotherWord", "nan", "inf", "nan"}),
    quillon::testsupport::CaseName());

TEST(FatalErrorBoxLine, FindsALineOfTheBoxAndNotTheWordsElsewhere) {
    // 25 blanks put the left "ERROR" at column 26, and 25+5+27+11+27 = 95 characters put the right
    // one at column 96, the columns of error_box in the line-table layout.
    const std::string box = std::string(25, ' ') + "ERROR" + std::string(27, ' ') + "FATAL ERROR" +
                            std::string(27, ' ') + "ERROR";
    EXPECT_EQ(qf::FatalErrorBoxLine("1 PAGE\n" + box + "\n"), box);
    // "FATAL ERROR" inside ordinary text, without "ERROR" at both ends of the trimmed line, is not
    // a box line.
    EXPECT_EQ(qf::FatalErrorBoxLine(" THE FATAL ERROR OF LAST YEAR\n"), std::nullopt);
    EXPECT_EQ(
        qf::FatalErrorBoxLine(std::string(25, ' ') + "ERROR" + std::string(65, ' ') + "ERROR\n"),
        std::nullopt);
}

TEST(ScratchFolder, HoldsTheFilesOfOneRunAndIsRemovedAfterIt) {
    std::filesystem::path path;
    {
        qf::ScratchFolder folder;
        // The path is kept outside the block so that, after the destructor has run, the test can
        // see the folder is gone.
        path = folder.path();
        folder.Write("b.dat", "two\n");
        folder.Write("a.dat", "");
        // Names come back sorted, so a.dat comes first although it was written second, and an
        // empty file still counts.
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a.dat", "b.dat"}));
        EXPECT_EQ(folder.Read("b.dat"), "two\n");
        EXPECT_EQ(folder.Read("c.dat"), std::nullopt);
        std::filesystem::create_directory(folder.path() / "d");
        // A directory is not a regular file, so Read gives nullopt for it, just as for the missing
        // c.dat.
        EXPECT_EQ(folder.Read("d"), std::nullopt);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(CheckFolderAfterRun, AFileLeftBehindOrAChangedInputIsAFinding) {
    qf::ScratchFolder folder;
    folder.Write("deck.dat", "00\n");
    folder.Write("deck.lis", "");
    qf::CheckFolderAfterRun(folder, {"deck.dat", "deck.lis"}, "deck.dat", "00\n");
    folder.Write(".deck.lis.1.tmp", "");
    // The message must name the leftover file; its dots are escaped because the pattern is a
    // regular expression.
    EXPECT_DEATH(qf::CheckFolderAfterRun(folder, {"deck.dat", "deck.lis"}, "deck.dat", "00\n"),
                 "left files.*\\.deck\\.lis\\.1\\.tmp");
    // The leftover is now allowed, so the only difference left is the expected "01\n" against the
    // file's "00\n", and that alone must be the finding.
    EXPECT_DEATH(qf::CheckFolderAfterRun(folder, {"deck.dat", "deck.lis", ".deck.lis.1.tmp"},
                                         "deck.dat", "01\n"),
                 "changed its input");
}

TEST(CheckStatus, AStatusOutsideTheProgramsOwnIsAFinding) {
    qf::CheckStatus("QlEngl", 4, {0, 4});
    EXPECT_DEATH(qf::CheckStatus("QlEngl", 1, {0, 4}), "QlEngl ended .*status 1");
}

// A camber input line: the text in 77 columns and its number from column 78.
std::string CmbLine(const std::string& text, const std::string& number) {
    std::string line = text;
    // resize pads a short text with blanks or cuts a long one, so the number always starts at
    // column 78.
    line.resize(77, ' ');
    return line + number + "\n";
}

struct CamberCase {
    std::string name;
    std::string camberInput;
    bool fault;
};

class CamberInputFaultTest : public ::testing::TestWithParam<CamberCase> {};

TEST_P(CamberInputFaultTest, IsALineNumberNotItsOwnOrAStarredValue) {
    EXPECT_EQ(qf::CamberInputFault(GetParam().camberInput).has_value(), GetParam().fault);
}

std::string NumberedLines(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n) {
        std::string number = std::to_string(n);
        // The number is right-justified in three columns while it fits: 7 gives "  7", but 1001
        // gets no padding and takes four columns.
        text += CmbLine("   0000",
                        std::string(number.size() < 3 ? 3 - number.size() : 0, ' ') + number);
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, CamberInputFaultTest,
    ::testing::Values(
        CamberCase{"Empty", "", false},
        CamberCase{"Numbered",
                   CmbLine(" 1GIRDER NO. 1  -  G1", "  1") + CmbLine("    3    2", "  2"), false},
        CamberCase{"NumberedBeyond999InFourColumns", NumberedLines(1001), false},
        CamberCase{"StarredLineNumber", NumberedLines(999) + CmbLine("   0000", "***"), true},
        CamberCase{"NumberOutOfStep", CmbLine("   0000", "  2"), true},
        CamberCase{"StarredValue", CmbLine("*******   0000", "  1"), true},
        CamberCase{"StarInTheGirderNameOfCardOne", CmbLine(" 1GIRDER NO. 1  -  G*1", "  1"),
                   false}),
    quillon::testsupport::CaseName());

// A listing line of texts placed at their columns.
std::string Placed(std::initializer_list<std::pair<size_t, std::string>> pieces) {
    // first is a 1-based column. The line grows with blanks to hold each text, which then
    // overwrites what was there; {2, "CL ABUT 1"} makes a 10-character line with the text starting
    // at its second character.
    std::string line;
    for (const auto& [first, text] : pieces) {
        if (line.size() < first - 1 + text.size()) line.resize(first - 1 + text.size(), ' ');
        line.replace(first - 1, text.size(), text);
    }
    return line;
}

const std::string kProjectHeader =
    "State of Vandemor\nQuillon Project Coordinate Converter\nVersion 1.00\n\n\n\n\n\n"
    "Run date & time = Tue Jul  9 14:05:33 2002\n\nInput Northing Offset =  13000000.000000\n"
    "Input Easting Offset =  0.000000\nInput Bearing =  N 0 0 100.0000 E\n\f";
// "      3.0000" at column 60 puts its "." in column 67, and the one at column 72 puts it in
// column 79, which makes this a coordinate row; "REST" starts after column 85, where the block
// goes.
const std::string kRow =
    Placed({{2, "CL ABUT 1"}, {60, "      3.0000"}, {72, "      4.0000"}, {86, "REST"}});
const std::string kText = Placed({{2, "A LINE OF TEXT"}});

struct ProjectCase {
    std::string name;
    std::string projectListing;  // of the listing kText, kRow
    bool fault;
};

class ProjectListingFaultTest : public ::testing::TestWithParam<ProjectCase> {};

TEST_P(ProjectListingFaultTest, IsARowWithoutItsBlockOrAnAsterisk) {
    // The listing's row ends in "\r\n" while the outputs end in "\n"; since RowWithAWideBlock
    // passes, the carriage return does not set the row apart.
    EXPECT_EQ(qf::ProjectListingFault(kText + "\n" + kRow + "\r\n", GetParam().projectListing)
                  .has_value(),
              GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Listings, ProjectListingFaultTest,
    ::testing::Values(
        ProjectCase{
            "RowWithAWideBlock",
            kProjectHeader + kText + "\n" + kRow.substr(0, 85) + "13000004.0000       3.0000REST\n",
            false},
        ProjectCase{"RowCopiedWithoutItsBlock", kProjectHeader + kText + "\n" + kRow + "\n", true},
        ProjectCase{
            "StarredNorthing",
            kProjectHeader + kText + "\n" + kRow.substr(0, 85) + "************       3.0000REST\n",
            true},
        ProjectCase{
            "StarredSecondsInTheHeader",
            std::string(kProjectHeader).replace(kProjectHeader.find("100.0000"), 8, "*******") +
                kText + "\n" + kRow.substr(0, 85) + "13000004.0000       3.0000REST\n",
            true},
        ProjectCase{"LineLeftOut", kProjectHeader + kText + "\n", true}),
    quillon::testsupport::CaseName());

// QlPrCo reads a line with its tabs expanded to 8-column stops: a tab in
// place of a row's first blank moves its numbers 7 columns right, so the line
// is no coordinate row and is copied as it reads.
TEST(ProjectListingFault, ReadsALineWithItsTabsExpandedAsQlPrCoDoes) {
    // kRow's first character is the blank in column 1. A tab there expands to 8 blanks, which
    // moves the "." marks to columns 74 and 86, so the line is no coordinate row and passes when
    // copied unchanged.
    const std::string tabbed = "\t" + kRow.substr(1);
    const std::string expanded = std::string(8, ' ') + kRow.substr(1);
    EXPECT_EQ(qf::ProjectListingFault(kText + "\n" + tabbed + "\n",
                                      kProjectHeader + kText + "\n" + expanded + "\n"),
              std::nullopt);
}

}  // namespace
