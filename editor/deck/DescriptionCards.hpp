// The 00 group: the first card (structure identifier, metric mark) and the
// 00 text cards, of which the key cards ("Units:", "Project:", "Subaccount:",
// "Designer:", "Detailer:", "Location:") fill the Description form's boxes
// and every other card is one line of its general description.
//
// Readers take a card as the file holds it (any length, no padding).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/deck/CardFieldAccess.hpp"
#include "editor/deck/DeckModel.hpp"
#include "editor/deck/MessageSink.hpp"

namespace quillon::editor {

// The first card: the structure identifier (ten characters, blanks kept) and
// the units ("M" or "m" in the mark column: metric).
void ReadFirstCard(DeckModel& deck, std::string_view card, MessageSink& sink);

// The key of the units card.
inline constexpr std::string_view kUnitsKey = "Units:";

// Why a text of the Description form would not come back from the deck as
// it was typed, or nothing when it would. "Units:" (letter case ignored) sets
// the units of the deck's run wherever it stands on a 00 card
// (cards::IsMetricDeck), so neither a key value nor a description line may
// hold it. A key value may not hold a ";", which ends it on its card; a
// description line may not begin with a key (blanks before it passed over),
// or the reader takes it for a key card.
std::optional<std::string> KeyValueRefusal(std::string_view value);
std::optional<FieldFault> DescriptionLineFault(std::string_view line);

// A 00 card after the first. A key card is one whose text, after leading
// blanks, begins with a key. A key of a box counts only where a key can
// stand: at the start of the text or after a ";", blanks between passed
// over; so another key's name inside a value is part of the value. Each key
// found sets its box with the text after the key (one blank after it
// skipped) up to a ";", or to the card's end with its trailing blanks cut.
// "Units:" anywhere on the card makes the deck English, and metric when
// "Metric" follows it. Any other card is a description line: the card's text
// as it stands.
void ReadDescriptionCard(DeckModel& deck, std::string_view card, MessageSink& sink);

// The first card, the units, project, designer and location cards, and one
// card per description line (one card "00" when there is none). A
// description line with a DescriptionLineFault is not written: the failure
// names it.
WrittenCards WriteDescriptionCards(const DeckModel& deck);

}  // namespace quillon::editor
