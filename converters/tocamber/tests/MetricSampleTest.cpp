// The chain the editor runs for a metric deck, on the metric sample bridge:
// QlM2e, then QlMetr, then Ql2Cmb on the metric listing. Its camber input
// must be the one Ql2Cmb makes from QlEngl's listing of the same deck in
// feet, within the rounding of the metric listing's digits.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "converters/common/tests/TempFolder.hpp"
#include "converters/m2e/M2eRun.hpp"
#include "converters/tocamber/ToCamberRun.hpp"
#include "converters/tocamber/tests/ToCamberTestSupport.hpp"
#include "engine/problem/EngineMain.hpp"
#include "fixedform/FieldReader.hpp"
#include "fixedform/TextLines.hpp"
#include "testsupport/CaseName.hpp"

namespace qc = quillon::converters;
namespace ff = quillon::fixedform;
namespace fs = std::filesystem;

namespace {

// Feet in a metre by the definition of the US survey foot (1200/3937 m).
using quillon::converters::tocamber::testing::kFeetPerMetre;
// A value of the metric listing is within half its last digit (0.0001 m) of
// the length it stands for.
constexpr double kMetricHalfDigit = 0.00005 * kFeetPerMetre;  // feet
// A value of the English listing is within half of 0.0001 ft, and so is a
// value of the metric listing once Ql2Cmb has given its feet four decimals.
constexpr double kEnglishHalfDigit = 0.00005;
constexpr double kFeetRounding = 0.00005;

// The lists of a camber problem, each with the most a value made from the
// metric listing may differ from the one made from the English listing, in
// units of the list's last decimal. Each side is within half a digit of its
// listing per listed value it is made from, the metric side's feet are
// rounded to four decimals once per listed value, and each side's own
// rounding to the list's decimals adds half a unit.
enum class List { Elevation, SpliceLocation, SpanLength, Deflection };

long long Tolerance(List list) {
    // Elevations are one listed value; the others the difference of two.
    const double listed = list == List::Elevation ? 1.0 : 2.0;
    const double unit = list == List::SpliceLocation ? 0.001 : 0.0001;
    const double feet = listed * (kMetricHalfDigit + kEnglishHalfDigit + kFeetRounding) + unit;
    return static_cast<long long>(feet / unit);
}

const char* ListName(List list) {
    switch (list) {
        case List::Elevation:
            return "elevation";
        case List::SpliceLocation:
            return "splice location";
        case List::SpanLength:
            return "span length";
        case List::Deflection:
            return "deflection";
    }
    return "";
}

// The lines of a camber input, each value line with the list it belongs to
// (none for the two cards of a problem).
struct CamberLine {
    std::string text;
    std::optional<List> list;
};

std::vector<CamberLine> CamberLines(const std::string& text) {
    const std::vector<std::string> lines = ff::SplitTextLines(text);
    std::vector<CamberLine> out;
    size_t i = 0;
    auto take = [&](size_t count, std::optional<List> list) {
        for (size_t k = 0; k < count && i < lines.size(); ++k) out.push_back({lines[i++], list});
    };
    auto linesOf = [](int values) { return static_cast<size_t>((values + 10) / 11); };
    while (i < lines.size()) {
        const bool twentieth = ff::Columns(lines[i], 2, 1) == "2";
        take(1, std::nullopt);
        if (i >= lines.size()) break;
        const int spans = std::stoi(ff::Columns(lines[i], 1, 5));
        const int splicePoints = std::stoi(ff::Columns(lines[i], 6, 5));
        take(1, std::nullopt);
        take(linesOf(splicePoints), List::Elevation);
        take(linesOf(splicePoints), List::SpliceLocation);
        take(linesOf(spans), List::SpanLength);
        const size_t spanLines = static_cast<size_t>(spans) * (twentieth ? 2 : 1);
        take(spanLines, List::Elevation);
        take(spanLines, List::Deflection);
    }
    return out;
}

// The metric sample bridge with the girder and bent names Ql2Cmb looks for,
// as the sed command of the report that found the fault gave it.
std::string NamedForTheCamberRun(const std::string& deck) {
    std::string out;
    for (const std::string& line : ff::SplitTextLines(deck)) {
        std::string card = line;
        if (card.starts_with("05"))
            card = std::regex_replace(card, std::regex("G([123])       "), "GIRDER G$1",
                                      std::regex_constants::format_first_only);
        if (card.starts_with("06"))
            card = std::regex_replace(card, std::regex("(ABUT|PIER) ([12])$"), "CL $1 $2",
                                      std::regex_constants::format_first_only);
        out += card + "\n";
    }
    return out;
}

// The same with its dead load on every span: the bent lines carry the codes
// 1 to 3 and the 07 card of span 1 is repeated for spans 2 and 3, so that
// every girder has ELEV+DL at every point.
std::string WithDeadLoadOnEverySpan(const std::string& deck) {
    std::string out;
    for (const std::string& line : ff::SplitTextLines(NamedForTheCamberRun(deck))) {
        std::string card = line;
        if (card.starts_with("06") && card.size() == 37) {
            if (card.ends_with("CL ABUT 1")) card += "      1";
            if (card.ends_with("CL PIER 1")) card += "      2";
            if (card.ends_with("CL PIER 2")) card += "      3";
        }
        out += card + "\n";
        if (card.starts_with("07A1"))
            for (const char* next : {"07A2", "07A3"}) out += next + card.substr(4) + "\n";
    }
    return out;
}

struct DeckCase {
    const char* name;
    std::string (*deck)(const std::string& sample);
    bool deadLoad;  // its girders have deflections
};

class MetricSample : public ::testing::TestWithParam<DeckCase> {
protected:
    std::string Path(const std::string& name) const { return (temp_.path() / name).string(); }

