/*
 * Turns a card line into the texts its form's controls show, and control texts back into a card
 * line, field by field through the card's layout. CardFieldTexts reads columns of a line it does
 * not own and hands them to the conversions for numbers, stations and angles. CardLineWriter puts
 * each field into its CardWriter and collects a WriteFailure for each value the card cannot hold.
 * Finish then yields either the line or those failures, and WrittenCards gathers the results of a
 * card group. Failure messages add a detail that states the columns' limit in this deck's units.
 */
#include "editor/deck/CardFieldAccess.hpp"

#include <algorithm>
#include <string>

namespace quillon::editor {

namespace {

// Names a part of an angle group, such as "BentSkew degrees", from the group's name and the part's
// word.
std::string Joined(std::string_view a, std::string_view b) {
    std::string name(a);
    name += " ";
    name += b;
    return name;
}

}  // namespace

std::string WriteFailure::Message() const {
    std::string message = "Cannot write card " + card;
    // The row is held from 0 and shown from 1, so row 2 reads "girder line row 3"; a card that is
    // no row (row -1) adds nothing here.
    if (row >= 0) message += ", " + rowKind + " " + std::to_string(row + 1);
    message += ": " + field;
    // A drop-down has no text of its own to quote; a row that is one text
    // (a description line) is named by its row alone. A text that holds a
    // double quote (an angle's seconds mark) stands unquoted, so that it
    // reads whole.
    if (fault != FieldFault::NotChosen) {
        // A row of one text has an empty label, so its quoted text follows the colon with no extra
        // blank.
        if (!field.empty()) message += " ";
        // For "abc", quoted is true and the message reads Elevation Shift "abc" is not a number;
        // an angle text such as 12° 30' 15.5" is written bare.
        const bool quoted = text.find('"') == std::string::npos;
        message += quoted ? "\"" + text + "\"" : text;
    }
    message += " " + std::string(FaultText(fault)) + detail + ".";
    return message;
}

std::string CardLineWriter::WidthDetail(int width, int decimals, Point point,
                                        std::string_view text) const {
    // Leading blanks are cut. The min keeps an all-blank text from indexing past its end
    // (find_first_not_of gives npos), which leaves it empty.
    const std::string_view typed = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    const bool negative = !typed.empty() && typed.front() == '-';
    // Every column a digit, but the one a punched point takes and the one
    // a minus sign takes; a negative value keeps at least its decimals.
    const int digits =
        width - (point == Point::Punched && decimals > 0 ? 1 : 0) - (negative ? 1 : 0);
    // With width 3, a punched point and 2 decimals, a negative text leaves 1 digit, fewer than its
    // 2 decimals, so no negative value is offered as the limit.
    if (negative && digits < std::max(decimals, 1)) return ": they hold no negative value";
    const std::string field =
        (negative ? "-" : "") + std::string(static_cast<size_t>(std::max(digits, 1)), '9');
    // A text holding '+' was typed as a station, so the limit is shown as a station in this deck's
    // units rather than as a plain number.
    const bool station = text.find('+') != std::string_view::npos;
    return std::string(negative ? ": the smallest value they hold is "
                                : ": the largest value they hold is ") +
           (station ? FormatStationText(field, decimals, metric_)
                    : CardNumberText(field, decimals));
}

// A failed card puts its failures in and no line, so lines holds only cards that can be written,
// in the order they were added.
bool WrittenCards::Add(WrittenCard card) {
    if (!card.ok()) {
        for (WriteFailure& failure : card.failures) failures.push_back(std::move(failure));
        return false;
    }
    lines.push_back(std::move(card.line));
    return true;
}

// The implied decimals depend on the deck's units and, for a metric deck, on the length unit the
// field is kept in.
std::string CardFieldTexts::NumberText(cards::FieldName name, cards::MetricLength length) const {
    const cards::Field& field = layout_.Find(name.View());
    return CardNumberText(cards::Text(card_, field), field.Decimals(UnitsOf(metric_), length));
}

std::string CardFieldTexts::NumberTextOrEmpty(cards::FieldName name) const {
    return IsBlank(name) ? std::string() : NumberText(name);
}

std::string CardFieldTexts::StationText(cards::FieldName name) const {
    const cards::Field& field = layout_.Find(name.View());
    return FormatStationText(cards::Text(card_, field), field.Decimals(UnitsOf(metric_)), metric_);
}

// The group's own columns span all three parts. The degrees part's width and the seconds part's
// decimals tell the formatter where minutes and seconds begin.
std::string CardFieldTexts::AngleText(cards::FieldName name) const {
    return FormatAngleText(Text(name), layout_.Find(Joined(name.View(), "degrees")).Width(),
                           layout_.Find(Joined(name.View(), "seconds")).Decimals(UnitsOf(metric_)));
}

std::string_view CardFieldTexts::Rest(cards::FieldName name) const {
    // A layout's first column counts from 1. A line ending before the field gives an empty view,
    // not a throw.
    const size_t first = static_cast<size_t>(layout_.Find(name.View()).first - 1);
    return first < card_.size() ? card_.substr(first) : std::string_view();
}

std::string WidestAngleText(const cards::CardLayout& layout, cards::FieldName name) {
    // The line is all 8s up to the group's last column, read as in a deck in feet, so each part
    // shows its widest digits.
    const std::string eights(static_cast<size_t>(layout.Find(name.View()).last), '8');
    return CardFieldTexts(layout, eights, false).AngleText(name);
}

std::string DeckText(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // Bytes below 0x20 and the byte 0x7F become blanks; bytes above 0x7F stand as they are.
        if (byte < 0x20 || byte == 0x7F) c = ' ';
    }
    return out;
}

