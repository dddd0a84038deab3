#include "engine/linesets/LineSetCardFields.hpp"

#include "cards/CardFields.hpp"
#include "cards/CardLayouts.hpp"

namespace quillon::engine {

namespace {

char At(std::string_view card, const cards::Field& field) { return cards::Character(card, field); }

constexpr const cards::CardLayout& k04 = cards::kReferenceLineCard;
constexpr const cards::CardLayout& k05 = cards::kGirderLineCard;
constexpr const cards::CardLayout& k06 = cards::kBentLineCard;
constexpr const cards::CardLayout& k07 = cards::kDeadLoadCard;

constexpr NamedField kReferenceStation{k04["RefLine.RefLineSta"], "REFERENCE STATION"};
constexpr NamedField kStationOn{k04["RefLine.StaOn"], "STATION ON"};
constexpr NamedField kReferenceSkewDegrees{k04["RefLine.SkewAngle degrees"], "SKEW DEGREES"};
constexpr NamedField kReferenceSkewMinutes{k04["RefLine.SkewAngle minutes"], "SKEW MINUTES"};
constexpr NamedField kReferenceSkewSeconds{k04["RefLine.SkewAngle seconds"], "SKEW SECONDS"};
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
// The option columns 50-57 in column order.
constexpr const cards::Field* kGirderCodes[] = {
    &k05["BaseLineFlag"],       &k05["ChordFlag"],          &k05["ExteriorGirderCode"],
    &k05["XTypeRequestCode"],   &k05["DeadLoadGirderCode"], &k05["CamberDiagramFlag"],
    &k05["ConstantOffsetFlag"], &k05["SuppressListingFlag"]};

constexpr NamedField kBentDistance{k06["BentDistance"], "BENT DISTANCE"};
constexpr NamedField kDistanceType{k06["DistanceType"], "DISTANCE TYPE"};
constexpr NamedField kBentSkewDegrees{k06["BentSkew degrees"], "SKEW DEGREES"};
constexpr NamedField kBentSkewMinutes{k06["BentSkew minutes"], "SKEW MINUTES"};
constexpr NamedField kBentSkewSeconds{k06["BentSkew seconds"], "SKEW SECONDS"};
constexpr NamedField kSkewType{k06["SkewType"], "SKEW TYPE"};
constexpr NamedField kFractionalPoints{k06["FractionalPoints"], "FRACTIONAL POINTS"};

constexpr NamedField kDeflections[kTenthPoints] = {
    {k07["Deflection0"], "DEFLECTION 0"},  {k07["Deflection1"], "DEFLECTION 1"},
    {k07["Deflection2"], "DEFLECTION 2"},  {k07["Deflection3"], "DEFLECTION 3"},
    {k07["Deflection4"], "DEFLECTION 4"},  {k07["Deflection5"], "DEFLECTION 5"},
    {k07["Deflection6"], "DEFLECTION 6"},  {k07["Deflection7"], "DEFLECTION 7"},
    {k07["Deflection8"], "DEFLECTION 8"},  {k07["Deflection9"], "DEFLECTION 9"},
    {k07["Deflection10"], "DEFLECTION 10"}};

}  // namespace

FieldFailure ReadReferenceLineFields(std::string_view card, ReferenceLineFields& out) {
    FieldFailure failure;
    out.station = ReadNumberField(card, kReferenceStation, failure);
    out.staOn = ReadIntegerField(card, kStationOn, failure);
    out.skewDirection = At(card, k04["RefLine.SkewDirection"]);
    out.skewDegrees = ReadNumberField(card, kReferenceSkewDegrees, failure);
    out.skewMinutes = ReadNumberField(card, kReferenceSkewMinutes, failure);
    out.skewSeconds = ReadNumberField(card, kReferenceSkewSeconds, failure);
    out.skewRespTo = ReadIntegerField(card, kSkewRespTo, failure);
    out.defaultSkew = ReadIntegerField(card, kDefaultSkewField, failure);
    out.layoutLineIs = ReadIntegerField(card, kLayoutLineIs, failure);
    out.breakColumn = At(card, k04["RefLine.BreakAtReferenceLine"]);
    out.suppressColumn = At(card, k04["RefLine.SuppressListing"]);
    out.patternShiftColumn = At(card, k04["RefLine.PatternShiftOffset"]);
    out.reversedLayoutColumn = At(card, k04["RefLine.RevLayoutLine"]);
    out.xZeroColumn = At(card, k04["RefLine.XZeroPoints"]);
    out.column32 = At(card, k04["RefLine.SpareFlag"]);
    out.transX = ReadNumberField(card, kTransX, failure);
    out.transY = ReadNumberField(card, kTransY, failure);
    return failure;
}

FieldFailure ReadReuseFields(std::string_view card, ReuseFields& out) {
    FieldFailure failure;
    out.staOn = ReadIntegerField(card, kStationOn, failure);
    out.defaultSkew = ReadIntegerField(card, kDefaultSkewField, failure);
    out.breakColumn = At(card, k04["RefLine.BreakAtReferenceLine"]);
    out.suppressColumn = At(card, k04["RefLine.SuppressListing"]);
    out.patternShiftColumn = At(card, k04["RefLine.PatternShiftOffset"]);
    return failure;
}

FieldFailure ReadGirderLineFields(std::string_view card, GirderLineFields& out) {
    FieldFailure failure;
    out.lineType = ReadIntegerField(card, kLineType, failure);
    out.initialOffset = ReadNumberField(card, kInitialOffset, failure);
    out.initialOffsetType = ReadIntegerField(card, kInitialOffsetType, failure);
    out.terminalOffset = ReadNumberField(card, kTerminalOffset, failure);
    out.terminalOffsetType = ReadIntegerField(card, kTerminalOffsetType, failure);
    out.elevationShift = ReadNumberField(card, kElevationShift, failure);
    const std::string description = cards::Text(card, k05["GirderDescription"]);
    out.description = {description.substr(0, 10), description.substr(10, 10)};
    out.codes.clear();
    for (const cards::Field* code : kGirderCodes) out.codes += At(card, *code);
    return failure;
}

FieldFailure ReadBentLineFields(std::string_view card, BentLineFields& out) {
    FieldFailure failure;
    out.distance = ReadNumberField(card, kBentDistance, failure);
    out.distanceType = ReadIntegerField(card, kDistanceType, failure);
    out.skewDirection = At(card, k06["SkewDirection"]);
    out.skewDegrees = ReadNumberField(card, kBentSkewDegrees, failure);
    out.skewMinutes = ReadNumberField(card, kBentSkewMinutes, failure);
    out.skewSeconds = ReadNumberField(card, kBentSkewSeconds, failure);
    out.skewType = ReadIntegerField(card, kSkewType, failure);
    out.fractionalPoints = ReadNumberField(card, kFractionalPoints, failure);
    out.fractionDecimalsBlank = cards::IsBlank(card, k06["FractionalPoints decimals"]);
    out.description = cards::Text(card, k06["BentDescription"]);
    out.options = cards::Text(card, k06["BentOptions"]);
    out.selection = cards::Text(card, k06["BentCodes"]);
    return failure;
}

FieldFailure ReadDeadLoadFields(std::string_view card, DeadLoadFields& out) {
    FieldFailure failure;
    out.label = cards::Text(card, k07["DeadLoadLabel"]);
    for (size_t k = 0; k < static_cast<size_t>(kTenthPoints); ++k) {
        const NamedField& field = kDeflections[k];
        out.blank[k] = cards::IsBlank(card, field.field);
        out.deflections[k] = ReadNumberField(card, field, failure);
    }
    return failure;
}

}  // namespace quillon::engine
