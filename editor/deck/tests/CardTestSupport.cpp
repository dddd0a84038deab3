/*
 * Shared helpers for the deck card tests. Card builds a card line column by column, Changed edits
 * a list of named texts, and ControlTexts turns one form of a DeckModel, or one row of it, into
 * name and text pairs as its controls would show them. CheckReadCase reads a card, compares every
 * control text and the warnings, and writes the card back. It then checks that reading and writing
 * that output again gives the same line. CheckWriteCase sets up a deck through a case's function
 * and compares the written line or the first failure message.
 */
#include "CardTestSupport.hpp"

#include <map>

namespace quillon::editor::test {

// Starts from the type, then writes each text at its 1-based column, padding with blanks when the
// text reaches past the end. Later texts overwrite earlier ones where they overlap. The result is
// padded to length but never cut: Card("06", {{12, "L"}}, 45) gives "06", nine blanks, "L", then
// blanks up to 45 columns.
std::string Card(const std::string& type, const std::vector<At>& texts, size_t length) {
    std::string card = type;
    for (const At& at : texts) {
        size_t first = static_cast<size_t>(at.column - 1);
        if (card.size() < first + at.text.size()) card.resize(first + at.text.size(), ' ');
        card.replace(first, at.text.size(), at.text);
    }
    if (card.size() < length) card.resize(length, ' ');
    return card;
}

// Replaces the text of each name in base that also appears in changes, keeping base's order. Names
// missing from base are dropped. For a name given twice in changes, the first one wins, because
// the map keeps the first key inserted.
Texts Changed(Texts base, const Texts& changes) {
    std::map<std::string, std::string> changed(changes.begin(), changes.end());
    for (auto& [name, text] : base)
        if (auto found = changed.find(name); found != changed.end()) text = found->second;
    return base;
}

namespace {

std::string Bool(bool value) { return value ? "True" : "False"; }

// A side as its button's caption; "(none)" when neither is chosen.
std::string SideText(std::optional<Side> side) {
    if (!side) return "(none)";
    return *side == Side::Left ? "Left" : "Right";
}

// For a chosen index within items, the text is the item's caption; for a chosen index outside
// them, "(item n)". With nothing chosen, the text is the prompt, or "(none)" when the prompt is
// empty. A kept code is added after any of these, so a bent line read with distance type 8 shows
// the prompt followed by " kept '8'".
template <class List, class Items>
std::string ChoiceText(const Choice<List>& choice, const Items& items, std::string_view prompt) {
    std::string text = "(none)";
    const int index = choice.chosen ? choice.chosen->index : -1;
    if (choice.chosen && index >= 0 && index < static_cast<int>(items.size()))
        text = std::string(items[static_cast<size_t>(index)]);
    else if (choice.chosen)
        text = "(item " + std::to_string(index) + ")";
    else if (!prompt.empty())
        text = std::string(prompt);
    if (choice.keptCode) text += std::string(" kept '") + *choice.keptCode + "'";
    return text;
}

// One character per flag in array order, X when set and . when not, so four unset options show
// "....".
template <size_t N>
std::string Flags(const std::array<bool, N>& flags) {
    std::string text;
    for (bool flag : flags) text += flag ? 'X' : '.';
    return text;
}

Texts DescriptionTexts(const DeckModel& deck) {
    const Description& f = deck.description;
    std::string lines;
    // Lines are joined with '|' so the whole box compares as one text, and an empty list gives "".
    for (size_t i = 0; i < f.generalDescription.size(); ++i)
        lines += (i ? "|" : "") + f.generalDescription[i];
    return {{"ticked", Bool(deck.ticks.description)},
            {"Units", deck.metric ? "Metric" : "English"},
            {"structureId", f.structureId},
            {"projectNumber", f.projectNumber},
            {"subaccount", f.subaccount},
            {"designer", f.designer},
            {"detailer", f.detailer},
            {"location", f.location},
            {"generalDescription", lines}};
}

Texts HorizontalTexts(const DeckModel& deck) {
    const Horizontal& f = deck.horizontal;
    return {{"ticked", Bool(deck.ticks.horizontal)},
            {"direction", SideText(f.direction)},
            {"delta", f.delta},
            {"piStation", f.piStation},
            {"degreeOfCurve", f.degreeOfCurve},
            {"radius", f.radius},
            {"inSpiralLength", f.inSpiralLength},
            {"outSpiralLength", f.outSpiralLength},
            {"profileOffset", f.profileOffset},
            {"backStation", f.backStation},
            {"aheadStation", f.aheadStation}};
}

Texts VerticalTexts(const DeckModel& deck) {
    const Vertical& f = deck.vertical;
    return {{"ticked", Bool(deck.ticks.vertical)},
            {"gradeIn", f.gradeIn},
            {"inLength1", f.inLength1},
            {"piStation1", f.piStation1},
            {"piElevation1", f.piElevation1},
            {"outLength1", f.outLength1},
            {"inLength2", f.inLength2},
            {"piStation2", f.piStation2},
            {"piElevation2", f.piElevation2},
            {"outLength2", f.outLength2},
            {"gradeOut", f.gradeOut}};
}

Texts CrossTransTexts(const DeckModel& deck) {
    const CrossTrans& f = deck.crossTrans;
    return {{"ticked", Bool(deck.ticks.crossTrans)},
            {"crownType", ChoiceText(f.crownType, CrossTrans::kCrownTypeItems, "")},
            {"nominalCrossSlope", f.nominalCrossSlope},
            {"superelevationRate", f.superelevationRate},
            {"pivotOffset", f.pivotOffset},
            {"inRunOut", f.inRunOut},
            {"inTransitionLength", f.inTransitionLength},
            {"inTransitionPercent", f.inTransitionPercent},
            {"outRunOut", f.outRunOut},
            {"outTransitionLength", f.outTransitionLength},
            {"outTransitionPercent", f.outTransitionPercent},
            {"maxTransitionCurveLength", f.maxTransitionCurveLength},
            {"curveLengthFlag", std::string(1, f.curveLengthFlag)},
            {"crownWidth", f.crownWidth},
            {"crownHeight", f.crownHeight},
            {"crownLeftSlope", f.crownLeftSlope},
            {"crownRightSlope", f.crownRightSlope}};
}

Texts OverrideTexts(const DeckModel& deck, int row) {
    const OverrideRow& r = deck.crossTrans.overrides.at(static_cast<size_t>(row));
    return {{"station", r.station}, {"leftSlope", r.leftSlope}, {"rightSlope", r.rightSlope}};
}

Texts RefLineTexts(const DeckModel& deck) {
    const RefLine& f = deck.refLine;
    return {{"ticked", Bool(deck.ticks.refLine)},
            {"referenceStation", f.referenceStation},
            {"stationIsOn", ChoiceText(f.stationIsOn, RefLine::kStationIsOnItems, "")},
            {"skewSide", SideText(f.skewSide)},
            {"skewAngle", f.skewAngle},
            {"skewWithRespectTo",
             ChoiceText(f.skewWithRespectTo, RefLine::kSkewWithRespectToItems, "")},
            {"defaultBentSkew", f.defaultBentSkew == BentSkew::ParallelToRefLine
                                    ? "Parallel to Ref. Line"
                                    : "Same Skew as Ref. Line"},
            {"layoutLineIs", ChoiceText(f.layoutLineIs, RefLine::kLayoutLineIsItems, "")},
            {"breakAtReferenceLine", Bool(f.breakAtReferenceLine)},
            {"suppressListing", Bool(f.suppressListing)},
            {"patternShiftOffset", Bool(f.patternShiftOffset)},
            {"reverseLayoutLine",
             ChoiceText(f.reverseLayoutLine, RefLine::kReverseLayoutLineItems, "")},
            {"xZeroPoints", Bool(f.xZeroPoints)},
            {"transformX", f.transformX},
            {"transformY", f.transformY},
            {"limitBeginStation", f.limitBeginStation},
            {"limitEndStation", f.limitEndStation}};
}

Texts GirderLineTexts(const DeckModel& deck, int row) {
    const GirderLineRow& r = deck.girderLine.rows.at(static_cast<size_t>(row));
    std::string items;
    // The offset type items belong to the row, so they are joined with '/' and compared along with
    // the choice made from them.
    for (size_t i = 0; i < r.initialOffsetTypeItems.size(); ++i)
        items += (i ? "/" : "") + r.initialOffsetTypeItems[i];
    return {
        {"ticked", Bool(deck.ticks.girderLine)},
        {"lineType", ChoiceText(r.lineType, GirderLine::kLineTypes, GirderLine::kLineTypePrompt)},
        {"initialOffset", r.initialOffset},
        {"initialOffsetType",
         ChoiceText(r.initialOffsetType, r.initialOffsetTypeItems, GirderLine::kOffsetTypePrompt)},
        {"initialOffsetTypeItems", items},
        {"terminalOffset", r.terminalOffset},
        {"terminalOffsetType", ChoiceText(r.terminalOffsetType, GirderLine::kTerminalOffsetTypes,
                                          GirderLine::kOffsetTypePrompt)},
        {"terminalEnabled", Bool(r.terminalEnabled)},
        {"elevationShift", r.elevationShift},
        {"description", r.description},
        {"options", Flags(r.options)},
        {"xTypeFractionalPoints", r.xTypeFractionalPoints},
        {"deadLoadCode", r.deadLoadCode}};
}

Texts BentLineTexts(const DeckModel& deck, int row) {
    const BentLineRow& r = deck.bentLine.rows.at(static_cast<size_t>(row));
    return {{"ticked", Bool(deck.ticks.bentLine)},
            {"distance", r.distance},
            {"distanceType",
             ChoiceText(r.distanceType, BentLine::kDistanceTypes, BentLine::kDistanceTypePrompt)},
            {"skewDirection", r.skewDirection},
            {"skewAngle", r.skewAngle},
            {"skewType", ChoiceText(r.skewType, BentLine::kSkewTypes, BentLine::kSkewTypePrompt)},
            {"fractionalPoints", r.fractionalPoints},
            {"description", r.description},
            {"options", Flags(r.options)},
            {"selectedIntersection", r.selectedIntersection},
            {"deadLoadFlag", r.deadLoadFlag},
            {"secondaryReference", r.secondaryReference},
            {"hiddenCodes", r.hiddenCodes}};
}

Texts DeadLoadTexts(const DeckModel& deck, int row) {
    const DeadLoadRow& r = deck.deadLoad.rows.at(static_cast<size_t>(row));
    Texts texts = {{"ticked", Bool(deck.ticks.deadLoad)},
                   {"girderCode", r.girderCode},
                   {"bentLineCode", r.bentLineCode},
                   {"deflectionUnits", r.deflectionUnits},
                   {"hiddenCode", std::string(1, r.hiddenCode)}};
    // One deflection text per tenth point, named deflection0 up to deflection kTenthPoints - 1.
    for (int k = 0; k < DeadLoad::kTenthPoints; ++k)
        texts.emplace_back("deflection" + std::to_string(k), r.Deflection(k));
    return texts;
}

Texts RoadApprTexts(const DeckModel& deck) {
    const RoadAppr& f = deck.roadAppr;
    // The seven offsets, offsets[0] to offsets[6], are named offset1 to offset7.
    return {{"ticked", Bool(deck.ticks.roadAppr)},
            {"beginStructure", f.beginStructure},
            {"endStructure", f.endStructure},
            {"approachLength", f.approachLength},
            {"offset1", f.offsets[0]},
            {"offset2", f.offsets[1]},
            {"offset3", f.offsets[2]},
            {"offset4", f.offsets[3]},
            {"offset5", f.offsets[4]},
            {"offset6", f.offsets[5]},
            {"offset7", f.offsets[6]}};
}

}  // namespace

// Returns the texts of the form named. Row matters only for OverrideRow, GirderLine, BentLine and
// DeadLoad. A value outside the switch gives no texts, so CheckReadCase would then report every
// expected control as missing.
Texts ControlTexts(const DeckModel& deck, Form form, int row) {
    switch (form) {
        case Form::Description:
            return DescriptionTexts(deck);
        case Form::Horizontal:
            return HorizontalTexts(deck);
        case Form::Vertical:
            return VerticalTexts(deck);
        case Form::CrossTrans:
            return CrossTransTexts(deck);
        case Form::OverrideRow:
            return OverrideTexts(deck, row);
        case Form::RefLine:
            return RefLineTexts(deck);
        case Form::GirderLine:
            return GirderLineTexts(deck, row);
        case Form::BentLine:
            return BentLineTexts(deck, row);
        case Form::DeadLoad:
            return DeadLoadTexts(deck, row);
        case Form::RoadAppr:
            return RoadApprTexts(deck);
    }
    return {};
}

void CheckReadCase(const ReadCase& c, Form form, const Reader& read, const Writer& write, int row) {
    DeckModel deck;
    deck.metric = c.metric;
    // The ignored sink collects the warnings of the before card and of the second read, so only
    // the warnings raised by c.card are compared.
    CollectedWarnings ignored, warnings;
    // Reading before into the same deck first lets a case check what a later read keeps or clears,
    // such as options kept and the dead-load flag emptied by a blank card.
    if (!c.before.empty()) read(deck, c.before, ignored);
    read(deck, c.card, warnings);

    // Each control found is removed from expected, so whatever remains after the loop names
    // controls the case expects but the form does not show. A control the case leaves out fails
    // too.
    std::map<std::string, std::string> expected(c.controls.begin(), c.controls.end());
    for (const auto& [name, text] : ControlTexts(deck, form, row)) {
        auto found = expected.find(name);
        if (found == expected.end()) {
            ADD_FAILURE() << "the case does not say what " << name << " shows (it shows \"" << text
                          << "\")";
            continue;
        }
        EXPECT_EQ(text, found->second) << name;
        expected.erase(found);
    }
    for (const auto& [name, text] : expected) ADD_FAILURE() << "no control " << name;
    // Warnings must match in count, text and order.
    EXPECT_EQ(warnings.warnings, c.warnings);

    WrittenCard written = write(deck);
    // If the write fails, the ASSERT ends the case here, so the round trip below is skipped.
    ASSERT_TRUE(written.ok()) << written.failures.front().Message();
    EXPECT_EQ(written.line, c.written);

    // A fresh deck with the same units reads the written line. Writing it again must give the same
    // line, which shows a written card survives another read and write unchanged.
    DeckModel again;
    again.metric = c.metric;
    read(again, written.line, ignored);
    WrittenCard rewritten = write(again);
    ASSERT_TRUE(rewritten.ok()) << rewritten.failures.front().Message();
    EXPECT_EQ(rewritten.line, written.line) << "written, read and written again";
}

// The case's set function fills the deck directly. For a case expected to fail, c.written holds
// the expected message of the first failure rather than a card.
void CheckWriteCase(const WriteCase& c, const Writer& write) {
    DeckModel deck;
    deck.metric = c.metric;
    c.set(deck);
    WrittenCard written = write(deck);
    if (c.fails) {
        ASSERT_FALSE(written.ok()) << "wrote \"" << written.line << "\"";
        EXPECT_EQ(written.failures.front().Message(), c.written);
        return;
    }
    ASSERT_TRUE(written.ok()) << written.failures.front().Message();
    EXPECT_EQ(written.line, c.written);
}

}  // namespace quillon::editor::test
