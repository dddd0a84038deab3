/*
 * Runs RunToCamber end to end on listings written into a temporary folder. The fixture writes the
 * listing as bridge.lis and runs the converter with the console captured in two string streams and
 * the log folder set to the temporary folder. It then reads back bridge.CMB and the log. The value
 * suite parses the camber input with the camber program's reader, compares every list with what
 * each girder spec should give, and lets the camber program list the input. The refusal, selection
 * and run suites check exit codes, console text, the log, and that an aborted run keeps an earlier
 * .CMB.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "camber/CamberRun.hpp"
#include "converters/common/tests/TempFolder.hpp"
#include "converters/tocamber/ToCamberRun.hpp"
#include "converters/tocamber/tests/ToCamberTestSupport.hpp"
#include "fixedform/RecordWriter.hpp"

namespace tc = quillon::converters::tocamber;
namespace qc = quillon::converters;
namespace qt = quillon::converters::testing;
namespace fs = std::filesystem;
using tc::testing::BridgeListing;
using tc::testing::Expect;
using tc::testing::ReadCamberInput;

namespace {

// Shared fixture: every helper names files inside the temporary folder, so each test starts from
// an empty folder.
class ToCamberRunTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        return qc::testing::ReadFile(folder_ / name);
    }
    bool Exists(const std::string& name) const { return fs::exists(folder_ / name); }
    // Both streams are cleared before each run, so a test that runs twice checks only the second
    // run's messages.
    int Run(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return tc::RunToCamber(args, env_, qc::ConverterConsole{out_, err_}, folder_);
    }
    // Ql2Cmb on bridge.lis holding `listing`, for the girders `list`.
    int RunListing(const std::string& listing, const std::string& list = "1") {
        Write("bridge.lis", listing);
        return Run({Path("bridge.lis"), list});
    }
    std::string Log() const { return Read("Qlvr2Cmbr.ELF"); }

    qc::testing::TempFolder temp_;
    // A reference to temp_'s path: temp_ is declared first, so it is built before this reference
    // is bound.
    const fs::path& folder_ = temp_.path();
    // The fixed time, user and PATH are the ones LogsTheRunAfterItsHeader expects in the log
    // header.
    quillon::FixedEnvironment env_{{2026, 3, 14, 9, 30, 0}, "kral", "/usr/bin:/bin"};
    std::ostringstream out_, err_;
};

// ---------------------------------------------------------------- values

struct ValueCase {
    // One value case: the test name, the girder spec, and the listing variant, English unless
    // stated.
    std::string name;
    qt::GirderSpec spec;  // in metres in a metric listing
    quillon::engine::EngineVariant variant = quillon::engine::EngineVariant::English;
};

class ToCamberValues : public ToCamberRunTest, public ::testing::WithParamInterface<ValueCase> {};

qt::GirderSpec TwoSpansOneSplice() { return tc::testing::TwoSpansSplice(); }

// The splice at 80 ft is the end of the first 80-ft span, so it falls on the pier; elevations
// follow a parabola in the distance.
qt::GirderSpec TwentiethPoints() {
    qt::GirderSpec spec;
    spec.spans = {80.0, 100.0};
    spec.pointsPerSpan = 20;
    spec.splices = {80.0};  // over the pier
    spec.elevation = [](double d) { return 300.0 + 0.02 * d - 0.0001 * d * d; };
    return spec;
}

// Ten splices plus the two end splice points give 12 values. That is more than the 11 a list line
// holds, so the splice lists take two lines, as the case name says.
qt::GirderSpec TwelveSpansTenSplices() {
    qt::GirderSpec spec;
    spec.spans.assign(12, 50.0);
    spec.firstLength = -25.0;  // the reference line crosses the first span
    for (int i = 1; i <= 10; ++i) spec.splices.push_back(55.0 * i + 2.5);
    spec.elevation = [](double d) { return 512.0 + 0.01 * d; };
    return spec;
}

// A constant elevation with a deflection of 0.07 at every point, so elevation plus dead load lands
// just past the value named in the cases below.
qt::GirderSpec LevelWithDeflection(double elevation) {
    qt::GirderSpec spec;
    spec.elevation = [elevation](double) { return elevation; };
    spec.deflection = [](double) { return std::optional<double>(0.07); };
    return spec;
}

// The two-span spec with decreasing stations and a first girder length of 12.5; the expected
// problem comes from Expect on the same spec.
qt::GirderSpec Decreasing() {
    qt::GirderSpec spec = TwoSpansOneSplice();
    spec.decreasing = true;
    spec.firstLength = 12.5;
    return spec;
}

// Girder lengths from -1100.0000 (its sign in column 113) through zero.
qt::GirderSpec LengthsThroughZero() {
    // Two 600-ft spans from -1100 run the girder lengths from -1100 through 0 to +100.
    qt::GirderSpec spec;
    spec.spans = {600.0, 600.0};
    spec.firstLength = -1100.0;
    spec.splices = {1150.0};
    return spec;
}

// No point has ELEV+DL; the expected deflections are zero, as the case name says.
qt::GirderSpec WithoutDeadLoad() {
    qt::GirderSpec spec;
    spec.deflection = [](double) { return std::optional<double>(); };
    return spec;
}

// Metric girders: spans of 27.432 and 36.576 m (90 and 120 ft), a splice.
qt::GirderSpec MetricTwoSpansOneSplice() {
    // 27.432 + 36.576 = 64.008 m, and the deflection d (64.008 - d) · 1e-5 is zero at both ends of
    // the girder.
    qt::GirderSpec spec;
    spec.spans = {27.432, 36.576};
    spec.splices = {38.1};
    spec.elevation = [](double d) { return 182.88 + 0.01 * d; };
    spec.deflection = [](double d) { return std::optional<double>(d * (64.008 - d) * 1e-5); };
    return spec;
}

// 320 m is 1049.87 ft: the elevations keep the three integer digits of their
// feet, not of their metres.
qt::GirderSpec MetricElevationsAbove1000Feet() {
    qt::GirderSpec spec = MetricTwoSpansOneSplice();
    spec.elevation = [](double d) { return 320.0 + 0.01 * d; };
    return spec;
}

// 32 spans of 9.1508 m, each 30.022... ft just below half a unit of 0.0001
// ft: rounded one by one, the spans would fall 0.0016 ft short of the last
// splice location, which the camber program would report.
qt::GirderSpec MetricThirtyTwoSpans() {
    // Thirty-two is the most spans the run writes, as the ThirtyThreeSpans refusal shows.
    qt::GirderSpec spec = MetricTwoSpansOneSplice();
    spec.spans.assign(32, 9.1508);
    spec.splices = {100.0};
    return spec;
}

// 999.98 + 0.07 m lists ELEV+DL as 000.0500 against 999.9800: the deflection
// is taken in metres before it is converted.
qt::GirderSpec MetricDeflectionAcross1000Metres() {
    qt::GirderSpec spec = MetricTwoSpansOneSplice();
    spec.elevation = [](double) { return 999.98; };
    spec.deflection = [](double) { return std::optional<double>(0.07); };
    return spec;
}

// Each case writes one girder, reads the camber input back through the camber program's reader,
// and lets that program list it.
TEST_P(ToCamberValues, WritesTheProblemTheCamberProgramReadsBack) {
    const qt::GirderSpec& spec = GetParam().spec;
    const bool metric = GetParam().variant == quillon::engine::EngineVariant::Metric;
    ASSERT_EQ(RunListing(BridgeListing({{"GIRDER G1 EXT LEFT", qt::GirderRows(spec)}},
                                       GetParam().variant)),
              1)
        << out_.str() << err_.str();
    std::vector<quillon::camber::CamberProblem> problems = ReadCamberInput(Read("bridge.CMB"));
    ASSERT_EQ(problems.size(), 1u);
    const quillon::camber::CamberProblem& p = problems[0];
    // Metric specs are compared with the same spec converted to feet, because the run writes feet.
    const tc::testing::ExpectedProblem e = Expect(metric ? tc::testing::InFeet(spec) : spec);

    // Tolerances: a unit of the last decimal written (elevations, spans and
    // deflections 0.0001 ft, splice locations 0.001 ft), which also covers
    // the single precision the camber program reads into; a metric listing
    // adds, on each of the two listed values a span, location or deflection
    // is made from, the rounding of its own digits (half of 0.0001 m) and of
    // their feet (half of 0.0001 ft).
    const double metricDigits = metric ? 2 * (0.00005 * tc::testing::kFeetPerMetre + 0.00005) : 0.0;
    const double kFourth = 1e-4 + metricDigits;
    const double kThird = 1e-3 + metricDigits;
    EXPECT_EQ(p.supplementalFlag, 0);
    EXPECT_EQ(p.pointsOption, e.pointsCode);
    // The number after "GIRDER NO." is the girder's place in the listing, followed by the table's
    // name.
    EXPECT_EQ(p.description.substr(0, 36), "GIRDER NO. 1  -  GIRDER G1 EXT LEFT ");
    // Asserted rather than expected, because the loops below index the read lists by the expected
    // sizes.
    ASSERT_EQ(p.spansAsRead, static_cast<int>(e.spanLengths.size()));
    ASSERT_EQ(p.splicesAsRead, static_cast<int>(e.spliceElevations.size()));
    for (size_t i = 0; i < e.spliceElevations.size(); ++i) {
        EXPECT_NEAR(p.spliceElevations[i], e.spliceElevations[i], kFourth) << "SPEL " << i;
        EXPECT_NEAR(p.spliceLocations[i], e.spliceLocations[i], kThird) << "SPLOC " << i;
    }
    double sum = 0.0;
    for (size_t s = 0; s < e.spanLengths.size(); ++s) {
        EXPECT_NEAR(p.spanLengths[s], e.spanLengths[s], kFourth) << "SPANL " << s;
        sum += p.spanLengths[s];
        for (size_t k = 0; k < e.geometricElevations[s].size(); ++k) {
            EXPECT_NEAR(p.geometricElevations[s][k], e.geometricElevations[s][k], kFourth)
                << "GEOEL " << s << "," << k;
            EXPECT_NEAR(p.deflections[s][k], e.deflections[s][k], kFourth)
                << "DEFEL " << s << "," << k;
        }
    }
    // The splice locations run from 0 to the sum of the spans.
    EXPECT_EQ(p.spliceLocations.front(), 0.0f);
    EXPECT_NEAR(p.spliceLocations.back(), sum, kThird);

    // The camber program computes and lists it.
    std::istringstream in(Read("bridge.CMB"));
    std::ostringstream listing;
    EXPECT_EQ(quillon::camber::ListCamberProblems(in, listing), 0) << listing.str();
    // The spans add up to the last splice location within 0.001 ft.
    EXPECT_EQ(listing.str().find("SUMMATION OF SPANS"), std::string::npos) << listing.str();
}

INSTANTIATE_TEST_SUITE_P(
    Girders, ToCamberValues,
    ::testing::Values(ValueCase{"TwoContinuousSpansTenthPointsOneSplice", TwoSpansOneSplice()},
                      ValueCase{"TwentiethPointsSpliceOverThePier", TwentiethPoints()},
                      ValueCase{"TwelveSpansTenSplicesListsOnTwoLines", TwelveSpansTenSplices()},
                      // 1299.98 + 0.07 lists ELEV+DL as 300.0500 against 299.9800.
                      ValueCase{"DeflectionAcross1300", LevelWithDeflection(1299.98)},
                      // 999.98 + 0.07 lists ELEV+DL as 000.0500 against 999.9800.
                      ValueCase{"DeflectionAcross1000", LevelWithDeflection(999.98)},
                      ValueCase{"DecreasingStationGivesTheMirroredProblem", Decreasing()},
                      ValueCase{"GirderLengthsWithTheirSigns", LengthsThroughZero()},
                      ValueCase{"NoDeadLoadGivesZeroDeflections", WithoutDeadLoad()},
                      ValueCase{"MetricListingInFeet", MetricTwoSpansOneSplice(),
                                quillon::engine::EngineVariant::Metric},
                      ValueCase{"MetricElevationsKeepTheDigitsOfTheirFeet",
                                MetricElevationsAbove1000Feet(),
                                quillon::engine::EngineVariant::Metric},
                      ValueCase{"MetricSpansAddUpToTheLastSpliceLocation", MetricThirtyTwoSpans(),
                                quillon::engine::EngineVariant::Metric},
                      ValueCase{"MetricDeflectionAcross1000Metres",
                                MetricDeflectionAcross1000Metres(),
                                quillon::engine::EngineVariant::Metric}),
    [](const ::testing::TestParamInfo<ValueCase>& testInfo) { return testInfo.param.name; });

// One 100-ft span with a splice at 40 ft gives card 2 "1 span, 3 splice points" (0, 40, 100). The
// splice elevations 500.0, 504.0 and 510.0 are written with four implied decimals as 5000000,
// 5040000 and 5100000.
TEST_F(ToCamberRunTest, WritesTheLinesOfAProblemColumnByColumn) {
    qt::GirderSpec spec;
    spec.spans = {100.0};
    spec.splices = {40.0};
    spec.elevation = [](double d) { return 1500.0 + 0.1 * d; };
    spec.deflection = [](double d) { return std::optional<double>(d * (100.0 - d) * 1e-4); };
    ASSERT_EQ(RunListing(BridgeListing("GIRDER G1", spec)), 1);
    const std::vector<std::string> lines = qt::Lines(Read("bridge.CMB"));
    // Hand-worked: elevations 1500.0 + 0.1 d keep 500.0 + 0.1 d; splice at
    // 40 ft; the deflection d (100 - d) / 10000 is 0.09 at 10 ft, 0.25 at 50.
    const std::vector<std::string> expected = {
        " 1GIRDER NO. 1  -  GIRDER G1",
        "    1    3",
        "500000050400005100000",
        "   0000  40000 100000",
        "1000000",
        "50000005010000502000050300005040000505000050600005070000508000050900005100000",
        "   0000    900   1600   2100   2400   2500   2400   2100   1600    900   0000",
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // Every line is 80 characters: 77 columns of values and a three-column line number
        // counting from 1.
        EXPECT_EQ(lines[i].size(), 80u);
        EXPECT_EQ(lines[i].substr(0, 77), quillon::fixedform::PadRight(expected[i], 77)) << i;
        EXPECT_EQ(lines[i].substr(77),
                  quillon::fixedform::FormatI(static_cast<long long>(i) + 1, 3));
    }
}

// A metric listing says so once, on the console and in the log, with the
// foot it is converted by; an English listing says nothing.
TEST_F(ToCamberRunTest, SaysInOneLineThatAMetricListingIsWrittenInFeet) {
    const std::string said = "Bridge file " + Path("bridge.lis") +
                             " is a metric listing: its elevations, lengths and deflections are "
                             "written in feet (1 ft = 0.3048006096012192 m)\n";
    ASSERT_EQ(RunListing(BridgeListing({{"GIRDER G1", qt::GirderRows(MetricTwoSpansOneSplice())}},
                                       quillon::engine::EngineVariant::Metric)),
              1);
    // The console holds exactly one line, and the log holds the same line.
    EXPECT_EQ(out_.str(), said);
    EXPECT_NE(Log().find(said), std::string::npos) << Log();
    // The English run after it prints nothing. The log must no longer mention "metric", so each
    // run's log holds only that run.
    ASSERT_EQ(RunListing(BridgeListing("GIRDER G1", qt::GirderSpec{})), 1);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(Log().find("metric"), std::string::npos) << Log();
}

// 304.7 m is 999.67 ft and 304.9 m 1000.33 ft: the thousands digit of the
// feet changes along the girder though that of the metres does not.
TEST_F(ToCamberRunTest, RefusesMetricElevationsWhoseFeetCrossAThousand) {
    qt::GirderSpec spec = MetricTwoSpansOneSplice();
    spec.elevation = [](double d) { return 304.7 + 0.2 * d / 64.008; };
    // An older camber input is written first, so the test can show that the refusal leaves it
    // unchanged.
    Write("bridge.CMB", "an older camber input\n");
    EXPECT_EQ(RunListing(BridgeListing({{"GIRDER G1", qt::GirderRows(spec)}},
                                       quillon::engine::EngineVariant::Metric)),
              -1);
    EXPECT_NE(out_.str().find("elevations spanning  000 - 1000"), std::string::npos) << out_.str();
    EXPECT_EQ(Read("bridge.CMB"), "an older camber input\n");
}

// ---------------------------------------------------------------- refusals

struct RefusalCase {
    std::string name;
    std::function<std::string()> listing;
    std::string message;
};

class ToCamberRefusal : public ToCamberRunTest,
                        public ::testing::WithParamInterface<RefusalCase> {};

// Each refusal returns -1, prints its message alone on the console, logs it, and leaves the older
// bridge.CMB as it was.
TEST_P(ToCamberRefusal, EndsTheRunAndKeepsTheOlderCamberInput) {
    const RefusalCase& c = GetParam();
    Write("bridge.CMB", "an older camber input\n");
    EXPECT_EQ(RunListing(c.listing()), -1);
    EXPECT_EQ(out_.str(), c.message + "\n");
    EXPECT_NE(Log().find(c.message + "\n"), std::string::npos);
    EXPECT_EQ(Read("bridge.CMB"), "an older camber input\n");
}

// The default spec with one change applied; its rows are then built from it.
std::vector<qt::PointRow> Rows(const std::function<void(qt::GirderSpec&)>& change) {
    qt::GirderSpec spec;  // 90 and 120 ft, tenth points from 23+50
    change(spec);
    return qt::GirderRows(spec);
}

// The listing of one girder of these rows.
std::function<std::string()> Listed(std::function<std::vector<qt::PointRow>()> rows) {
    return [rows] { return BridgeListing({{"GIRDER G1 EXT LEFT", rows()}}); };
}

// The listing of tests/two-spans-splice.lis, then pages the walk refuses.
std::string FollowedBy(const std::function<void(qt::ListingFixture&)>& pages) {
    qt::ListingFixture listing;
    listing.LongitudinalTable("GIRDER G1 EXT LEFT", qt::GirderRows(tc::testing::TwoSpansSplice()));
    pages(listing);
    return listing.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Listings, ToCamberRefusal,
    ::testing::Values(
        RefusalCase{"ElevationsAcross5000", Listed([] {
                        return Rows([](qt::GirderSpec& s) {
                            // From 4999.9, rising 0.001 per foot, the elevation passes 5000 at 100
                            // ft, inside the 210-ft girder.
                            s.elevation = [](double d) { return 4999.9 + 0.001 * d; };
                        });
                    }),
                    "Girder 1 'GIRDER G1 EXT LEFT': Found elevations spanning 4000 - 5000, "
                    "aborting process"},
        RefusalCase{"NoNinthPoint",
                    Listed([] { return Rows([](qt::GirderSpec& s) { s.pointsPerSpan = 9; }); }),
                    "Girder 1 'GIRDER G1 EXT LEFT' has no tenth or twentieth points (no point "
                    "labelled -9 or -19), aborting process"},
        RefusalCase{"ExtraXPointRow", Listed([] {
                        // An X-0 row copied from the first row goes in after it, giving 22 point
                        // rows instead of 21.
                        std::vector<qt::PointRow> rows = Rows([](qt::GirderSpec&) {});
                        qt::PointRow x = rows[0];
                        x.name = qt::PointLabel('X', 0);
                        rows.insert(rows.begin() + 1, x);
                        return rows;
                    }),
                    "Girder 1 'GIRDER G1 EXT LEFT' has 22 point rows where 2 spans of tenth "
                    "points have 21, aborting process"},
        RefusalCase{"ThirtyThreeSpans", Listed([] {
                        // Thirty-three spans of 20 ft, one more than the 32 the message allows.
                        return Rows([](qt::GirderSpec& s) { s.spans.assign(33, 20.0); });
                    }),
                    "Girder 1 'GIRDER G1 EXT LEFT' has 33 spans; 1 to 32 can be written, "
                    "aborting process"},
        RefusalCase{"SpanOf1000Feet",
                    Listed([] { return Rows([](qt::GirderSpec& s) { s.spans = {1000.0}; }); }),
                    "Girder 1 'GIRDER G1 EXT LEFT' has span 1 of 1000.0000, which does not fit 7 "
                    "columns, aborting process"},
        RefusalCase{"OneBlankElevationWithDeadLoad", Listed([] {
                        return Rows([](qt::GirderSpec& s) {
                            // The deflection is blank only at 45 ft, the middle of the 90-ft first
                            // span: point F-5, at station 23+50 + 45 = 23+95.
                            s.deflection = [](double d) {
                                return d == 45.0 ? std::optional<double>() : 0.01;
                            };
                        });
                    }),
                    "Girder 1 'GIRDER G1 EXT LEFT' has a blank ELEV+DL at F-5 at 23+95.0000 "
                    "where other points have one, aborting process"},
        RefusalCase{"BlankElevation", Listed([] {
                        // F-3 lies 27 ft on, at station 23+50 + 27 = 23+77. Both its elevation and
                        // its ELEV+DL are cleared.
                        std::vector<qt::PointRow> rows = Rows([](qt::GirderSpec&) {});
                        rows[3].elevation.reset();  // F-3, 27 ft from the abutment
                        rows[3].elevationWithDeadLoad.reset();
                        return rows;
                    }),
                    "Girder 1 'GIRDER G1 EXT LEFT' has a blank ELEVATION at F-3 at 23+77.0000, "
                    "aborting process"},
        // The walk's refusals end the run as well.
        RefusalCase{"SecondLineSet", tc::testing::SecondLineSetListing,
                    "Found a second line set on page 3; only one line set can be read, aborting "
                    "process"},
        RefusalCase{"SecondProblemOfTheStructure",
                    [] {
                        // Pages numbered as sections 2 and 3 follow under the same structure id,
                        // with a bent-line table and a second girder table.
                        return FollowedBy([](qt::ListingFixture& l) {
                            l.TextPage({"", " ROADWAY APPROACHES"});
                            l.SetSectionNumber(2);
                            l.TextPage({"", " HORIZONTAL ALIGNMENT"});
                            l.SetSectionNumber(3);
                            l.BentLineTable({"CL ABUT 1", "CL ABUT 2"});
                            l.LongitudinalTable("GIRDER G1", qt::GirderRows({}));
                        });
                    },
                    "Current structure is 'BR 47-0317', found = 'STRUCTURE ID:  BR 47-0317     "
                    "(3), aborting process'"},
        RefusalCase{"AnotherStructure",
                    [] {
                        // The pages that follow carry another structure id, "BR 99-0001".
                        return FollowedBy([](qt::ListingFixture& l) {
                            l.TextPage({"", " ROADWAY APPROACHES"});
                            l.SetStructureId("BR 99-0001");
                            l.TextPage({"", " HORIZONTAL ALIGNMENT"});
                            l.BentLineTable({"CL ABUT 1", "CL ABUT 2"});
                            l.LongitudinalTable("GIRDER G1", qt::GirderRows({}));
                        });
                    },
                    "Current structure is 'BR 47-0317', found = 'STRUCTURE ID:  BR 99-0001, "
                    "aborting process'"},
        RefusalCase{"PageCutShort",
                    [] {
                        std::string text = FollowedBy([](qt::ListingFixture& l) {
                            l.LongitudinalTable("GIRDER G2", qt::GirderRows({}));
                        });
                        // Keeps the text up to and including the line of the last "STRUCTURE ID:"
                        // heading, so the final page stops right after its heading.
                        size_t heading = text.rfind("STRUCTURE ID:");
                        return text.substr(0, text.find('\n', heading) + 1);
                    },
                    "Unexpected end of file found at skipRec(), aborting process."}),
    [](const ::testing::TestParamInfo<RefusalCase>& testInfo) { return testInfo.param.name; });

// ---------------------------------------------------------------- selection

struct SelectionCase {
    // One selection case: the test name, the girder list given as the second argument, the girder
    // numbers expected in bridge.CMB, and the console message.
    std::string name;
    std::string list;
    std::vector<int> girders;  // the problems written, in order
    std::string message;       // on the console, empty for none
};

class ToCamberSelection : public ToCamberRunTest,
                          public ::testing::WithParamInterface<SelectionCase> {};

// Girder n has one span of 10n ft, so each problem's span length identifies its girder. Characters
// 11-12 of the description, right after "GIRDER NO. ", hold its number.
TEST_P(ToCamberSelection, WritesTheSelectedGirdersInOrder) {
    const SelectionCase& c = GetParam();
    std::vector<tc::testing::NamedRows> girders;
    for (int n = 1; n <= 5; ++n) {
        qt::GirderSpec spec;
        spec.spans = {10.0 * n};
        girders.push_back({"GIRDER G" + std::to_string(n), qt::GirderRows(spec)});
    }
    // Every selection case returns 1 and leaves a bridge.CMB, which is empty when nothing was
    // selected.
    EXPECT_EQ(RunListing(BridgeListing(girders), c.list), 1);
    EXPECT_EQ(out_.str(), c.message.empty() ? "" : c.message + "\n");
    ASSERT_TRUE(Exists("bridge.CMB"));
    std::vector<int> written;
    for (const auto& problem : ReadCamberInput(Read("bridge.CMB"))) {
        written.push_back(std::stoi(problem.description.substr(11, 2)));
        // Girder n is the one of n x 10 ft.
        EXPECT_EQ(problem.spanLengths[0], 10.0f * static_cast<float>(written.back()));
    }
    EXPECT_EQ(written, c.girders);
}

// Problems come out in listing order whatever the order of the list. A leading "-3" means 1 to 3,
// and a reversed range stops the list after what it selected before. An out-of-range or illegal
// entry writes no problem at all.
INSTANTIATE_TEST_SUITE_P(
    Lists, ToCamberSelection,
    ::testing::Values(
        SelectionCase{"TwoGirders", "2,4", {2, 4}, ""},
        SelectionCase{"InOrderOfTheListing", "4 2", {2, 4}, ""},
        SelectionCase{"RangeFromOne", "-3", {1, 2, 3}, ""},
        SelectionCase{"RangeWithBlanks", "1 - 3", {1, 2, 3}, ""},
        SelectionCase{"TwoRanges", "1-2,4-5", {1, 2, 4, 5}, ""},
        // "5" is selected before the range 5 to 3 stops the list.
        SelectionCase{
            "ReversedRange", "5-3", {5}, "Cannot process range selection in reverse order"},
        SelectionCase{"GirderZero", "1,0", {}, "Select girder numbers between 1 and 5"},
        SelectionCase{"Letter", "a", {}, "Illegal character 'a' found, re-enter."},
        SelectionCase{"Empty", "", {}, "Please enter something."},
        // Separators alone hold no girder number: as empty as no list.
        SelectionCase{"CommaAlone", ",", {}, "Please enter something."},
        SelectionCase{"TwoCommas", ",,", {}, "Please enter something."},
        SelectionCase{"CommaBetweenBlanks", " , ", {}, "Please enter something."},
        SelectionCase{"SeparatorsAroundANumber", ", 3,", {3}, ""},
        SelectionCase{"AboveTheGirderCount", "2,6", {}, "Select girder numbers between 1 and 5"}),
    [](const ::testing::TestParamInfo<SelectionCase>& testInfo) { return testInfo.param.name; });

// ---------------------------------------------------------------- the run

TEST_F(ToCamberRunTest, LogsTheRunAfterItsHeader) {
    // The log starts with an 80-dash header holding the fixed time, user and PATH, and then names
    // the listing being processed.
    ASSERT_EQ(RunListing(BridgeListing("GIRDER G1", qt::GirderSpec{}), "1"), 1);
    EXPECT_EQ(Log(), std::string(80, '-') + "\n" +
                         "Quillon to Camber data transfer v 1.00 \n"
                         "TIME: Sat Mar 14 09:30:00 2026\n\n"
                         "USER: kral\n"
                         "PATH: /usr/bin:/bin\n" +
                         std::string(80, '-') + "\n\n" +
                         "Processing load for bridge file: " + Path("bridge.lis") + "\n");
}

TEST_F(ToCamberRunTest, EndsWhenTheListingHasNoGirderOrWebTable) {
    qt::ListingFixture listing;
    // The only longitudinal table is a layout line, which is neither a girder nor a web table.
    listing.BentLineTable({"CL ABUT 1", "CL ABUT 2"});
    listing.LongitudinalTable("LAYOUT LINE", qt::GirderRows({}));
    EXPECT_EQ(RunListing(listing.Text()), -1);
    EXPECT_EQ(out_.str(), "No Girders or Webs found to process in file, ABORTING PROCESS\n");
    // The whole listing was read: two pages of 6 heading records, 8 + 2
    // lines of the bent-line table and 5 + 21 of the layout line.
    EXPECT_NE(Log().find("Unexpected EOF found at seekStructure() cnt = 48, loadBridgeFile().\n"),
              std::string::npos);
}

// The listings the program tests (CTest) run are the ones made here.
TEST(FixtureListings, AreTheListingsTheTestsMake) {
    // The listing files are read relative to the working folder and must match the text the
    // helpers generate.
    EXPECT_EQ(qc::testing::ReadFile("two-spans-splice.lis"), tc::testing::TwoSpansSpliceListing());
    EXPECT_EQ(qc::testing::ReadFile("second-line-set.lis"), tc::testing::SecondLineSetListing());
}

TEST_F(ToCamberRunTest, ChecksTheArguments) {
    // Three arguments are too many. One argument prints usage to stderr, and no arguments at all
    // must print something there too.
    EXPECT_EQ(Run({"a.lis", "1", "2"}), -1);
    EXPECT_EQ(err_.str(), "Too many arguments, aborting.\n");
    EXPECT_EQ(Run({"a.lis"}), -1);
    EXPECT_EQ(err_.str().rfind("Usage: Ql2Cmb listing[.LIS] \"girder list\"", 0), 0u);
    EXPECT_EQ(Run({}), -1);
    EXPECT_FALSE(err_.str().empty());
}

TEST_F(ToCamberRunTest, ReadsAListingWithCarriageReturnsAsTheSame) {
    const std::string listing = tc::testing::TwoSpansSpliceListing();
    ASSERT_EQ(RunListing(listing), 1);
    const std::string expected = Read("bridge.CMB");
    std::string crlf;
    // Every "\n" becomes "\r\n"; the camber input written must not change.
    for (char c : listing) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_EQ(RunListing(crlf), 1);
    EXPECT_EQ(Read("bridge.CMB"), expected);
}

TEST_F(ToCamberRunTest, ReadsAListingNamedWithoutExtensionAsLis) {
    // The argument "bridge" has no dot in its file name, so bridge.LIS is read and bridge.CMB is
    // written.
    Write("bridge.LIS", BridgeListing("GIRDER G1", qt::GirderSpec{}));
    EXPECT_EQ(Run({Path("bridge"), "1"}), 1);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(ReadCamberInput(Read("bridge.CMB")).size(), 1u);
}

TEST_F(ToCamberRunTest, WarnsOfAnotherExtensionAndGoesOn) {
    // A .txt listing warns on the console but is still converted, and the run returns 1.
    Write("bridge.txt", BridgeListing("GIRDER G1", qt::GirderSpec{}));
    EXPECT_EQ(Run({Path("bridge.txt"), "1"}), 1);
    EXPECT_EQ(out_.str(), "Input file name extension is not valid\n");
    EXPECT_TRUE(Exists("bridge.CMB"));
}

TEST_F(ToCamberRunTest, EndsWhenTheListingCannotBeOpened) {
    // No bridge.lis exists: the error goes to stderr naming the path, and the older bridge.CMB
    // stays.
    Write("bridge.CMB", "older\n");
    EXPECT_EQ(Run({Path("bridge.lis"), "1"}), -1);
    EXPECT_EQ(err_.str(),
              "Qlvr->Cmbr-E-Error opening " + Path("bridge.lis") + ".  Aborting process\n");
    EXPECT_EQ(Read("bridge.CMB"), "older\n");
    // An empty name is reported on the console, not on stderr.
    EXPECT_EQ(Run({"", "1"}), -1);
    EXPECT_EQ(out_.str(), "Quillon file name must be entered\n");
}

// Read-only for everyone, root too: refused, and never removed.
TEST_F(ToCamberRunTest, AReadOnlyCamberInputIsRefusedAndKept) {
    Write("bridge.CMB", "a read-only camber input\n");
    // Read permission only, for owner, group and others; the run returns -1 and reports
    // "(Permission denied)".
    fs::permissions(folder_ / "bridge.CMB",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(RunListing(BridgeListing("GIRDER G1", qt::GirderSpec{})), -1);
    EXPECT_NE(err_.str().find("(Permission denied)"), std::string::npos) << err_.str();
    EXPECT_EQ(Read("bridge.CMB"), "a read-only camber input\n");
}

TEST_F(ToCamberRunTest, LeavesAListingNamedAsTheCamberInputAlone) {
    const std::string listing = BridgeListing("GIRDER G1", qt::GirderSpec{});
    Write("bridge.CMB", listing);
    // The listing and the camber input have the same name here, so the run refuses and the file
    // keeps the listing's text.
    EXPECT_EQ(Run({Path("bridge.CMB"), "1"}), -1);
    EXPECT_EQ(Read("bridge.CMB"), listing);
    EXPECT_NE(err_.str().find("is also the camber input file"), std::string::npos);
}

TEST_F(ToCamberRunTest, EndsWhenTheLogCannotBeOpened) {
    // With a folder in the log's place, the run stops before writing any camber input.
    fs::create_directory(folder_ / "Qlvr2Cmbr.ELF");  // a folder where the log belongs
    EXPECT_EQ(RunListing(BridgeListing("GIRDER G1", qt::GirderSpec{})), -1);
    EXPECT_EQ(err_.str(), "Qlvr->Cmbr-E-Error opening log file.  Aborting process\n");
    EXPECT_FALSE(Exists("bridge.CMB"));
}

}  // namespace
