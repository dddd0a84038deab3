/*
 * Tests RunStFi, which reads a bridge listing and writes up to three outputs (.DQ, .DXF, .MOSS)
 * chosen by a numeric mask, plus a Qlvr2Stick.ELF log. Each StickRunTest case copies the
 * bridge.lis fixture into a fresh temporary folder and runs the converter there. Console output
 * goes to two string streams, and the environment is fixed. The tests check golden outputs, the
 * log, mask and argument parsing, and refused or unreadable listings. Fault cases use a child
 * process to show that a full disk or a SIGTERM between renames leaves the three files all from
 * one run. The rename defined below lets a child raise that signal right after a chosen output
 * takes its name.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "converters/common/tests/ListingFixture.hpp"
#include "converters/common/tests/TempFolder.hpp"
#include "converters/stick/StickRun.hpp"
#include "converters/stick/tests/StickFixture.hpp"
#include "converters/stick/tests/StickTestSupport.hpp"
#include "fixedform/FieldReader.hpp"
#include "platform/TemporaryFiles.hpp"
#include "platform/tests/OutputFaults.hpp"
#include "testsupport/CaseName.hpp"

// Every rename of this test program passes through here, the renames of
// QlStFi's outputs among them: after a rename to a name that ends in
// `terminateAfterRenameTo`, the process sends itself SIGTERM, as a Ctrl+C or
// a kill that comes between two renames would. Set only in a child process.
namespace {
const char* terminateAfterRenameTo = nullptr;
}  // namespace

// Goes through renameat rather than rename, so this definition never calls itself. AT_FDCWD on
// both sides resolves relative paths against the working directory, as rename does.
extern "C" int rename(const char* from, const char* to) noexcept {
    const int renamed = ::renameat(AT_FDCWD, from, AT_FDCWD, to);
    // The signal is raised only after a successful rename, so the named file already holds its new
    // content when the process is told to stop.
    if (renamed == 0 && terminateAfterRenameTo != nullptr &&
        std::string_view(to).ends_with(terminateAfterRenameTo))
        ::raise(SIGTERM);
    return renamed;
}

namespace st = quillon::converters::stick;
namespace qc = quillon::converters;
namespace ff = quillon::fixedform;
namespace fs = std::filesystem;
using st::testing::Records;

namespace {

std::string Read(const fs::path& path) { return qc::testing::ReadFile(path); }

// The bridge.lis in the working directory must equal the listing the fixture support builds. The
// column checks then pin where each field sits, so a generator change that shifts a column fails
// here.
TEST(StickFixture, IsTheListingLaidOutColumnByColumn) {
    std::string listing = Read("bridge.lis");
    EXPECT_EQ(listing, st::testing::StickFixtureListing());
    std::vector<std::string> lines = Records(listing);
    // Returns the first record starting with `start`. When none does, it records a failure and
    // returns an empty string, so the Columns calls below never read through lines.end().
    auto line = [&](const std::string& start) {
        auto found = std::find_if(lines.begin(), lines.end(),
                                  [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        EXPECT_NE(found, lines.end()) << start;
        return found == lines.end() ? std::string() : *found;
    };
    // The horizontal-control group goes on under "(CONT)" before its 43rd bent line.
    std::string continued = line("        * HORIZONTAL CONTROL");
    // Six columns from 31 hold the continuation mark of a group's title line.
    EXPECT_EQ(ff::Columns(continued, 31, 6), "(CONT)");
    std::string abutment = line(" CL ABUT 1       10+00.0000   -50.0000");
    // Three numeric fields of one row, each right-aligned in its width: 10 columns from 41, and 12
    // columns each from 60 and from 72.
    EXPECT_EQ(ff::Columns(abutment, 41, 10), " 1005.2500");
    EXPECT_EQ(ff::Columns(abutment, 60, 12), "   -120.0000");
    EXPECT_EQ(ff::Columns(abutment, 72, 12), "    -50.0000");
    EXPECT_EQ(ff::Columns(line("     F-9"), 2, 10), "    F-9   ");
    // The 10 columns from 41 are blank for this row, which is why the log test expects it to be
    // reported as not drawn.
    EXPECT_EQ(ff::Columns(line(" CL DIA 2        10+30.0000"), 41, 10), std::string(10, ' '));
}

// Each test gets its own temporary folder. That folder is also the last argument of RunStFi, where
// the log is written. out_ and err_ keep accumulating across runs until a test clears them.
class StickRunTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (folder_.path() / name).string(); }
    // copy_file fails if the target already exists, so each name is copied once per test.
    void CopyFixture(const std::string& name) const {
        fs::copy_file("bridge.lis", folder_.path() / name);
    }
    int Run(const std::vector<std::string>& args) {
        return st::RunStFi(args, env_, qc::ConverterConsole{out_, err_}, folder_.path());
    }
    // Leaves out the listing and the log, and sorts the names so comparisons do not depend on
    // directory order.
    std::vector<std::string> Outputs() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.path())) {
            std::string name = entry.path().filename().string();
            if (name != "bridge.lis" && name != "Qlvr2Stick.ELF") names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    qc::testing::TempFolder folder_;
    // A fixed clock, user and PATH make the log and DXF headers compare exactly.
    quillon::FixedEnvironment env_{{2026, 5, 4, 9, 30, 0}, "designer", "/usr/bin"};
    std::ostringstream out_, err_;
};

// Mask 28 is 4 + 8 + 16: the .DQ, .DXF and .MOSS bits, as the mask cases below show.
TEST_F(StickRunTest, WritesTheGoldenS5000AndGenioFilesOfTheFixture) {
    CopyFixture("bridge.lis");
    // RunStFi returns 1 on success and -1 when it refuses or fails.
    ASSERT_EQ(Run({Path("bridge.lis"), "28"}), 1) << err_.str() << out_.str();
    EXPECT_EQ(Records(Read(Path("bridge.DQ"))), Records(Read("bridge.DQ")));
    // Comparing records first gives a readable difference. The byte-for-byte comparison then
    // catches anything that splitting into records leaves out.
    EXPECT_EQ(Read(Path("bridge.DQ")), Read("bridge.DQ"));
    // Given by its full path, the listing still names the GENIO job "brid".
    EXPECT_EQ(Records(Read(Path("bridge.MOSS"))), Records(Read("bridge.MOSS")));
    EXPECT_EQ(Read(Path("bridge.MOSS")), Read("bridge.MOSS"));
    // The DXF has no golden file here; only its existence is checked.
    EXPECT_TRUE(fs::exists(Path("bridge.DXF")));
    EXPECT_NE(out_.str().find("Processing S5000 output ... \n"), std::string::npos);
    EXPECT_EQ(err_.str(), "");
}

TEST_F(StickRunTest, LogsTheRunAndTheRowThatIsNotDrawn) {
    CopyFixture("bridge.lis");
    // Mask 4 selects only the .DQ file.
    ASSERT_EQ(Run({Path("bridge.lis"), "4"}), 1);
    std::string log = Read(Path("Qlvr2Stick.ELF"));
    EXPECT_EQ(log.rfind(std::string(80, '-') + "\nQuillon to Stick figure v 1.00 \n", 0), 0u)
        << log;
    EXPECT_NE(log.find("TIME: Mon May  4 09:30:00 2026\n\nUSER: designer\nPATH: /usr/bin\n"),
              std::string::npos);
    EXPECT_NE(log.find("Loading bridge file: " + Path("bridge.lis") + "\n"), std::string::npos);
    EXPECT_NE(
        log.find("Row 'CL DIA 2' of line 'GIRDER 2' has no X, Y or ELEVATION; it is not drawn."),
        std::string::npos);
}

TEST_F(StickRunTest, DxfHoldsAPolylinePerDrawnLineAndTransverseLine) {
    CopyFixture("bridge.lis");
    // Mask 8 selects only the DXF.
    ASSERT_EQ(Run({Path("bridge.lis"), "8"}), 1);
    std::vector<std::string> records = Records(Read(Path("bridge.DXF")));
    // Five lines; CL ABUT 1, CL PIER 2, CL ABUT 3 and BF 1 across them (CL BRG 2, CL DIA 1
    // and CL TEMP 1 cross one line each).
    EXPECT_EQ(std::count(records.begin(), records.end(), "POLYLINE"), 9);
    // Records 3 and 7 are header text: the run time and the listing's path.
    EXPECT_EQ(records[3], "TIME: Mon May  4 09:30:00 2026");
    EXPECT_EQ(records[7], "BRIDGE FILE: " + Path("bridge.lis"));
    EXPECT_EQ(Outputs(), std::vector<std::string>{"bridge.DXF"});
}

TEST_F(StickRunTest, DxfNamesTheBridgeFileByItsAbsolutePath) {
    // Named from the folder it lies in, the listing is still named whole
    // (and not after PATH, which the environment holds as "/usr/bin").
    CopyFixture("bridge.lis");
    const fs::path before = fs::current_path();
    fs::current_path(folder_.path());
    const int status = Run({"./bridge.lis", "8"});
    // The working directory is restored before the ASSERT below, so a failing status cannot return
    // early and leave later tests in the temporary folder.
    fs::current_path(before);
    ASSERT_EQ(status, 1) << err_.str();
    std::vector<std::string> records = Records(Read(Path("bridge.DXF")));
    ASSERT_GT(records.size(), 7u);
    // canonical resolves any symbolic links in the temporary folder's path, as an absolute listing
    // path would.
    EXPECT_EQ(records[7],
              "BRIDGE FILE: " + (fs::canonical(folder_.path()) / "bridge.lis").string());
}

// status is the expected return of RunStFi; outputs lists the expected file names, sorted like
// Outputs().
struct MaskCase {
    std::string name;
    std::string mask;
    int status;
    std::vector<std::string> outputs;
};

class Masks : public StickRunTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(Masks, ChooseTheFilesWritten) {
    CopyFixture("bridge.lis");
    EXPECT_EQ(Run({Path("bridge.lis"), GetParam().mask}), GetParam().status) << err_.str();
    EXPECT_EQ(Outputs(), GetParam().outputs);
    if (GetParam().status == -1) {
        // A return of -1 becomes exit status 255 when truncated to a byte, as the fault tests
        // below expect.
        EXPECT_EQ(static_cast<unsigned char>(GetParam().status), 255);
        EXPECT_EQ(err_.str().rfind("Usage: QlStFi listing[.LIS] mask", 0), 0u) << err_.str();
    }
    // A mask that selects no file says so, after the listing was read.
    const std::string none = "Mask " + GetParam().mask + " selects no file";
    // The "selects no file" message is expected exactly for the successful cases with no output.
    // Masks 3, 0 and 64 set none of bits 4, 8 and 16.
    EXPECT_EQ(out_.str().find(none) != std::string::npos,
              GetParam().status == 1 && GetParam().outputs.empty())
        << out_.str();
}

// Up to three digits are accepted ("016" selects MOSS). Four digits, a sign, a blank, letters or
// an empty mask are refused with the usage text.
INSTANTIATE_TEST_SUITE_P(
    Values, Masks,
    ::testing::Values(MaskCase{"S5000AndDxf", "12", 1, {"bridge.DQ", "bridge.DXF"}},
                      MaskCase{"Genio", "16", 1, {"bridge.MOSS"}},
                      MaskCase{"All", "28", 1, {"bridge.DQ", "bridge.DXF", "bridge.MOSS"}},
                      MaskCase{"LowBitsOnly", "3", 1, {}}, MaskCase{"Zero", "0", 1, {}},
                      MaskCase{"Above31", "64", 1, {}},
                      MaskCase{"LeadingZeros", "016", 1, {"bridge.MOSS"}},
                      MaskCase{"Letters", "abc", -1, {}}, MaskCase{"Negative", "-4", -1, {}},
                      MaskCase{"Empty", "", -1, {}}, MaskCase{"FourDigits", "0016", -1, {}},
                      MaskCase{"Blank", " 4", -1, {}}),
    quillon::testsupport::CaseName());

TEST_F(StickRunTest, RefusesMoreThanTwoArgumentsAndFewer) {
    CopyFixture("bridge.lis");
    EXPECT_EQ(Run({Path("bridge.lis"), "4", "x"}), -1);
    EXPECT_EQ(err_.str(), "Too many arguments, aborting.\n");
    // Clears err_ so the next check sees only the usage message of the later runs.
    err_.str("");
    EXPECT_EQ(Run({Path("bridge.lis")}), -1);
    EXPECT_EQ(Run({}), -1);
    EXPECT_EQ(err_.str().rfind("Usage: QlStFi", 0), 0u);
    EXPECT_EQ(Outputs(), std::vector<std::string>{});
}

TEST_F(StickRunTest, AddsLisToANameWithoutExtension) {
    CopyFixture("job.LIS");
    // The fixture is named job.LIS and the argument has no extension, so the converter must add
    // .LIS to find it. The GENIO header then uses the bare name.
    ASSERT_EQ(Run({Path("job"), "16"}), 1) << err_.str();
    EXPECT_EQ(Records(Read(Path("job.MOSS")))[0], "GENIO, job");
}

// The header once took four bytes of the name and ended inside its "\xC3\xBC".
TEST_F(StickRunTest, TheGenioHeaderKeepsAWholeCharacterOfTheListingName) {
    CopyFixture("aaa\xC3\xBC.lis");
    ASSERT_EQ(Run({Path("aaa\xC3\xBC.lis"), "16"}), 1) << err_.str();
    // The base name is five bytes; the last two form one character, and the header must keep both.
    EXPECT_EQ(Records(Read(Path("aaa\xC3\xBC.MOSS")))[0], "GENIO, aaa\xC3\xBC");
}

// With mask 12 the .DXF output would overwrite the listing itself. The run is refused before
// anything is written, so the listing stays intact and no .DQ appears.
TEST_F(StickRunTest, RefusesAListingThatIsOneOfItsOutputs) {
    CopyFixture("x.DXF");
    EXPECT_EQ(Run({Path("x.DXF"), "12"}), -1);
    EXPECT_NE(err_.str().find("is also the output file"), std::string::npos);
    EXPECT_EQ(Read(Path("x.DXF")), Read("bridge.lis"));
    EXPECT_FALSE(fs::exists(Path("x.DQ")));
    // The S5000 file alone is another file.
    EXPECT_EQ(Run({Path("x.DXF"), "4"}), 1);
    EXPECT_TRUE(fs::exists(Path("x.DQ")));
}

TEST_F(StickRunTest, ReportsAListingThatCannotBeOpened) {
    EXPECT_EQ(Run({Path("missing.lis"), "4"}), -1);
    EXPECT_EQ(err_.str(),
              "Qlvr->Stick-E-Error opening " + Path("missing.lis") + ".  Aborting process\n");
}

TEST_F(StickRunTest, ReportsAnOutputThatCannotBeWritten) {
    CopyFixture("bridge.lis");
    // A directory with an entry inside stands where the MOSS output goes, so that output cannot
    // take its name. Mask 20 (4 + 16) asks for .DQ and .MOSS.
    fs::create_directory(Path("bridge.MOSS"));
    fs::create_directory(Path("bridge.MOSS/inside"));
    EXPECT_EQ(Run({Path("bridge.lis"), "20"}), -1);
    EXPECT_NE(err_.str().find("Qlvr->Stick-E-Error opening " + Path("bridge.MOSS")),
              std::string::npos);
    // Complete before it but not renamed: no file takes its name until all are whole.
    EXPECT_FALSE(fs::exists(Path("bridge.DQ")));
    // Only the blocking directory is left: no .DQ and no temporary file.
    EXPECT_EQ(Outputs(), std::vector<std::string>{"bridge.MOSS"});
}

// A full disk stops one of the three files half-way: none of the old ones
// is replaced, so the set stays one run's.
TEST_F(StickRunTest, ADiskThatFillsHalfWayKeepsAllThreeOldFiles) {
    CopyFixture("bridge.lis");
    // The first run gives the real output sizes. Each file is then overwritten with a short "old"
    // text, so the test can see whether any of them is replaced.
    ASSERT_EQ(Run({Path("bridge.lis"), "28"}), 1) << err_.str();
    std::vector<size_t> sizes;
    for (const char* name : {"bridge.DQ", "bridge.DXF", "bridge.MOSS"}) {
        sizes.push_back(Read(Path(name)).size());
        std::ofstream(Path(name)) << "old " << name << "\n";
    }
    std::sort(sizes.begin(), sizes.end());
    // The value passed to the child is half-way between the smallest and largest size: for
    // example, sizes 100 and 500 give 300. This check keeps it below the largest, so at least that
    // file cannot be written whole.
    ASSERT_LT(sizes.front(), sizes.back());
    const int status = quillon::testing::WaitStatusOfChild(
        [&] {
            return Run({Path("bridge.lis"), "28"});
        },
        (sizes.front() + sizes.back()) / 2);
    EXPECT_EQ(quillon::testing::ExitStatus(status), 255);  // -1
    for (const char* name : {"bridge.DQ", "bridge.DXF", "bridge.MOSS"})
        EXPECT_EQ(Read(Path(name)), std::string("old ") + name + "\n");
    // All three old files remain, and no partly written file is left beside them.
    EXPECT_EQ(Outputs(), (std::vector<std::string>{"bridge.DQ", "bridge.DXF", "bridge.MOSS"}));
}

struct RenameCase {
    const char* name;
    const char* renamed;  // the extension of the file whose rename the signal follows
};

class SignalAfterRename : public StickRunTest, public ::testing::WithParamInterface<RenameCase> {};

// A signal that comes once a file took its name takes effect after the last
// one did: the three files are the new run's, never new ones beside an old.
TEST_P(SignalAfterRename, LeavesTheWholeNewSetOfFiles) {
    // The same start as the disk test: a full run, then each output replaced by a short "old"
    // text.
    const std::vector<std::string> names = {"bridge.DQ", "bridge.DXF", "bridge.MOSS"};
    CopyFixture("bridge.lis");
    ASSERT_EQ(Run({Path("bridge.lis"), "28"}), 1) << err_.str();
    std::vector<std::string> fresh;
    for (const std::string& name : names) {
        fresh.push_back(Read(Path(name)));
        std::ofstream(Path(name)) << "old " << name << "\n";
    }
    // The child installs removal of temporary files on signals, then arms the rename hook. The
    // parent's own renames are never interrupted.
    const int status = quillon::testing::WaitStatusOfChild([&] {
        quillon::RemoveTemporaryFilesOnSignals();
        terminateAfterRenameTo = GetParam().renamed;
        return Run({Path("bridge.lis"), "28"});
    });
    // The child is expected to end with status 128 + SIGTERM, yet all three files must hold the
    // fresh run's content.
    EXPECT_EQ(quillon::testing::ExitStatus(status), 128 + SIGTERM);
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(Read(Path(names[i])), fresh[i]) << names[i];
    EXPECT_EQ(Outputs(), names);
}

INSTANTIATE_TEST_SUITE_P(StickRunTest, SignalAfterRename,
                         ::testing::Values(RenameCase{"AfterTheS5000FileTookItsName", ".DQ"},
                                           RenameCase{"AfterTheDxfFileTookItsName", ".DXF"}),
                         quillon::testsupport::CaseName());

TEST_F(StickRunTest, ReportsALogThatCannotBeOpened) {
    CopyFixture("bridge.lis");
    // The log folder does not exist, so opening the log fails and the run stops before writing any
    // output.
    EXPECT_EQ(st::RunStFi({Path("bridge.lis"), "4"}, env_, qc::ConverterConsole{out_, err_},
                          folder_.path() / "no-such-folder"),
              -1);
    EXPECT_EQ(err_.str(), "Qlvr->Stick-E-Error opening log file.  Aborting process\n");
    EXPECT_FALSE(fs::exists(Path("bridge.DQ")));
}

// Listings made in the test: what the walk refuses or does not find.
struct ListingCase {
    std::string name;
    std::function<std::string()> listing;
    std::string message;
    std::string messageEnd = "\n";  // how the console line ends
};

class Listings : public StickRunTest, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(Listings, EndTheRunWithTheirMessage) {
    // Written in binary mode so the generated text reaches the converter byte for byte.
    std::ofstream(Path("job.lis"), std::ios::binary) << GetParam().listing();
    EXPECT_EQ(Run({Path("job.lis"), "28"}), -1);
    EXPECT_NE(out_.str().find(GetParam().message), std::string::npos) << out_.str();
    EXPECT_TRUE(out_.str().ends_with(GetParam().messageEnd)) << out_.str();
    EXPECT_NE(Read(Path("Qlvr2Stick.ELF")).find(GetParam().message), std::string::npos);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder_.path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    // Only the log and the listing remain: a refused listing leaves no output or temporary file.
    EXPECT_EQ(left, (std::vector<std::string>{"Qlvr2Stick.ELF", "job.lis"}));
}

// Only a bent-line table, with no longitudinal table, so no girders are found.
std::string BentTableOnly() {
    qc::testing::ListingFixture f;
    f.BentLineTable({"CL ABUT 1", "CL ABUT 2"});
    return f.Text();
}

// A second bent-line table after a girder table starts a second line set.
std::string TwoLineSets() {
    qc::testing::ListingFixture f;
    f.BentLineTable({"CL ABUT 1", "CL ABUT 2"});
    f.LongitudinalTable("GIRDER 1", st::testing::FixtureRows(0, {{"CL ABUT 1", 0, 100}}));
    f.BentLineTable({"CL ABUT 1", "CL ABUT 2"});
    return f.Text();
}

std::string AnotherStructure() {
    qc::testing::ListingFixture f;
    f.BentLineTable({"CL ABUT 1", "CL ABUT 2"});
    f.LongitudinalTable("GIRDER 1", st::testing::FixtureRows(0, {{"CL ABUT 1", 0, 100}}));
    // The structure id changes before the second girder table, so that table belongs to another
    // structure.
    f.SetStructureId("BR 99");
    f.LongitudinalTable("GIRDER 2", st::testing::FixtureRows(0, {{"CL ABUT 1", 0, 100}}));
    return f.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Refused, Listings,
    ::testing::Values(
        ListingCase{"NoLongitudinalTable", BentTableOnly, "No girders were found in bridge file :/",
                    ", aborting run.\n"},
        ListingCase{"Empty", [] { return std::string(); },
                    "No girders were found in bridge file :/", ", aborting run.\n"},
        ListingCase{"SecondLineSet", TwoLineSets,
                    "Found a second line set on page 3; only one line set can be read, aborting "
                    "process"},
        ListingCase{"AnotherStructure", AnotherStructure,
                    "Current structure is 'BR 47-0317', found = 'STRUCTURE ID:  BR 99, aborting "
                    "process'"}),
    quillon::testsupport::CaseName());

}  // namespace
