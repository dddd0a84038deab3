#include "engine/linesets/LineSetCardFields.hpp"

#include "angles/Angles.hpp"
#include "cards/CardFields.hpp"
#include "cards/CardLayouts.hpp"
#include "engine/run/TextHelpers.hpp"

namespace quillon::engine {

namespace {

char At(std::string_view card, const cards::Field& field) { return cards::Character(card, field); }

bool Punched(std::string_view card, const cards::Field& field) { return At(card, field) != ' '; }

bool IsLeft(char direction) { return direction == 'L' || direction == 'l' || direction == '-'; }

double SignedSkew(char direction, double degrees, double minutes, double seconds) {
    const double skew = angles::AngleFromDegreesMinutesSeconds(degrees, minutes, seconds);
    return IsLeft(direction) ? -skew : skew;
}

// The codes from their digits.

StationOn StationOnOf(int digit) {
    switch (digit) {
        case 0:
            return StationOn::Control;
        case 1:
            return StationOn::BackTangent;
        case 2:
            return StationOn::AheadTangent;
        case 3:
            return StationOn::SameReferenceLine;
        default:
            return StationOn::OutOfRange;
    }
}

SkewType SkewTypeOf(int digit) {
    switch (digit) {
        case 0:
            return SkewType::Default;
        case 1:
            return SkewType::FromControl;
        case 2:
            return SkewType::FromLayoutLine;
        case 3:
            return SkewType::FromBackTangent;
        case 4:
            return SkewType::FromAheadTangent;
        default:
            return SkewType::OutOfRange;
    }
}

LayoutLineIs LayoutLineIsOf(int digit) {
    switch (digit) {
        case 1:
            return LayoutLineIs::BackTangent;
        case 2:
            return LayoutLineIs::Chord;
        case 3:
            return LayoutLineIs::AheadTangent;
        default:
            return LayoutLineIs::OutOfRange;
    }
}

GirderLineType GirderLineTypeOf(int digit) {
    switch (digit) {
        case 0:
            return GirderLineType::ParallelToControl;
        case 1:
            return GirderLineType::Segmented;
        case 2:
            return GirderLineType::ParallelToLayout;
        case 3:
            return GirderLineType::Flared;
        case 4:
            return GirderLineType::OffsetVariesWithSuper;
        default:
            return GirderLineType::OutOfRange;
    }
}

OffsetType OffsetTypeOf(int digit) {
    switch (digit) {
        case 0:
            return OffsetType::None;
        case 1:
            return OffsetType::BentFromLayoutLine;
        case 2:
            return OffsetType::NormalFromLayoutLine;
        case 3:
            return OffsetType::BentFromControl;
        case 4:
            return OffsetType::NormalFromControl;
        case 5:
            return OffsetType::NormalFromBase;
        case 8:
            return OffsetType::Type4Terminal;
        default:
            return OffsetType::OutOfRange;
    }
}

DistanceType DistanceTypeOf(int digit) {
    switch (digit) {
        case 0:
            return DistanceType::OnControl;
        case 1:
            return DistanceType::OnLayoutLine;
        case 2:
            return DistanceType::OnBackTangent;
        case 3:
            return DistanceType::OnAheadTangent;
        case 4:
            return DistanceType::NormalToReference;
        case 5:
            return DistanceType::Reserved;
        case 6:
            return DistanceType::NormalOffset;
        case 7:
            return DistanceType::SegmentChordLength;
        default:
            return DistanceType::OutOfRange;
    }
}

constexpr const cards::CardLayout& k04 = cards::kReferenceLineCard;
constexpr const cards::CardLayout& k05 = cards::kGirderLineCard;
constexpr const cards::CardLayout& k06 = cards::kBentLineCard;
constexpr const cards::CardLayout& k07 = cards::kDeadLoadCard;

// Columns 27-29 of a 04 card.
void ReadOptionFlags(std::string_view card, ReferenceLineOptions& out) {
    out.breaksSegmentedLines = Punched(card, k04["RefLine.BreakAtReferenceLine"]);
    out.suppressed = Punched(card, k04["RefLine.SuppressListing"]);
    out.patternShiftOffset = Punched(card, k04["RefLine.PatternShiftOffset"]);
}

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

FieldFailure ReadReferenceLineCard(std::string_view card, ReferenceLine& out) {
    FieldFailure failure;
    out = ReferenceLine{};
    out.cardStation = ReadNumberField(card, kReferenceStation, failure);
    out.staOn = StationOnOf(ReadIntegerField(card, kStationOn, failure));
    const char direction = At(card, k04["RefLine.SkewDirection"]);
    const double degrees = ReadNumberField(card, kReferenceSkewDegrees, failure);
    const double minutes = ReadNumberField(card, kReferenceSkewMinutes, failure);
    const double seconds = ReadNumberField(card, kReferenceSkewSeconds, failure);
    out.skew = SignedSkew(direction, degrees, minutes, seconds);
    out.skewRespTo = SkewTypeOf(ReadIntegerField(card, kSkewRespTo, failure));
    out.options.defaultSkew = ReadIntegerField(card, kDefaultSkewField, failure);
    out.layoutLineIs = LayoutLineIsOf(ReadIntegerField(card, kLayoutLineIs, failure));
    ReadOptionFlags(card, out.options);
    out.revLayoutLine = CharacterCode(At(card, k04["RefLine.RevLayoutLine"])) - 27;
    out.xZeroPoints = Punched(card, k04["RefLine.XZeroPoints"]);
    out.spareFlag = Punched(card, k04["RefLine.SpareFlag"]);
    out.transX = ReadNumberField(card, kTransX, failure);
    out.transY = ReadNumberField(card, kTransY, failure);
    const int rev = out.revLayoutLine;
    out.decreasing = rev > 0 && rev != 3;
    if (rev > 0 && rev != 2) out.axisSign = Pair(-1.0, 0.0);
    return failure;
}

FieldFailure ReadReuseFields(std::string_view card, ReuseFields& out) {
    FieldFailure failure;
    out.staOn = StationOnOf(ReadIntegerField(card, kStationOn, failure));
    out.options.defaultSkew = ReadIntegerField(card, kDefaultSkewField, failure);
    ReadOptionFlags(card, out.options);
    return failure;
}

FieldFailure ReadGirderLineCard(std::string_view card, GirderLine& out) {
    FieldFailure failure;
    out = GirderLine{};
    out.lineType = GirderLineTypeOf(ReadIntegerField(card, kLineType, failure));
    out.initialOffset = ReadNumberField(card, kInitialOffset, failure);
    out.initialOffsetType = OffsetTypeOf(ReadIntegerField(card, kInitialOffsetType, failure));
    out.terminalOffset = ReadNumberField(card, kTerminalOffset, failure);
    out.terminalOffsetType = OffsetTypeOf(ReadIntegerField(card, kTerminalOffsetType, failure));
    out.elevationShift = ReadNumberField(card, kElevationShift, failure);
    const std::string description = cards::Text(card, k05["GirderDescription"]);
    out.description = {description.substr(0, 10), description.substr(10, 10)};
    out.baseLine = Punched(card, k05["BaseLineFlag"]);
    out.chordOfLayout = Punched(card, k05["ChordFlag"]);
    out.exteriorCode = CharacterCode(At(card, k05["ExteriorGirderCode"]));
    out.xTypeRequestCode = CharacterCode(At(card, k05["XTypeRequestCode"]));
    out.deadLoadCode = CharacterCode(At(card, k05["DeadLoadGirderCode"]));
    out.camberDiagram = Punched(card, k05["CamberDiagramFlag"]);
    out.constantOffset = Punched(card, k05["ConstantOffsetFlag"]);
    out.suppressListing = Punched(card, k05["SuppressListingFlag"]);
    return failure;
}

FieldFailure ReadBentLineFields(std::string_view card, BentLineFields& out) {
    FieldFailure failure;
    out.distance = ReadNumberField(card, kBentDistance, failure);
    out.distanceType = DistanceTypeOf(ReadIntegerField(card, kDistanceType, failure));
    const char direction = At(card, k06["SkewDirection"]);
    const double degrees = ReadNumberField(card, kBentSkewDegrees, failure);
    const double minutes = ReadNumberField(card, kBentSkewMinutes, failure);
    const double seconds = ReadNumberField(card, kBentSkewSeconds, failure);
    out.skew = SignedSkew(direction, degrees, minutes, seconds);
    out.skewType = SkewTypeOf(ReadIntegerField(card, kSkewType, failure));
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
