// Listings the engine writes, damaged afterwards as people damage listings:
// a blank deleted in a row, blanks turned into tabs, a page heading lost, a
// page of another run glued in, a splice row written twice, the listing cut
// short. QlPrCo, QlStFi and Ql2Cmb (in-process) refuse what they cannot read
// whole, naming where, and read tabs as the blanks they stand for.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "converters/tests/SampleListingSupport.hpp"

using namespace quillon::converters::sampletests;

namespace {

constexpr size_t kTabStop = 8;
constexpr std::string_view kPageMarker = "State  of  Vandemor";

// What `unexpand` makes of a line (which holds no tab): every blank run that
// ends at a tab stop (every 8 columns) becomes a tab, when two blanks or more
// (all blanks: `unexpand -a`) or when it makes up all the columns since the
// last stop and begins the line (the leading blanks: `unexpand
// --first-only`).
enum class Unexpand { All, FirstOnly };

std::string Unexpanded(const std::string& line, Unexpand mode) {
    std::string out;
    size_t at = 0;
    for (; at + kTabStop <= line.size(); at += kTabStop) {
        const std::string piece = line.substr(at, kTabStop);
        const size_t lastKept = piece.find_last_not_of(' ');
        const size_t blanks = lastKept == std::string::npos ? kTabStop : kTabStop - 1 - lastKept;
        if (mode == Unexpand::FirstOnly && blanks < kTabStop) break;
        out += blanks >= 2 ? piece.substr(0, kTabStop - blanks) + "\t" : piece;
    }
    return out + line.substr(at);
}

std::string UnexpandedText(const std::string& text, Unexpand mode) {
    std::string out;
    for (const std::string& line : Lines(text)) out += Unexpanded(line, mode) + "\n";
    return out;
}

bool IsPageStart(const std::string& line) { return line.find(kPageMarker) != std::string::npos; }

bool HoldsStation(const std::string& line) {
    const std::string station = Trimmed(Columns(line, 15, 13));
    return station.find('+') != std::string::npos && station.find('.') != std::string::npos;
}

// The line of the title of a girder table (its first page), by the start of
// its name ("GIRDER G2").
size_t TitleLine(const std::vector<std::string>& lines, const std::string& name) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("        " + name, 0) == 0 && Columns(lines[i], 31, 6) != "(CONT)")
            return i;
    ADD_FAILURE() << "no table " << name;
    return 0;
}

// The first line of the page that holds line `line`, and of the page after.
size_t PageStartOf(const std::vector<std::string>& lines, size_t line) {
    while (line > 0 && !IsPageStart(lines[line])) --line;
    return line;
}
size_t NextPageStart(const std::vector<std::string>& lines, size_t line) {
    for (++line; line < lines.size() && !IsPageStart(lines[line]);) ++line;
    return line;
}

// A longitudinal table: its title line, its header line and its last row.
struct TableLines {
    std::string name;
    size_t title = 0, header = 0, lastRow = 0;
};

// Every girder table (every longitudinal table) of a listing, over its
// continuation pages.
std::vector<TableLines> GirderTables(const std::vector<std::string>& lines) {
    std::vector<TableLines> tables;
    bool open = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (IsPageStart(lines[i])) {
            const std::string title = i + 7 < lines.size() ? lines[i + 7] : "";
            const bool girder = Columns(title, 119, 15) == " FINISHED GRADE" &&
                                Columns(title, 9, 20).find("HORIZONT") == std::string::npos;
            if (girder && Columns(title, 31, 6) != "(CONT)") {
                tables.push_back({Trimmed(Trimmed(title).substr(0, 32)), i + 7, i + 9, 0});
                open = true;
            } else if (!girder) {
                open = false;
            }
        } else if (open && i > tables.back().header && HoldsStation(lines[i])) {
            tables.back().lastRow = i;
        }
    }
    return tables;
}

// The bench deck of `bench/make-bench-deck.sh`.
std::string BenchDeck(const std::string& arguments) {
    const std::string command =
        "sh '" + std::string(QUILLON_SOURCE_DIR) + "/bench/make-bench-deck.sh' " + arguments;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string deck;
    if (!pipe) return deck;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) deck.append(buffer, n);
    return deck;
}

