// The numeric fields of a card as the engine reads them, blanks as zeros and
// with the implied decimals of a deck in feet, and the rule every card reader
// of the engine keeps: a field that is not a number reads as 0, the other
// fields are still read, and the first field that failed is the one the
// card's fatal box names. What the failure costs is the card's own rule.
#pragma once

#include <string>
#include <string_view>

#include "cards/CardLayout.hpp"

namespace quillon::engine {

// The first field of a card that did not read as a number.
struct FieldFailure {
    bool failed = false;
    int firstColumn = 0;
    int lastColumn = 0;
    std::string name;  // upper case, as the listing names it ("PI STATION")
};

// A field of a card layout with the name the listing gives it.
struct NamedField {
    const cards::Field& field;
    const char* name;
};

// The message line of the fatal box that names the field:
// "INVALID NUMBER IN COLUMNS 13-23 (PI STATION)".
std::string FieldFailureText(const FieldFailure& failure);

// Names `field` in `failure` unless an earlier field of the card failed.
void NoteFieldFailure(FieldFailure& failure, const NamedField& field);

// The field read as a number (Fw.d with its implied decimals, Iw with none),
// or 0 with the failure noted.
double ReadNumberField(std::string_view card, const NamedField& field, FieldFailure& failure);

// An Iw field (sign and digits only), or 0 with the failure noted.
int ReadIntegerField(std::string_view card, const NamedField& field, FieldFailure& failure);

}  // namespace quillon::engine
