#include "converters/tocamber/CamberFile.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "converters/common/ListingLayout.hpp"
#include "converters/common/NumberText.hpp"
#include "fixedform/FieldReader.hpp"
#include "fixedform/RecordWriter.hpp"
#include "units/LengthUnits.hpp"

namespace quillon::converters::tocamber {

namespace ff = quillon::fixedform;

namespace {

constexpr int kFieldWidth = 7;
constexpr int kValuesPerLine = 11;
constexpr int kLineWidth = 77;
constexpr int kElevationDigits = 3;        // integer digits an elevation keeps
constexpr long long kThousand = 10000000;  // feet or metres, in units of the 4th decimal
constexpr long long kFiveHundred = kThousand / 2;
constexpr int kLongestWhole = 12;  // integer digits of a listed number that are read

bool Fits(long long value) { return value >= -999999 && value <= 9999999; }

// An elevation (units of the 4th decimal) with its last three integer digits.
long long ThreeIntegerDigits(long long value) {
    return value < 0 ? -(-value % kThousand) : value % kThousand;
}

// The character that an elevation in feet (units of the 4th decimal) shows
// in column 42 of an English listing, its thousands digit (F10.4).
std::string ThousandsDigitInFeet(long long value) {
    return ff::FormatF(static_cast<double>(value) / 1e4, 10, listing::kListedDecimals).substr(1, 1);
}

// A value in its 7 columns put at the end of the line, a zero as "   0000".
void AppendSeven(std::string& line, long long value) {
    if (value == 0) {
        line += "   0000";
        return;
    }
    const size_t at = line.size();
    line.resize(at + static_cast<size_t>(kFieldWidth));
    ff::WriteI(std::span<char>(line.data() + at, static_cast<size_t>(kFieldWidth)), value);
}

// A count of the 4th decimal as the number it stands for ("1000.0000").
std::string FeetText(long long units, int decimals = listing::kListedDecimals) {
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) scale *= 10.0;
    std::string text = ff::FormatF(static_cast<double>(units) / scale, 20, decimals);
    return text.substr(text.find_first_not_of(' '));
}

enum class Field { Ok, Blank, Unreadable };

struct Units {
    Field state = Field::Ok;
    long long value = 0;  // in units of the 4th decimal
};

// The number of the digits, none of them a blank.
long long DigitsValue(std::string_view digits) {
    long long value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

// A listed number as a count of its 4th decimal; `wholeDigits` above 0
// keeps only that many of its last integer digits, as the listing prints them.
Units ReadUnits(std::string_view row, listing::RowField field, int wholeDigits = 0) {
    const ff::ColumnsText text(row, field.first, field.width);
    const std::string_view columns = text.view();
    if (ff::IsBlank(columns)) return {Field::Blank, 0};
    if (!listing::EndsAsListed(columns)) return {Field::Unreadable, 0};
    // The number as the engine writes it (blanks, a sign, digits, the point
    // and its decimals) is read from its characters; any other form through
    // its exact digits.
    const size_t point = columns.size() - 1 - static_cast<size_t>(listing::kListedDecimals);
    size_t at = columns.find_first_not_of(' ');
    const bool negative = columns[at] == '-';
    if (columns[at] == '-' || columns[at] == '+') ++at;
    const std::string_view wholeText = columns.substr(at, point - at);
    if (std::all_of(wholeText.begin(), wholeText.end(),
                    [](char c) { return c >= '0' && c <= '9'; })) {
        std::string_view whole =
            wholeText.substr(std::min(wholeText.find_first_not_of('0'), wholeText.size()));
        if (wholeDigits > 0 && whole.size() > static_cast<size_t>(wholeDigits))
            whole = whole.substr(whole.size() - static_cast<size_t>(wholeDigits));
        if (whole.size() > static_cast<size_t>(kLongestWhole)) return {Field::Unreadable, 0};
        const long long value = DigitsValue(whole) * 10000 + DigitsValue(columns.substr(point + 1));
        return {Field::Ok, negative ? -value : value};
    }
    auto read = ff::ReadFwdDigits(columns, listing::kListedDecimals);
    if (!read.ok()) return {Field::Unreadable, 0};
    ff::DecimalDigits digits = ff::RoundDigits(read.value, listing::kListedDecimals);
    std::string whole = digits.whole;
    if (wholeDigits > 0 && whole.size() > static_cast<size_t>(wholeDigits))
        whole = whole.substr(whole.size() - static_cast<size_t>(wholeDigits));
    if (whole.size() > static_cast<size_t>(kLongestWhole)) return {Field::Unreadable, 0};
    long long value = (whole.empty() ? 0 : std::stoll(whole)) * 10000 + std::stoll(digits.fraction);
    return {Field::Ok, digits.negative ? -value : value};
}

// "F-3 at 23+77.0000": the row's point name and station.
std::string Where(const ListingRow& row) { return listing::RowPlace(row.text); }

class GirderBuilder {
public:
    GirderBuilder(const LongitudinalLineEntry& girder, int number,
                  quillon::listing::ListingVariant variant)
        : girder_(girder), variant_(variant) {
        problem_.number = number;
        problem_.name = girder.name;
        problem_.pointsPerSpan = girder.pointsPerSpan;
    }

    GirderBuild Build();

private:
    // "Girder 2 'GIRDER G2'": how every refusal names the girder.
    std::string Named() const {
        return "Girder " + std::to_string(problem_.number) + " '" + girder_.name + "'";
    }
    GirderBuild Refuse(const std::string& what) const {
        return {std::nullopt, Named() + " " + what + ", aborting process"};
    }
    const ListingRow& Row(size_t index) const { return girder_.rows[index]; }
    bool Metric() const { return ListsMetres(variant_); }
    // A length of the listing (a count of its 4th decimal) as a count of the
    // 4th decimal of a foot, half away from zero.
    long long Feet(long long listed) const;

    std::optional<GirderBuild> ReadElevations();
    std::optional<GirderBuild> CheckLayout();
    std::optional<GirderBuild> ReadLengths();
    std::optional<GirderBuild> ReadDeflections();

    const LongitudinalLineEntry& girder_;
    quillon::listing::ListingVariant variant_;
    GirderProblem problem_;
    size_t rowCount_ = 0;               // rows from the first to the last support
    std::vector<long long> elevation_;  // of every row in feet, three integer digits
    // Of every row as listed: feet with three integer digits, or whole metres.
    std::vector<long long> listedElevation_;
    std::vector<size_t> pointRows_;  // supports, piers and fractional points
    std::vector<size_t> spliceRows_;
};

long long GirderBuilder::Feet(long long listed) const {
    if (!Metric()) return listed;
    const double feet = units::ConvertLength(units::LengthUnit::Metres, units::LengthUnit::Feet,
                                             static_cast<double>(listed) / 1e4);
    return std::llround(feet * 1e4);
}

std::optional<GirderBuild> GirderBuilder::ReadElevations() {
    std::vector<std::string> thousands;  // the thousands digit of each elevation in feet
    for (size_t i = 0; i < rowCount_; ++i) {
        // A metric elevation is read whole: the digits it keeps are its feet's.
        Units e = ReadUnits(Row(i).text, listing::kElevation, Metric() ? 0 : kElevationDigits);
        if (e.state == Field::Blank) return Refuse("has a blank ELEVATION at " + Where(Row(i)));
        if (e.state == Field::Unreadable)
            return Refuse(listing::CannotBeRead(listing::kElevation, Row(i).text));
        long long feet = e.value;
        thousands.push_back(listing::FieldText(Row(i).text, listing::kThousandsDigit));
        if (Metric()) {
            feet = Feet(e.value);
            thousands.back() = ThousandsDigitInFeet(feet);
            feet = ThreeIntegerDigits(feet);
        }
        if (!Fits(feet))
            return Refuse("has an ELEVATION at " + Where(Row(i)) + " that does not fit 7 columns");
        listedElevation_.push_back(e.value);
        elevation_.push_back(feet);
    }
    const std::string& first = thousands[0];
    for (size_t i = 1; i < rowCount_; ++i) {
        const std::string& digit = thousands[i];
        if (digit != first)
            return GirderBuild{std::nullopt, Named() + ": Found elevations spanning " + first +
                                                 "000 - " + digit + "000, aborting process"};
    }
    return std::nullopt;
}

std::optional<GirderBuild> GirderBuilder::CheckLayout() {
    const int n = girder_.pointsPerSpan;
    if (n != 10 && n != 20)
        return Refuse("has no tenth or twentieth points (no point labelled -9 or -19)");
    int supports = 0;
    for (size_t i = 0; i < rowCount_; ++i) {
        if (Row(i).kind == RowKind::Splice) {
            spliceRows_.push_back(i);
            continue;
        }
        pointRows_.push_back(i);
        if (girder_.IsSupportOrPier(i)) ++supports;
    }
    problem_.spans = supports - 1;
    if (problem_.spans < 1 || problem_.spans > kMaxSpans)
        return Refuse("has " + std::to_string(problem_.spans) + " spans; 1 to " +
                      std::to_string(kMaxSpans) + " can be written");
    const size_t expected = static_cast<size_t>(problem_.spans) * static_cast<size_t>(n) + 1;
    const char* points = n == 10 ? "tenth" : "twentieth";
    if (pointRows_.size() != expected)
        return Refuse("has " + std::to_string(pointRows_.size()) + " point rows where " +
                      std::to_string(problem_.spans) + " spans of " + points + " points have " +
                      std::to_string(expected));
    for (size_t k = 0; k < expected; k += static_cast<size_t>(n)) {
        if (!girder_.IsSupportOrPier(pointRows_[k]))
            return Refuse("has " + Where(Row(pointRows_[k])) + " where a span of " + points +
                          " points ends at a support or pier");
    }
    if (spliceRows_.size() > static_cast<size_t>(kMaxSplices))
        return Refuse("has " + std::to_string(spliceRows_.size()) + " splices; at most " +
                      std::to_string(kMaxSplices) + " can be written");
    problem_.splicePoints = static_cast<int>(spliceRows_.size()) + 2;
    return std::nullopt;
}

std::optional<GirderBuild> GirderBuilder::ReadLengths() {
    std::vector<long long> length(rowCount_, 0);
    for (size_t i = 0; i < rowCount_; ++i) {
        if (Row(i).kind == RowKind::FractionalPoint) continue;  // its length is not used
        Units l = ReadUnits(Row(i).text, listing::kGirderLength);
        if (l.state == Field::Blank) return Refuse("has a blank GIRDER LNTH at " + Where(Row(i)));
        if (l.state == Field::Unreadable)
            return Refuse(listing::CannotBeRead(listing::kGirderLength, Row(i).text));
        // In feet before any difference is taken: the spans then add up to
        // the girder's length as the splice locations give it.
        length[i] = Feet(l.value);
    }
    // Splice locations from the girder's first row, to the 3rd decimal
    // (half a unit away from zero).
    std::vector<size_t> splicePoints = {0};
    splicePoints.insert(splicePoints.end(), spliceRows_.begin(), spliceRows_.end());
    splicePoints.push_back(rowCount_ - 1);
    for (size_t i = 0; i < splicePoints.size(); ++i) {
        const long long distance = std::llabs(length[splicePoints[i]] - length[0]);
        const long long location = (distance + 5) / 10;
        if (!Fits(location))
            return Refuse("has splice location " + std::to_string(i + 1) + " of " +
                          FeetText(location, 3) + ", which does not fit 7 columns");
        // A splice row written twice would be two splices at one location.
        const bool spliceRow = i > 0 && i + 1 < splicePoints.size();
        if (spliceRow && i > 1 && location == problem_.spliceLocations.back())
            return Refuse("has two splices at one location, " + FeetText(location, 3) + ": " +
                          Where(Row(splicePoints[i - 1])) + " and " + Where(Row(splicePoints[i])));
        problem_.spliceElevations.push_back(elevation_[splicePoints[i]]);
        problem_.spliceLocations.push_back(location);
    }
    const size_t n = static_cast<size_t>(girder_.pointsPerSpan);
    for (size_t k = n; k < pointRows_.size(); k += n) {
        const long long span = std::llabs(length[pointRows_[k]] - length[pointRows_[k - n]]);
        if (!Fits(span))
            return Refuse("has span " + std::to_string(k / n) + " of " + FeetText(span) +
                          ", which does not fit 7 columns");
        problem_.spanLengths.push_back(span);
    }
    return std::nullopt;
}

std::optional<GirderBuild> GirderBuilder::ReadDeflections() {
    size_t blanks = 0;
    for (size_t row : pointRows_)
        if (ff::IsBlank(ff::ColumnsText(Row(row).text, listing::kElevationWithDeadLoad.first,
                                        listing::kElevationWithDeadLoad.width)
                            .view()))
            ++blanks;
    for (size_t row : pointRows_) {
        problem_.geometricElevations.push_back(elevation_[row]);
        if (blanks == pointRows_.size()) {  // no dead load given
            problem_.deflections.push_back(0);
            continue;
        }
        Units withLoad =
            ReadUnits(Row(row).text, listing::kElevationWithDeadLoad, kElevationDigits);
        if (withLoad.state == Field::Blank)
            return Refuse("has a blank ELEV+DL at " + Where(Row(row)) +
                          " where other points have one");
        if (withLoad.state == Field::Unreadable)
            return Refuse(listing::CannotBeRead(listing::kElevationWithDeadLoad, Row(row).text));
        // ELEV+DL keeps three integer digits: a difference beyond 500 (feet
        // or metres, as listed) is the thousands digit that it does not show.
        long long deflection = withLoad.value - listedElevation_[row];
        while (deflection > kFiveHundred) deflection -= kThousand;
        while (deflection < -kFiveHundred) deflection += kThousand;
        deflection = Feet(deflection);
        if (!Fits(deflection))
            return Refuse("has a deflection of " + FeetText(deflection) + " at " + Where(Row(row)) +
                          ", which does not fit 7 columns");
        problem_.deflections.push_back(deflection);
    }
    return std::nullopt;
}

GirderBuild GirderBuilder::Build() {
    if (girder_.lastRow < 0) return Refuse("has no support row");
    rowCount_ = static_cast<size_t>(girder_.lastRow) + 1;
    if (!girder_.IsSupportOrPier(0))
        return Refuse("begins at " + Where(Row(0)) + ", not at a support or pier");
    if (std::optional<GirderBuild> refused = ReadElevations()) return *refused;
    if (std::optional<GirderBuild> refused = CheckLayout()) return *refused;
    if (std::optional<GirderBuild> refused = ReadLengths()) return *refused;
    if (std::optional<GirderBuild> refused = ReadDeflections()) return *refused;
    return {problem_, ""};
}

}  // namespace

GirderBuild BuildGirderProblem(const LongitudinalLineEntry& girder, int number,
                               quillon::listing::ListingVariant variant) {
    return GirderBuilder(girder, number, variant).Build();
}

void WriteCmbLine(std::string_view text, int& lineCount, std::string& file) {
    const size_t width = static_cast<size_t>(kLineWidth);
    file.append(text.substr(0, width));
    if (text.size() < width) file.append(width - text.size(), ' ');
    file += FormatWholeIn(++lineCount, 3);  // from line 1000 on, up to column 81 and beyond
    file += '\n';
}

// The values as lines of 11, each value in its 7 columns.
void WriteValueLines(const std::vector<long long>& values, size_t first, size_t count,
                     int& lineCount, std::string& file) {
    std::string line;
    for (size_t i = 0; i < count; i += kValuesPerLine) {
        line.clear();
        for (size_t j = i; j < std::min(count, i + kValuesPerLine); ++j)
            AppendSeven(line, values[first + j]);
        WriteCmbLine(line, lineCount, file);
    }
}

void WriteGirderProblem(const GirderProblem& problem, int& lineCount, std::string& file) {
    WriteCmbLine(ff::Record()
                     .X(1)
                     .I(problem.pointsPerSpan / 10, 1)
                     .Text("GIRDER NO. ")
                     .Text(std::to_string(problem.number))
                     .Text("  -  ")
                     .Text(problem.name)
                     .str(),
                 lineCount, file);
    WriteCmbLine(ff::Record().I(problem.spans, 5).I(problem.splicePoints, 5).str(), lineCount,
                 file);
    for (const std::vector<long long>* list :
         {&problem.spliceElevations, &problem.spliceLocations, &problem.spanLengths})
        WriteValueLines(*list, 0, list->size(), lineCount, file);
    const size_t n = static_cast<size_t>(problem.pointsPerSpan);
    // A span of tenth points on one line; of twentieth points, points 0-9 and 10-20.
    const size_t firstLine = n == 20 ? 10 : 11;
    for (const std::vector<long long>* points :
         {&problem.geometricElevations, &problem.deflections}) {
        for (size_t s = 0; s < static_cast<size_t>(problem.spans); ++s) {
            WriteValueLines(*points, s * n, firstLine, lineCount, file);
            if (n == 20) WriteValueLines(*points, s * n + 10, 11, lineCount, file);
        }
    }
}

CamberFileText WriteCamberFile(const std::vector<LongitudinalLineEntry>& girders,
                               const std::vector<bool>& selected,
                               quillon::listing::ListingVariant variant) {
    CamberFileText file;
    int lineCount = 0;
    for (size_t n = 1; n <= girders.size() && n < selected.size(); ++n) {
        if (!selected[n]) continue;
        GirderBuild build = BuildGirderProblem(girders[n - 1], static_cast<int>(n), variant);
        if (!build.problem) {
            file.refusal = build.refusal;
            return file;
        }
        WriteGirderProblem(*build.problem, lineCount, file.text);
    }
    return file;
}

}  // namespace quillon::converters::tocamber