// The sample deck without its dead load (no 07 card, no dead-load letters).
std::string WithoutDeadLoad(const std::vector<std::string>& sample) {
    std::string deck;
    for (std::string card : sample) {
        if (card.rfind("07", 0) == 0) continue;
        // A dead-load letter after six blanks at the end of an 06 card.
        const size_t size = card.size();
        if (card.rfind("06", 0) == 0 && size > 7 && card.compare(size - 7, 6, "      ") == 0 &&
            std::string_view("ABC").find(card.back()) != std::string_view::npos)
            card.resize(size - 7);
        deck += card + "\n";
    }
    return deck;
}

// The sample deck with other bent lines: splices and two more piers.
std::string WithOtherBentLines(const std::vector<std::string>& sample) {
    std::vector<std::string> cards;
    for (const std::string& card : sample) {
        if (card.rfind("07", 0) == 0) continue;
        if (card.rfind("06  9000000R", 0) == 0) cards.push_back("06  4500000R        0       SP 1");
        if (card.rfind("06 21000000R", 0) == 0) {
            cards.push_back("06 12000000R        0       SP 2");
            cards.push_back("06 15000000R        0 10    CL PIER 3X");
            cards.push_back("06 18000000R        0       SP 3");
        }
        if (card.rfind("06 30000000R", 0) == 0) {
            cards.push_back("06 23250000R        0       SP 4");
            cards.push_back("06 25500000R        0 10    CL PIER 4X");
            cards.push_back("06 33000000R        0       CL ABUT 4");
            continue;
        }
        cards.push_back(card);
    }
    return WithoutDeadLoad(cards);
}

class DamagedListing : public SampleListing {
protected:
    std::vector<std::string> Sample() { return Lines(qc::testing::ReadFile(QUILLON_SAMPLE_DECK)); }

    // Every file a converter writes of listing x.lis, its exit status and
    // what it said, for one run of each.
    std::string Conversions(const std::string& listing) {
        std::string all;
        const auto take = [&](const std::string& program, int status,
                              const std::vector<std::string>& files) {
            all += program + " " + std::to_string(status) + "\n" + out_.str() + err_.str();
            out_.str("");
            err_.str("");
            for (const std::string& file : files) {
                all += "--- " + file + "\n" + (Exists(file) ? Read(file) : "(none)\n");
                std::filesystem::remove(Path(file));
            }
        };
        Write("x.lis", listing);
        take("QlPrCo", PrCo("x.lis", {"13000000", "-1900000", "N", "12", "30", "15", "E"}),
             {"bridge.pcf"});
        take("QlStFi", StFi("x.lis", "28"), {"x.DQ", "x.DXF", "x.MOSS"});
        take("Ql2Cmb", ToCamber("x.lis", "1-9"), {"x.CMB"});
        return all;
    }
};

// ------------------------------------------------------------ QlPrCo rows

// One blank deleted in row F-4 of G1 (the issue's `awk` on line 194): X and
// Y are one column left of theirs.
TEST_P(DamagedListing, QlPrCoRefusesACoordinateRowWhoseColumnsMoved) {
    std::vector<std::string> lines = SampleListingLines();
    size_t row = TitleLine(lines, "GIRDER G1");
    while (Trimmed(Columns(lines[row], 2, 10)) != "F-4") ++row;
    const std::string place = Place(lines[row]);
    lines[row].erase(29, 1);
    Write("shifted.lis", Joined(lines));
    EXPECT_EQ(PrCo("shifted.lis", {"0", "0", "N", "0", "0", "0", "E"}), -1);
    EXPECT_NE(
        err_.str().find("line " + std::to_string(row + 1) +
                        " in a table with X and Y columns is no coordinate row (" + place + ")"),
        std::string::npos)
        << err_.str();
    EXPECT_FALSE(Exists("bridge.pcf"));
}

// Every row of the listing's coordinate tables deleted: nothing to project.
TEST_P(DamagedListing, QlPrCoRefusesAListingWithoutACoordinateRow) {
    std::vector<std::string> lines;
    bool inTable = false;
    for (const std::string& line : SampleListingLines()) {
        if (IsPageStart(line)) inTable = false;
        if (line.find(":      X          Y     :") != std::string::npos ||
            line.rfind(" BENT LINE        STATION", 0) == 0)
            inTable = true;
        if (!(inTable && HoldsStation(line))) lines.push_back(line);
    }
    Write("norows.lis", Joined(lines));
    EXPECT_EQ(PrCo("norows.lis", {"0", "0", "N", "0", "0", "0", "E"}), -1);
    EXPECT_NE(err_.str().find("PRCO-E-NoRows"), std::string::npos) << err_.str();
    EXPECT_FALSE(Exists("bridge.pcf"));
}