    qc::testing::TempFolder temp_;
    quillon::FixedEnvironment env_{{2026, 3, 14, 9, 30, 0}, "kral", "/usr/bin"};
    std::ostringstream out_, err_;
};

TEST_P(MetricSample, GivesTheCamberInputOfTheEnglishListingInFeet) {
    const std::string sample = qc::testing::ReadFile("../../m2e/tests/bridge-metric.dat");
    ASSERT_FALSE(sample.empty());
    std::ofstream(Path("metric.dat"), std::ios::binary) << GetParam().deck(sample);
    const qc::ConverterConsole console{out_, err_};
    ASSERT_EQ(qc::m2e::RunM2e({Path("metric.dat")}, env_, console, temp_.path()), 0);
    namespace engine = quillon::engine;
    for (auto [variant, listing] : {std::pair{engine::EngineVariant::Metric, "metric.lis"},
                                    std::pair{engine::EngineVariant::English, "english.lis"}})
        ASSERT_EQ(engine::RunEngine({Path("metric.BIP"), Path(listing)}, variant, env_, out_, err_),
                  engine::kExitNormal)
            << listing;
    out_.str("");
    ASSERT_EQ(qc::tocamber::RunToCamber({Path("metric.lis"), "1-3"}, env_, console, temp_.path()),
              1)
        << out_.str() << err_.str();
    EXPECT_EQ(out_.str(), "Bridge file " + Path("metric.lis") +
                              " is a metric listing: its elevations, lengths and deflections are "
                              "written in feet (1 ft = 0.3048006096012192 m)\n");
    ASSERT_EQ(qc::tocamber::RunToCamber({Path("english.lis"), "1-3"}, env_, console, temp_.path()),
              1)
        << out_.str() << err_.str();

    const std::vector<CamberLine> metric = CamberLines(qc::testing::ReadFile(Path("metric.CMB")));
    const std::vector<CamberLine> english = CamberLines(qc::testing::ReadFile(Path("english.CMB")));
    ASSERT_EQ(metric.size(), english.size());
    ASSERT_EQ(metric.size(), 3u * 11u);  // three girders of three spans, one splice point each end
    bool deflected = false;
    for (size_t i = 0; i < metric.size(); ++i) {
        const std::string& m = metric[i].text;
        const std::string& e = english[i].text;
        // The cards and the line numbers are no lengths: the same text.
        EXPECT_EQ(m.substr(77), e.substr(77)) << "line " << i + 1;
        if (!english[i].list) {
            EXPECT_EQ(m, e) << "line " << i + 1;
            continue;
        }
        const List list = *english[i].list;
        for (int column = 1; column + 7 <= 78; column += 7) {
            const std::string mv = ff::Columns(m, column, 7), ev = ff::Columns(e, column, 7);
            if (ff::IsBlank(ev)) {
                EXPECT_TRUE(ff::IsBlank(mv)) << "line " << i + 1 << " column " << column;
                continue;
            }
            deflected = deflected || (list == List::Deflection && std::stoll(ev) != 0);
            EXPECT_LE(std::llabs(std::stoll(mv) - std::stoll(ev)), Tolerance(list))
                << ListName(list) << ", line " << i + 1 << " column " << column << ": metric " << mv
                << ", English " << ev;
        }
    }
    EXPECT_EQ(deflected, GetParam().deadLoad);
}

INSTANTIATE_TEST_SUITE_P(
    Decks, MetricSample,
    ::testing::Values(DeckCase{"AsTheReportNamedItsLines", NamedForTheCamberRun, false},
                      DeckCase{"WithDeadLoadOnEverySpan", WithDeadLoadOnEverySpan, true}),
    quillon::testsupport::CaseName());

}  // namespace
