/*
 * Reads a card's numeric fields through cards::Number and cards::Integer. A field that fails reads
 * as 0 and is recorded in a FieldFailure, which keeps only the card's first failure so that
 * FieldFailureText can name it in the fatal box.
 */
#include "engine/run/FieldFailure.hpp"

#include "cards/CardFields.hpp"

namespace quillon::engine {

std::string FieldFailureText(const FieldFailure& failure) {
    return "INVALID NUMBER IN COLUMNS " + std::to_string(failure.firstColumn) + "-" +
           std::to_string(failure.lastColumn) + " (" + failure.name + ")";
}

void NoteFieldFailure(FieldFailure& failure, const NamedField& field) {
    // A later failure leaves the earlier one in place, so reading the fields in card order names
    // the earliest bad field.
    if (failure.failed) return;
    failure.failed = true;
    failure.firstColumn = field.field.first;
    failure.lastColumn = field.field.last;
    failure.name = field.name;
}

double ReadNumberField(std::string_view card, const NamedField& field, FieldFailure& failure) {
    const auto read = cards::Number(card, field.field);
    if (read.ok()) return read.value;
    NoteFieldFailure(failure, field);
    return 0.0;
}

int ReadIntegerField(std::string_view card, const NamedField& field, FieldFailure& failure) {
    const auto read = cards::Integer(card, field.field);
    if (read.ok()) return read.value;
    NoteFieldFailure(failure, field);
    return 0;
}

}  // namespace quillon::engine