// QlPrCo writes its output as it reads the listing: a listing much longer
// than the output's buffer whose last coordinate row was damaged is refused
// when most of its output was written, and the older output stays as it was,
// with no file left beside it.
TEST_P(DamagedListing, QlPrCoRefusingALongListingAtItsEndKeepsTheOlderOutput) {
    std::vector<std::string> lines = Listing(BenchDeck("12 30 5"));
    size_t row = lines.size() - 1;
    while (row > 0 && !(HoldsStation(lines[row]) && Columns(lines[row], 79, 1) == ".")) --row;
    ASSERT_GT(Joined(lines).size(), 4u * 64 * 1024);
    ASSERT_GT(row, lines.size() / 2);
    lines[row].replace(78, 1, "x");
    Write("long.lis", Joined(lines));
    Write("bridge.pcf", "older output\n");
    EXPECT_EQ(PrCo("long.lis", {"0", "0", "N", "0", "0", "0", "E"}), -1);
    EXPECT_NE(err_.str().find("PRCO-E-Row listing '" + Path("long.lis") + "' line " +
                              std::to_string(row + 1)),
              std::string::npos)
        << err_.str();
    EXPECT_EQ(Read("bridge.pcf"), "older output\n");
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_.path()))
        ++files;
    EXPECT_EQ(files, 4u);  // deck.dat, engine.lis, long.lis, bridge.pcf
}

// A northing of 10 000 000 or more widens the block past its 25 columns: the
// captions above it move with it. Each caption after the block (BENT LNTH,
// SKEW, GIRDER LNTH, CRS-SLP) moves as far as the rows' columns, and
// NORTHING and EASTING stay as far from the ends of their numbers as in a
// block that is not widened.
TEST_P(DamagedListing, QlPrCoCaptionsStandOverTheirColumnsWhenTheBlockWidens) {
    const std::vector<std::string> lines = SampleListingLines();
    Write("bridge.lis", Joined(lines));
    const auto projected = [&](const std::string& northing) {
        EXPECT_EQ(PrCo("bridge.lis", {northing, "0", "N", "0", "0", "0", "E"}), 0) << err_.str();
        const std::string text = Read("bridge.pcf");
        return Lines(text.substr(text.find('\f') + 1));
    };
    const std::vector<std::string> narrow = projected("0");
    const std::vector<std::string> wide = projected("13000000");
    ASSERT_EQ(narrow.size(), lines.size());
    ASSERT_EQ(wide.size(), lines.size());
    // The end column of the n-th blank-separated field from column 86 on.
    const auto fieldEnd = [](const std::string& line, int n) {
        size_t at = 85;
        for (int k = 0; k <= n; ++k) {
            at = line.find_first_not_of(' ', at);
            at = line.find(' ', at);
            if (at == std::string::npos) at = line.size();
        }
        return at;
    };
    int headers = 0;
    for (const TableLines& table : GirderTables(lines)) {
        const size_t header = table.header;
        ++headers;
        const size_t end = NextPageStart(lines, header);
        for (size_t row = header + 2; row < end; ++row) {
            if (!HoldsStation(lines[row])) continue;
            const size_t widening = wide[row].size() - narrow[row].size();
            ASSERT_GT(widening, 0u) << wide[row];
            for (const char* caption : {"BENT LNTH", "SKEW", "GIRDER LNTH", "CRS-SLP"})
                EXPECT_EQ(wide[header].find(caption), narrow[header].find(caption) + widening)
                    << caption << " over " << Place(lines[row]);
            for (const auto& [caption, field] : {std::pair{"NORTHING", 0}, {"EASTING", 1}}) {
                // A lambda may not capture a structured binding in clang 14: pass them.
                const auto gap = [&, caption = caption,
                                  field = field](const std::vector<std::string>& out) {
                    return static_cast<long>(fieldEnd(out[row], field)) -
                           static_cast<long>(out[header].find(caption) +
                                             std::string_view(caption).size());
                };
                EXPECT_EQ(gap(wide), gap(narrow)) << caption << " over " << Place(lines[row]);
            }
        }
    }
    EXPECT_EQ(headers, 5);
}

// ------------------------------------------------------------ tabs

