/*
 * Turns the fixed-column images of the 04 reference-line, 05 girder-line, 06 bent-line and 07
 * dead-load cards into engine records. Each field is looked up by name in its card layout at
 * compile time and paired with the name a failure reports. Each reader passes one FieldFailure
 * through all its numeric reads and keeps reading after a bad field. Single-digit codes become
 * enum values through per-digit tables, with OutOfRange for digits past a table. Most readers
 * reset their output first, so nothing from an earlier card survives.
 */
#include "engine/linesets/LineSetCardFields.hpp"

#include <array>
#include <cmath>

#include "angles/Angles.hpp"
#include "cards/CardFields.hpp"
#include "cards/CardLayouts.hpp"

namespace quillon::engine {

namespace {

char At(std::string_view card, const cards::Field& field) { return cards::Character(card, field); }

// Any non-blank character counts as punched, a "0" included.
bool Punched(std::string_view card, const cards::Field& field) { return At(card, field) != ' '; }

// Every other character, blank included, leaves the skew positive (to the right).
bool IsLeft(char direction) { return direction == 'L' || direction == 'l' || direction == '-'; }

// A skew: its direction column and its degrees, minutes and seconds.
struct SkewFields {
    // Held by reference to the layout's own field, so a SkewFields must not outlive the layout it
    // was built from.
    const cards::Field& direction;
    std::array<NamedField, 3> degreesMinutesSeconds;
};

// The skew in radians, negative to the left.
double ReadSkew(std::string_view card, const SkewFields& fields, FieldFailure& failure) {
    const auto& [d, m, s] = fields.degreesMinutesSeconds;
    const double degrees = ReadNumberField(card, d, failure);
    const double minutes = ReadNumberField(card, m, failure);
    const double seconds = ReadNumberField(card, s, failure);
    // A part that is not a number still goes into the angle; all three parts report into the same
    // failure.
    const double skew = angles::AngleFromDegreesMinutesSeconds(degrees, minutes, seconds);
    // The sign goes on the combined angle, so an "L" with 10 degrees 30 minutes gives minus 10.5
    // degrees, not minus 10 plus 30 minutes.
    return IsLeft(At(card, fields.direction)) ? -skew : skew;
}

// The code of a digit: the type its place in `byDigit` gives, OutOfRange
// for a digit beyond them.
template <class Code, size_t N>
Code CodeOf(int digit, const std::array<Code, N>& byDigit) {
    // Negative digits fall out too. With the four-entry station table, digit 3 gives
    // SameReferenceLine and digit 4 gives StationOn::OutOfRange. Each Code used here must have an
    // OutOfRange value.
    return digit >= 0 && digit < static_cast<int>(N) ? byDigit[static_cast<size_t>(digit)]
                                                     : Code::OutOfRange;
}

// Digit 3 (SameReferenceLine) is what lets the next line set reuse this reference line.
constexpr std::array kStationOnByDigit{StationOn::Control, StationOn::BackTangent,
                                       StationOn::AheadTangent, StationOn::SameReferenceLine};
constexpr std::array kSkewTypeByDigit{SkewType::Default, SkewType::FromControl,
                                      SkewType::FromLayoutLine, SkewType::FromBackTangent,
                                      SkewType::FromAheadTangent};
constexpr std::array kDefaultBentSkewByDigit{DefaultBentSkew::ParallelToReference,
                                             DefaultBentSkew::SameAsReference,
                                             DefaultBentSkew::ParallelOnControl};
// Digit 0 maps to OutOfRange, so only 1 to 3 are valid layout-line codes.
constexpr std::array kLayoutLineIsByDigit{LayoutLineIs::OutOfRange, LayoutLineIs::BackTangent,
                                          LayoutLineIs::Chord, LayoutLineIs::AheadTangent};
constexpr std::array kLayoutLineReversalByDigit{LayoutLineReversal::None, LayoutLineReversal::Both,
                                                LayoutLineReversal::StationingOnly,
                                                LayoutLineReversal::XAxisOnly};
constexpr std::array kLineTypeByDigit{GirderLineType::ParallelToControl, GirderLineType::Segmented,
                                      GirderLineType::ParallelToLayout, GirderLineType::Flared,
                                      GirderLineType::OffsetVariesWithSuper};
// Digits 6 and 7 are OutOfRange inside the table, 8 is the type-4 terminal offset, and 9 falls
// outside it.
constexpr std::array kOffsetTypeByDigit{OffsetType::None,
                                        OffsetType::BentFromLayoutLine,
                                        OffsetType::NormalFromLayoutLine,
                                        OffsetType::BentFromControl,
                                        OffsetType::NormalFromControl,
                                        OffsetType::NormalFromBase,
                                        OffsetType::OutOfRange,
                                        OffsetType::OutOfRange,
                                        OffsetType::Type4Terminal};
// Eight entries: digits 0 to 7, with 5 mapped to Reserved.
constexpr std::array kDistanceTypeByDigit{
    DistanceType::OnControl,      DistanceType::OnLayoutLine,      DistanceType::OnBackTangent,
    DistanceType::OnAheadTangent, DistanceType::NormalToReference, DistanceType::Reserved,
    DistanceType::NormalOffset,   DistanceType::SegmentChordLength};

// The reversal punched in `column`: by its digit, Both for a higher digit or
// any other character that is no letter; None for blank, "0" and a letter.
LayoutLineReversal ReversalOf(char column) {
    // This test runs before the digit is taken, so a letter never reaches the table.
    if (!IsPunchOtherThanAToZ(CodePunchOf(column))) return LayoutLineReversal::None;
    // A character below "0" gives a negative digit and falls through to Both. For example, "2"
    // gives StationingOnly and "7" gives Both.
    const int digit = column - '0';
    if (digit >= 0 && digit < static_cast<int>(kLayoutLineReversalByDigit.size()))
        return kLayoutLineReversalByDigit[static_cast<size_t>(digit)];
    return LayoutLineReversal::Both;
}

// The kind of a bent line's fractional points: a count of equal parts when
// the field's decimals are blank (a single point below 1.001), else a
// spacing, measured back from the next bent line when negative.
FractionalPointKind FractionalPointKindOf(double points, bool decimalsBlank) {
    using Kind = FractionalPointKind;
    // Zero means no fractional points, whatever the decimals hold.
    if (points == 0.0) return Kind::None;
    // The size is judged on the absolute value: a blank-decimal 1 or -0.5 gives Single, and 4 or
    // -3 gives EqualParts.
    if (decimalsBlank) return std::abs(points) < 1.001 ? Kind::Single : Kind::EqualParts;
    // Only a punched decimal part reaches here: 2.50 gives SpacingFromBent and -2.50 gives
    // SpacingFromNextBent. The sign lives on only in this kind, because the caller stores the
    // absolute value.
    return points < 0.0 ? Kind::SpacingFromNextBent : Kind::SpacingFromBent;
}

// Either case of "B" or "S" is accepted; any other character, blank included, gives None.
BentTypeCode BentTypeCodeOf(char c) {
    if (c == 'B' || c == 'b') return BentTypeCode::B;
    if (c == 'S' || c == 's') return BentTypeCode::S;
    return BentTypeCode::None;
}

constexpr const cards::CardLayout& k04 = cards::kReferenceLineCard;
constexpr const cards::CardLayout& k05 = cards::kGirderLineCard;
constexpr const cards::CardLayout& k06 = cards::kBentLineCard;
constexpr const cards::CardLayout& k07 = cards::kDeadLoadCard;

// Columns 27-29 of a 04 card.
void ReadOptionFlags(std::string_view card, ReferenceLineOptions& out) {
    // Shared by the full 04 reader and ReadReuseFields, so a 04 card that follows a line set can
    // lend these flags to the line set that reuses its reference line.
    out.breaksSegmentedLines = Punched(card, k04["RefLine.BreakAtReferenceLine"]);
    out.suppressed = Punched(card, k04["RefLine.SuppressListing"]);
    out.patternShiftOffset = Punched(card, k04["RefLine.PatternShiftOffset"]);
}

// Each NamedField pairs a layout field with the upper-case name reported when that field fails to
// read.
constexpr NamedField kReferenceStation{k04["RefLine.ReferenceStation"], "REFERENCE STATION"};
constexpr NamedField kStationOn{k04["RefLine.StationIsOn"], "STATION ON"};
constexpr SkewFields kReferenceSkew{k04["RefLine.SkewDirection"],
                                    {{{k04["RefLine.SkewAngle degrees"], "SKEW DEGREES"},
                                      {k04["RefLine.SkewAngle minutes"], "SKEW MINUTES"},
                                      {k04["RefLine.SkewAngle seconds"], "SKEW SECONDS"}}}};
constexpr NamedField kSkewRespTo{k04["RefLine.SkewRespTo"], "SKEW WITH RESPECT TO"};
constexpr NamedField kDefaultSkewField{k04["RefLine.DefaultBentSkew"], "BENT LINE DEFAULT SKEW"};
constexpr NamedField kLayoutLineIs{k04["RefLine.LayoutLineIs"], "LAYOUT LINE"};
constexpr NamedField kTransX{k04["RefLine.TransX"], "TRANSFORM X"};
constexpr NamedField kTransY{k04["RefLine.TransY"], "TRANSFORM Y"};

constexpr NamedField kLineType{k05["LineType"], "LINE TYPE"};
constexpr NamedField kInitialOffset{k05["InitialOffset"], "INITIAL OFFSET"};
constexpr NamedField kInitialOffsetType{k05["InitialOffsetType"], "INITIAL OFFSET TYPE"};
constexpr NamedField kTerminalOffset{k05["TerminalOffset"], "TERMINAL OFFSET"};
constexpr NamedField kTerminalOffsetType{k05["TerminalOffsetType"], "TERMINAL OFFSET TYPE"};
constexpr NamedField kElevationShift{k05["ElevationShift"], "ELEVATION SHIFT"};
constexpr NamedField kBentDistance{k06["BentDistance"], "BENT DISTANCE"};
constexpr NamedField kDistanceType{k06["DistanceType"], "DISTANCE TYPE"};
constexpr SkewFields kBentSkew{k06["SkewDirection"],
                               {{{k06["BentSkew degrees"], "SKEW DEGREES"},
                                 {k06["BentSkew minutes"], "SKEW MINUTES"},
                                 {k06["BentSkew seconds"], "SKEW SECONDS"}}}};
constexpr NamedField kSkewType{k06["SkewType"], "SKEW TYPE"};
constexpr NamedField kFractionalPoints{k06["FractionalPoints"], "FRACTIONAL POINTS"};

// One entry per tenth point, named "DEFLECTION 0" through "DEFLECTION 10". ReadDeadLoadFields
// walks them by index.
constexpr NamedField kDeflections[kTenthPoints] = {
    {k07["Deflection0"], "DEFLECTION 0"},  {k07["Deflection1"], "DEFLECTION 1"},
    {k07["Deflection2"], "DEFLECTION 2"},  {k07["Deflection3"], "DEFLECTION 3"},
    {k07["Deflection4"], "DEFLECTION 4"},  {k07["Deflection5"], "DEFLECTION 5"},
    {k07["Deflection6"], "DEFLECTION 6"},  {k07["Deflection7"], "DEFLECTION 7"},
    {k07["Deflection8"], "DEFLECTION 8"},  {k07["Deflection9"], "DEFLECTION 9"},
    {k07["Deflection10"], "DEFLECTION 10"}};

}  // namespace

// "*" and blank are tested before CodePunchOf, so they never become characters. A column for which
// CodePunchOf gives no punch selects the lines of other characters and carries no character.
GirderSelection SelectionOf(char column) {
    if (column == '*') return {SelectionKind::NoGirderLine, std::nullopt};
    if (column == ' ') return {SelectionKind::AllGirderLines, std::nullopt};
    const CodePunch character = CodePunchOf(column);
    if (!character) return {SelectionKind::OtherCharacterLines, std::nullopt};
    return {SelectionKind::SameCharacterLines, character};
}

FieldFailure ReadReferenceLineCard(std::string_view card, ReferenceLine& out) {
    FieldFailure failure;
    // The reset matters most for axisSign, which is assigned only when the X axis is reversed;
    // otherwise the default from the fresh record stands.
    out = ReferenceLine{};
    out.cardStation = ReadNumberField(card, kReferenceStation, failure);
    out.staOn = CodeOf(ReadIntegerField(card, kStationOn, failure), kStationOnByDigit);
    out.skew = ReadSkew(card, kReferenceSkew, failure);
    // Uses the same digit table as a bent line's skew type.
    out.skewRespTo = CodeOf(ReadIntegerField(card, kSkewRespTo, failure), kSkewTypeByDigit);
    out.options.defaultBentSkew =
        CodeOf(ReadIntegerField(card, kDefaultSkewField, failure), kDefaultBentSkewByDigit);
    out.layoutLineIs = CodeOf(ReadIntegerField(card, kLayoutLineIs, failure), kLayoutLineIsByDigit);
    ReadOptionFlags(card, out.options);
    out.xZeroPoints = Punched(card, k04["RefLine.XZeroPoints"]);
    out.spareFlag = Punched(card, k04["RefLine.SpareFlag"]);
    out.transX = ReadNumberField(card, kTransX, failure);
    out.transY = ReadNumberField(card, kTransY, failure);
    // One reversal code drives two separate settings: Both sets both, while StationingOnly and
    // XAxisOnly each set just one. None leaves decreasing false and the axis sign at its default.
    const LayoutLineReversal reversal = ReversalOf(At(card, k04["RefLine.RevLayoutLine"]));
    out.decreasing = ReversesStationing(reversal);
    if (ReversesXAxis(reversal)) out.axisSign = Pair(-1.0, 0.0);
    return failure;
}

// Does not reset `out`. It reads only station-on, the default bent skew and the three option
// flags. The line-set loop compares station-on with SameReferenceLine to decide on reuse.
FieldFailure ReadReuseFields(std::string_view card, ReuseFields& out) {
    FieldFailure failure;
    out.staOn = CodeOf(ReadIntegerField(card, kStationOn, failure), kStationOnByDigit);
    out.options.defaultBentSkew =
        CodeOf(ReadIntegerField(card, kDefaultSkewField, failure), kDefaultBentSkewByDigit);
    ReadOptionFlags(card, out.options);
    return failure;
}

FieldFailure ReadGirderLineCard(std::string_view card, GirderLine& out) {
    FieldFailure failure;
    out = GirderLine{};
    out.lineType = CodeOf(ReadIntegerField(card, kLineType, failure), kLineTypeByDigit);
    out.initialOffset = ReadNumberField(card, kInitialOffset, failure);
    out.initialOffsetType =
        CodeOf(ReadIntegerField(card, kInitialOffsetType, failure), kOffsetTypeByDigit);
    out.terminalOffset = ReadNumberField(card, kTerminalOffset, failure);
    out.terminalOffsetType =
        CodeOf(ReadIntegerField(card, kTerminalOffsetType, failure), kOffsetTypeByDigit);
    out.elevationShift = ReadNumberField(card, kElevationShift, failure);
    const std::string description = cards::Text(card, k05["GirderDescription"]);
    // Split into two ten-character halves; GirderLineName pads each half back to ten when listing.
    out.description = {description.substr(0, 10), description.substr(10, 10)};
    out.baseLine = Punched(card, k05["BaseLineFlag"]);
    out.chordOfLayout = Punched(card, k05["ChordFlag"]);
    // These three letter fields keep whatever CodePunchOf gives for the column, so a column it
    // does not accept yields no letter.
    out.exteriorDesignation = CodePunchOf(At(card, k05["ExteriorGirderCode"]));
    out.xTypeRequest = CodePunchOf(At(card, k05["XTypeRequestCode"]));
    out.deadLoadLetter = CodePunchOf(At(card, k05["DeadLoadGirderCode"]));
    out.camberDiagram = Punched(card, k05["CamberDiagramFlag"]);
    out.constantOffset = Punched(card, k05["ConstantOffsetFlag"]);
    out.suppressListing = Punched(card, k05["SuppressListingFlag"]);
    return failure;
}

FieldFailure ReadBentLineCard(std::string_view card, BentLine& out) {
    FieldFailure failure;
    out = BentLine{};
    out.distance = ReadNumberField(card, kBentDistance, failure);
    out.distanceType = CodeOf(ReadIntegerField(card, kDistanceType, failure), kDistanceTypeByDigit);
    // The skew is read whatever the skew type or distance type; the caller's settling step may
    // later clear it.
    out.skew = ReadSkew(card, kBentSkew, failure);
    out.skewType = CodeOf(ReadIntegerField(card, kSkewType, failure), kSkewTypeByDigit);
    const double fractionalPoints = ReadNumberField(card, kFractionalPoints, failure);
    // Only the magnitude is kept; the sign survives in the kind computed next.
    out.designation.fractionalPoints = std::abs(fractionalPoints);
    out.designation.fractionalPointKind = FractionalPointKindOf(
        fractionalPoints, cards::IsBlank(card, k06["FractionalPoints decimals"]));
    out.designation.description = cards::Text(card, k06["BentDescription"]);
    out.options.breakGirderLines = Punched(card, k06["BreakGirderLines"]);
    out.options.flaredGirderOffsets = Punched(card, k06["FlaredGirderOffsets"]);
    out.options.chordLayoutLine = Punched(card, k06["ChordLayoutLine"]);
    out.options.suppressListing = Punched(card, k06["SuppressListing"]);
    out.designation.selection = SelectionOf(At(card, k06["SelIntersect"]));
    out.designation.deadLoadLetter = CodePunchOf(At(card, k06["DeadLoadFlag"]));
    out.designation.definesLetter = CodePunchOf(At(card, k06["SecondaryRef defines"]));
    const char hangsOn = At(card, k06["SecondaryRef hangs on"]);
    // Kept apart from the letter, so a punched character that CodePunchOf rejects still counts as
    // punched.
    out.hangsOn.punched = hangsOn != ' ';
    out.hangsOn.letter = CodePunchOf(hangsOn);
    out.designation.bentTypeCode = BentTypeCodeOf(At(card, k06["BentTypeCode"]));
    return failure;
}

// Does not reset `out`, but it assigns the label, the units and, for every tenth point, both the
// deflection and its blank flag.
FieldFailure ReadDeadLoadFields(std::string_view card, DeadLoadFields& out) {
    FieldFailure failure;
    out.label = {At(card, k07["GirderCode"]), At(card, k07["BentLineCode"])};
    const char units = At(card, k07["DeflectionUnits"]);
    // Any other character, blank included, means inches.
    out.units = units == 'F' || units == 'f' ? DeflectionUnit::Feet : DeflectionUnit::Inches;
    for (size_t k = 0; k < static_cast<size_t>(kTenthPoints); ++k) {
        const NamedField& field = kDeflections[k];
        // Kept because a blank field reads the same as a punched 0. The storing step drops a blank
        // zero as not given but keeps a punched 0 past a set's first value.
        out.blank[k] = cards::IsBlank(card, field.field);
        out.deflections[k] = ReadNumberField(card, field, failure);
    }
    return failure;
}

}  // namespace quillon::engine
