#include "editor/deck/DescriptionCards.hpp"

#include <array>
#include <string>

#include "cards/CardLayouts.hpp"

namespace quillon::editor {

namespace {

constexpr const cards::CardLayout& kFirst = cards::kDescriptionCard;
constexpr const cards::CardLayout& kTextCard = cards::kDescriptionTextCard;
constexpr cards::FieldName kText("Description.Text");

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The position of `key` in `text` from `from` on, letter case ignored.
size_t FindIgnoringCase(std::string_view text, std::string_view key, size_t from = 0) {
    for (size_t i = from; i + key.size() <= text.size(); ++i) {
        size_t j = 0;
        while (j < key.size() && Lower(text[i + j]) == Lower(key[j])) ++j;
        if (j == key.size()) return i;
    }
    return std::string_view::npos;
}

constexpr std::string_view kMetric = "Metric";

struct Key {
    std::string_view key;
    std::string Description::*box;
};
constexpr std::array<Key, 5> kValueKeys = {{{"Project:", &Description::projectNumber},
                                            {"Designer:", &Description::designer},
                                            {"Detailer:", &Description::detailer},
                                            {"Subaccount:", &Description::subaccount},
                                            {"Location:", &Description::location}}};

// Whether `key` stands at `at` in `text`, letter case ignored.
bool IsKeyAt(std::string_view text, size_t at, std::string_view key) {
    return FindIgnoringCase(text.substr(at, key.size()), key) == 0;
}

// The position of `key` in `text`, letter case ignored, at the first place
// where a key can stand: the text's first non-blank, or the first non-blank
// after a ";". The writer lays the keys out so (" Project: ...; Subaccount:
// ...;"), each value ending at its ";" and holding no ";" (the key boxes
// refuse one), so another key's name inside a value is never taken for that
// key, and every key the writer wrote is found.
size_t FindKey(std::string_view text, std::string_view key) {
    size_t at = text.find_first_not_of(' ');
    while (at != std::string_view::npos) {
        if (IsKeyAt(text, at, key)) return at;
        const size_t end = text.find(';', at);
        if (end == std::string_view::npos) break;
        at = text.find_first_not_of(' ', end + 1);
    }
    return std::string_view::npos;
}

bool StartsWithKey(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    if (IsKeyAt(text, first, kUnitsKey)) return true;
    for (const Key& key : kValueKeys)
        if (IsKeyAt(text, first, key.key)) return true;
    return false;
}

// The key's value: after the key and one blank, up to a ";" as it stands,
// blanks included. A value that runs to the line's end loses its trailing
// blanks, which pad the card.
std::string ValueAfter(std::string_view text, size_t keyEnd) {
    size_t start = keyEnd;
    if (start < text.size() && text[start] == ' ') ++start;
    if (start >= text.size()) return std::string();
    std::string_view value = text.substr(start);
    if (const size_t end = value.find(';'); end != std::string_view::npos)
        return std::string(value.substr(0, end));
    size_t last = value.find_last_not_of(' ');
    return std::string(value.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

std::string TextCard(std::string_view text) { return cards::TypeText(kTextCard) + DeckText(text); }

bool HoldsUnitsKey(std::string_view text) {
    return FindIgnoringCase(text, kUnitsKey) != std::string_view::npos;
}

constexpr char kValueEnd = ';';

}  // namespace

std::optional<std::string> KeyValueRefusal(std::string_view value) {
    if (value.find(kValueEnd) != std::string_view::npos)
        return "A key box cannot hold \";\": it ends the value on its card.";
    if (HoldsUnitsKey(value))
        return "A key box cannot hold \"Units:\": it sets the units of the deck's run.";
    return std::nullopt;
}

std::optional<FieldFault> DescriptionLineFault(std::string_view line) {
    if (StartsWithKey(line)) return FieldFault::BeginsWithAKey;
    if (HoldsUnitsKey(line)) return FieldFault::SetsTheUnits;
    return std::nullopt;
}

void ReadFirstCard(DeckModel& deck, std::string_view card, MessageSink&) {
    CardFieldTexts fields(kFirst, card, deck.metric);
    deck.description.structureId = fields.Text("Description.StructureID");
    const char mark = fields.Character("MetricMark");
    deck.metric = mark == 'M' || mark == 'm';
}

void ReadDescriptionCard(DeckModel& deck, std::string_view card, MessageSink&) {
    deck.ticks.description = true;
    const std::string_view text = CardFieldTexts(kTextCard, card, deck.metric).Rest(kText);
    if (!StartsWithKey(text)) {
        deck.description.generalDescription.emplace_back(text);
        return;
    }
    // "Units:" counts wherever it stands on the card, as the run's units rule
    // (cards::IsMetricDeck) finds it: the key boxes refuse it in a value.
    if (size_t units = FindIgnoringCase(text, kUnitsKey); units != std::string_view::npos)
        deck.metric =
            FindIgnoringCase(text, kMetric, units + kUnitsKey.size()) != std::string_view::npos;
    for (const Key& key : kValueKeys) {
        size_t at = FindKey(text, key.key);
        if (at != std::string_view::npos)
            deck.description.*key.box = ValueAfter(text, at + key.key.size());
    }
}

WrittenCards WriteDescriptionCards(const DeckModel& deck) {
    const Description& form = deck.description;
    WrittenCards out;
    CardLineWriter first(kFirst, deck.metric);
    first.Text("Description.StructureID", form.structureId);
    if (deck.metric) first.Character("MetricMark", 'M');
    out.Add(first.Finish());
    out.lines.push_back(TextCard(std::string(" ") + std::string(kUnitsKey) + " " +
                                 (deck.metric ? "metric" : "feet") + ";"));
    out.lines.push_back(
        TextCard(" Project: " + form.projectNumber + "; Subaccount: " + form.subaccount + ";"));
    out.lines.push_back(
        TextCard(" Designer: " + form.designer + "; Detailer: " + form.detailer + ";"));
    out.lines.push_back(TextCard(" Location: " + form.location + ";"));
    if (form.generalDescription.empty()) out.lines.push_back(TextCard(""));
    for (size_t i = 0; i < form.generalDescription.size(); ++i) {
        const std::string& line = form.generalDescription[i];
        if (const std::optional<FieldFault> fault = DescriptionLineFault(line)) {
            CardLineWriter refused(kTextCard, deck.metric, "General Description line",
                                   static_cast<int>(i));
            refused.Fail("", line, *fault, ": reword it");
            out.Add(refused.Finish());
        } else {
            out.lines.push_back(TextCard(line));
        }
    }
    return out;
}

}  // namespace quillon::editor