// `unexpand -a` and `unexpand --first-only` of the listing: every converter
// writes what it writes of the listing itself, byte for byte.
TEST_P(DamagedListing, ListingsWithTabsForBlanksConvertAsTheListingItself) {
    std::vector<std::pair<std::string, std::string>> listings = {
        {"sample", Joined(SampleListingLines())},
        {"bench", Joined(Listing(BenchDeck("12 10 5")))},
        {"metric sample",
         Joined(Listing(qc::testing::ReadFile(std::string(QUILLON_SOURCE_DIR) +
                                              "/converters/m2e/tests/bridge-metric.BIP")))}};
    // The listings kept in the tree, once.
    if (GetParam() == EngineVariant::English)
        for (const char* file :
             {"converters/stick/tests/bridge.lis", "converters/projcoord/tests/layout.lis",
              "converters/tocamber/tests/two-spans-splice.lis",
              "converters/tocamber/tests/second-line-set.lis"})
            listings.emplace_back(
                file, qc::testing::ReadFile(std::string(QUILLON_SOURCE_DIR) + "/" + file));
    for (const auto& [name, listing] : listings) {
        SCOPED_TRACE(name);
        const std::string expected = Conversions(listing);
        for (Unexpand mode : {Unexpand::All, Unexpand::FirstOnly}) {
            const std::string tabbed = UnexpandedText(listing, mode);
            ASSERT_NE(tabbed.find('\t'), std::string::npos);
            EXPECT_EQ(Conversions(tabbed), expected)
                << (mode == Unexpand::All ? "unexpand -a" : "unexpand --first-only");
        }
    }
}

// An ELEVATION written with a plus sign or a leading zero in the blank before
// its digits (as an editor may leave it) reads as the number the engine
// wrote: Ql2Cmb writes the same camber input.
TEST_P(DamagedListing, Ql2CmbReadsASignOrLeadingZeroInAnElevationAsTheNumberItself) {
    const std::vector<std::string> lines = SampleListingLines();
    std::vector<std::string> edited = lines;
    int changed = 0, tables = 0;
    // The same in every row of a table, so that the thousands digit (column
    // 42) of its elevations stays alike: a sign in one table, a zero in the next.
    for (const TableLines& table : GirderTables(lines)) {
        const char put = tables++ % 2 == 0 ? '+' : '0';
        for (size_t row = table.header + 1; row <= table.lastRow; ++row) {
            std::string& line = edited[row];
            if (!HoldsStation(line) || line.size() < 50) continue;
            // The blank left of the first digit of columns 41-50.
            const size_t first = line.find_first_not_of(' ', 40);
            if (first == std::string::npos || first == 40 || first >= 50) continue;
            line[first - 1] = put;
            ++changed;
        }
    }
    ASSERT_GT(changed, 20);
    Write("x.lis", Joined(lines));
    ASSERT_EQ(ToCamber("x.lis", "1-9"), qc::kQl2CmbDoneStatus) << out_.str();
    const std::string expected = Read("x.CMB");
    Write("x.lis", Joined(edited));
    ASSERT_EQ(ToCamber("x.lis", "1-9"), qc::kQl2CmbDoneStatus) << out_.str();
    EXPECT_EQ(Read("x.CMB"), expected);
}

// ------------------------------------------------------------ page structure