std::string FirstCharacters(std::string_view text, int width) {
    // A longer text is cut to `width` before any blank is added, so the result is always exactly
    // `width` characters.
    std::string out = DeckText(text.substr(0, static_cast<size_t>(width)));
    out.resize(static_cast<size_t>(width), ' ');
    return out;
}

CardLineWriter::CardLineWriter(const cards::CardLayout& layout, bool metric, std::string rowKind,
                               int row)
    : layout_(layout), metric_(metric), writer_(layout), rowKind_(std::move(rowKind)), row_(row) {}

void CardLineWriter::Fail(std::string_view label, std::string_view text, FieldFault fault,
                          std::string detail) {
    // The card is named by its type text, and the quoted text is made deck-safe so that a control
    // character cannot break the message.
    failures_.push_back(WriteFailure{cards::TypeText(layout_), rowKind_, row_, std::string(label),
                                     DeckText(text), fault, std::move(detail)});
}

std::string CardLineWriter::DecimalsDetail(const cards::Field& field, int decimals,
                                           cards::MetricLength length) const {
    // One decimal is named in the singular: "they hold 1 decimal", else "they hold 2 decimals".
    const std::string holds =
        "they hold " + std::to_string(decimals) + (decimals == 1 ? " decimal" : " decimals");
    // A field whose decimals differ between the units: a value typed in one
    // deck's units may not fit the other's.
    if (field.Decimals(cards::DeckUnits::Feet, length) ==
        field.Decimals(cards::DeckUnits::Metric, length))
        return ": " + holds;
    // Named only when feet and metric decks give this field different decimals, so a value typed
    // for one deck may not fit the other.
    return std::string(": in a ") + (metric_ ? "metric deck " : "deck in feet ") + holds;
}

void CardLineWriter::Number(cards::FieldName name, std::string_view label, std::string_view text,
                            cards::MetricLength length) {
    const cards::Field& field = layout_.Find(name.View());
    NumberWith(field, label, text, field.Decimals(UnitsOf(metric_), length), Point::Implied,
               length);
}

void CardLineWriter::NumberWith(const cards::Field& field, std::string_view label,
                                std::string_view text, int decimals, Point point,
                                cards::MetricLength length) {
    // Even on a fault the returned text (blanks) is put, so the columns after it still land where
    // the layout places them; Finish drops the line anyway.
    WrittenField written = FormatNumberField(text, field.Width(), decimals, point, metric_);
    if (written.fault == FieldFault::TooManyDecimals)
        Fail(label, text, written.fault, DecimalsDetail(field, decimals, length));
    else if (written.fault == FieldFault::TooWide)
        Fail(label, text, written.fault, WidthDetail(field.Width(), decimals, point, text));
    else if (!written.ok())
        Fail(label, text, written.fault);
    // The field is filled before the next one is written, so failures stay in the order the fields
    // were written.
    writer_.Put(field, written.text);
}

void CardLineWriter::Angle(cards::FieldName name, std::string_view label, std::string_view text) {
    // Seconds decimals depend on the deck's units. The degrees width sets both where minutes start
    // and the largest degrees named in the fault detail.
    const int secondDecimals =
        layout_.Find(Joined(name.View(), "seconds")).Decimals(UnitsOf(metric_));
    const int degreeWidth = layout_.Find(Joined(name.View(), "degrees")).Width();
    WrittenField written = FormatAngleField(text, degreeWidth, secondDecimals);
    if (written.fault == FieldFault::TooManyDecimals)
        Fail(label, text, written.fault,
             ": " + std::to_string(secondDecimals) + " decimals of seconds");
    else if (written.fault == FieldFault::TooWide)
        Fail(label, text, written.fault,
             ": they hold at most " + std::string(static_cast<size_t>(degreeWidth), '9') +
                 " degrees");
    else if (!written.ok())
        Fail(label, text, written.fault);
    // The formatted text fills the whole group's field, degrees, minutes and seconds back to back.
    writer_.Put(layout_.Find(name.View()), written.text);
}

void CardLineWriter::Text(cards::FieldName name, std::string_view text) {
    Text(layout_.Find(name.View()), text);
}

void CardLineWriter::Text(const cards::Field& field, std::string_view text) {
    writer_.Put(field, FirstCharacters(text, field.Width()));
}

void CardLineWriter::Character(cards::FieldName name, char c) {
    // The one character goes through DeckText too, so a control character in a kept code is
    // written as a blank.
    writer_.Put(layout_.Find(name.View()), DeckText(std::string_view(&c, 1)));
}

WrittenCard CardLineWriter::Finish() const {
    // Any failure leaves the line empty, even when other fields were written; a caller reads ok()
    // and never sees a part card.
    if (!failures_.empty()) return {std::string(), failures_};
    return {writer_.str(), {}};
}

}  // namespace quillon::editor
