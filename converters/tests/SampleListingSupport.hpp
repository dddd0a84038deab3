// What the tests of the sample listing's readers share: the sample bridge
// listed by each engine build in-process into a fresh folder, and QlPrCo,
// QlStFi and Ql2Cmb run on listings there in-process.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "converters/common/tests/TempFolder.hpp"
#include "converters/projcoord/PrCoRun.hpp"
#include "converters/stick/StickRun.hpp"
#include "converters/tocamber/ToCamberRun.hpp"
#include "engine/problem/EngineMain.hpp"
#include "environment/Environment.hpp"

namespace quillon::converters::sampletests {

namespace fs = std::filesystem;
namespace qc = quillon::converters;
using quillon::engine::EngineVariant;

inline const quillon::FixedEnvironment kEnvironment({2026, 5, 4, 9, 30, 0}, "tester", "/usr/bin");

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Columns `first` to `first + width - 1` of a line, blanks where it is shorter.
inline std::string Columns(const std::string& line, size_t first, size_t width) {
    std::string text = line.size() >= first ? line.substr(first - 1, width) : "";
    text.resize(width, ' ');
    return text;
}

inline std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "F-4 at 23+89.4772": a row's point name (columns 2-11) and station (15-27).
inline std::string Place(const std::string& row) {
    return Trimmed(Columns(row, 2, 10)) + " at " + Trimmed(Columns(row, 15, 13));
}

// The name of the girder table that holds row `row`: its title left-trimmed,
// cut to 32 characters and right-trimmed, as the readers name it.
inline std::string TableName(const std::vector<std::string>& lines, size_t row) {
    while (row > 0 && lines[row].rfind("        GIRDER ", 0) != 0) --row;
    return Trimmed(Trimmed(lines[row]).substr(0, 32));
}

class SampleListing : public ::testing::TestWithParam<EngineVariant> {
protected:
    std::string Path(const std::string& name) const { return (folder_.path() / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        return qc::testing::ReadFile(folder_.path() / name);
    }
    bool Exists(const std::string& name) const { return fs::exists(Path(name)); }

    // The engine's listing of `deck`, its lines (`status`: the engine's exit
    // status, 0 for a clean run).
    std::vector<std::string> Listing(const std::string& deck, int status = 0) {
        Write("deck.dat", deck);
        std::ostringstream console, errors;
        EXPECT_EQ(quillon::engine::RunEngine({Path("deck.dat"), Path("engine.lis")}, GetParam(),
                                             kEnvironment, console, errors),
                  status)
            << console.str() << errors.str();
        return Lines(Read("engine.lis"));
    }
    std::vector<std::string> SampleListingLines() {
        return Listing(qc::testing::ReadFile(QUILLON_SAMPLE_DECK));
    }

    int PrCo(const std::string& listing, const std::vector<std::string>& offsetsAndBearing) {
        std::vector<std::string> args = {Path(listing), Path("bridge.pcf")};
        args.insert(args.end(), offsetsAndBearing.begin(), offsetsAndBearing.end());
        return qc::projcoord::RunPrCo(args, kEnvironment, {out_, err_});
    }
    int StFi(const std::string& listing, const std::string& mask) {
        return qc::stick::RunStFi({Path(listing), mask}, kEnvironment, {out_, err_},
                                  folder_.path());
    }
    int ToCamber(const std::string& listing, const std::string& girders) {
        return qc::tocamber::RunToCamber({Path(listing), girders}, kEnvironment, {out_, err_},
                                         folder_.path());
    }
    // What Ql2Cmb said of `listing`, less the line that a metric listing is
    // written in feet, which it says of every QlMetr listing first.
    std::string SaidOf(const std::string& listing) const {
        const std::string said = out_.str();
        const std::string notice = "Bridge file " + Path(listing) + " is a metric listing";
        if (GetParam() != EngineVariant::Metric || said.rfind(notice, 0) != 0) return said;
        return said.substr(said.find('\n') + 1);
    }

    qc::testing::TempFolder folder_;
    std::ostringstream out_, err_;
};

inline std::string BuildName(const ::testing::TestParamInfo<EngineVariant>& info) {
    return info.param == EngineVariant::English ? "QlEngl" : "QlMetr";
}

}  // namespace quillon::converters::sampletests