// G2's page without its page heading (the title block and the STRUCTURE ID
// line), or without its STRUCTURE ID line only; G1's page followed by G1's
// continuation page of another listing of the structure (other bent lines,
// PAGE 5 again).
TEST_P(DamagedListing, QlStFiAndQl2CmbRefuseADamagedPageStructure) {
    const std::vector<std::string> whole = SampleListingLines();
    const size_t g2 = PageStartOf(whole, TitleLine(whole, "GIRDER G2"));
    std::vector<std::string> nohead = whole;
    nohead.erase(nohead.begin() + static_cast<long>(g2),
                 nohead.begin() + static_cast<long>(g2) + 6);
    std::vector<std::string> nostruct = whole;
    nostruct.erase(nostruct.begin() + static_cast<long>(g2) + 5);

    const std::vector<std::string> first = Listing(WithoutDeadLoad(Sample()));
    const std::vector<std::string> other = Listing(WithOtherBentLines(Sample()));
    size_t continued = 0;
    while (continued < other.size() &&
           other[continued].find("GIRDER G1 EXT LEFT    (CONT)") == std::string::npos)
        ++continued;
    ASSERT_LT(continued, other.size());
    const size_t afterG1 = NextPageStart(first, TitleLine(first, "GIRDER G1"));
    std::vector<std::string> glued(first.begin(), first.begin() + static_cast<long>(afterG1));
    glued.insert(glued.end(), other.begin() + static_cast<long>(PageStartOf(other, continued)),
                 other.begin() + static_cast<long>(NextPageStart(other, continued)));
    glued.insert(glued.end(), first.begin() + static_cast<long>(afterG1), first.end());

    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"nohead", nohead}, {"nostruct", nostruct}, {"glued", glued}};
    for (const auto& [name, lines] : cases) {
        SCOPED_TRACE(name);
        Write("damaged.lis", Joined(lines));
        out_.str("");
        EXPECT_EQ(StFi("damaged.lis", "28"), -1);
        EXPECT_NE(out_.str().find("is damaged: "), std::string::npos) << out_.str();
        EXPECT_FALSE(Exists("damaged.DXF"));
        out_.str("");
        EXPECT_EQ(ToCamber("damaged.lis", "1-4"), -1);
        EXPECT_NE(out_.str().find("is damaged: "), std::string::npos) << out_.str();
        EXPECT_FALSE(Exists("damaged.CMB"));
    }
}

// ------------------------------------------------------------ splices

// Row SP 1 of G1 written twice: two splices at one location.
TEST_P(DamagedListing, Ql2CmbRefusesASpliceRowWrittenTwice) {
    std::vector<std::string> lines = Listing(WithOtherBentLines(Sample()));
    size_t row = TitleLine(lines, "GIRDER G1");
    while (Trimmed(Columns(lines[row], 2, 10)) != "SP 1") ++row;
    Write("once.lis", Joined(lines));
    EXPECT_EQ(ToCamber("once.lis", "1"), 1) << out_.str();
    lines.insert(lines.begin() + static_cast<long>(row), lines[row]);
    Write("twice.lis", Joined(lines));
    out_.str("");
    EXPECT_EQ(ToCamber("twice.lis", "1"), -1);
    EXPECT_NE(out_.str().find("Girder 1 'GIRDER G1 EXT LEFT' has two splices at one location"),
              std::string::npos)
        << out_.str();
    EXPECT_FALSE(Exists("twice.CMB"));
}

// ------------------------------------------------------------ cut short

// `head -N` of a listing for every N that ends inside a girder table: QlStFi
// refuses it; cut after the column header or a row, it names the girder (cut
// in a page heading, it says the page is cut short).
TEST_P(DamagedListing, QlStFiRefusesEveryListingCutInsideAGirderTable) {
    // The bench deck with a continuation page in every table; the editor's
    // deck lists its lines with messages (status 4).
    struct Deck {
        const char* name;
        std::string text;
        int status;
    };
    const Deck decks[] = {{"sample", qc::testing::ReadFile(QUILLON_SAMPLE_DECK), 0},
                          {"bench", BenchDeck("3 12 5"), 0},
                          {"editor",
                           qc::testing::ReadFile(std::string(QUILLON_SOURCE_DIR) +
                                                 "/editor/deck/tests/decks/metric-points.dat"),
                           4}};
    for (const auto& [deck, text, status] : decks) {
        const std::vector<std::string> lines = Listing(text, status);
        Write("whole.lis", Joined(lines));
        ASSERT_EQ(StFi("whole.lis", "8"), 1) << deck << out_.str();
        const std::vector<TableLines> tables = GirderTables(lines);
        ASSERT_FALSE(tables.empty()) << deck;
        for (const TableLines& table : tables) {
            for (size_t n = table.title + 1; n <= table.lastRow; ++n) {
                SCOPED_TRACE(std::string(deck) + " cut after line " + std::to_string(n));
                Write("cut.lis", Joined(std::vector<std::string>(
                                     lines.begin(), lines.begin() + static_cast<long>(n))));
                out_.str("");
                ASSERT_EQ(StFi("cut.lis", "8"), -1) << out_.str();
                if (HoldsStation(lines[n - 1]) || n == table.header + 1) {
                    EXPECT_NE(out_.str().find("'" + table.name + "' is cut short: the listing "),
                              std::string::npos)
                        << out_.str();
                }
                EXPECT_FALSE(Exists("cut.DXF"));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, DamagedListing,
                         ::testing::Values(EngineVariant::English, EngineVariant::Metric),
                         BuildName);

}  // namespace
