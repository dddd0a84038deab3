/*
 * Reads the vertical alignment (02) card into the Vertical form and writes it back, driven by the
 * kBoxes table. Each entry ties a card field and its label to a member of Vertical and to a Kind
 * that decides how a blank field reads. Writing treats all kinds alike, passing each text with its
 * label to the card writer's Number.
 */
#include "editor/deck/VerticalCard.hpp"

#include <array>

#include "cards/CardLayouts.hpp"

namespace quillon::editor {

namespace {

constexpr const cards::CardLayout& kCard = cards::kVerticalAlignmentCard;

enum class Kind {
    Number,  // a blank field shows "0"
    Grade,   // a blank field is a grade not given: an empty box, written blank again
    Station  // a blank field is no PI: an empty box
};

struct Box {
    cards::FieldName field;
    std::string_view label;
    // A member pointer applied to deck.vertical, so one loop serves all ten boxes in both
    // directions.
    std::string Vertical::*text;
    Kind kind;
};

// In column order.
constexpr std::array<Box, 10> kBoxes = {{
    {"Vertical.GradeIn", "% Grade In", &Vertical::gradeIn, Kind::Grade},
    {"Vertical.InLength1", "In Length (Vertical Curve #1)", &Vertical::inLength1, Kind::Number},
    {"Vertical.PISta1", "PI Station (Vertical Curve #1)", &Vertical::piStation1, Kind::Station},
    {"Vertical.PIElev1", "PI Elevation (Vertical Curve #1)", &Vertical::piElevation1, Kind::Number},
    {"Vertical.OutLength1", "Out Length (Vertical Curve #1)", &Vertical::outLength1, Kind::Number},
    {"Vertical.InLength2", "In Length (Vertical Curve #2)", &Vertical::inLength2, Kind::Number},
    {"Vertical.PISta2", "PI Station (Vertical Curve #2)", &Vertical::piStation2, Kind::Station},
    {"Vertical.PIElev2", "PI Elevation (Vertical Curve #2)", &Vertical::piElevation2, Kind::Number},
    {"Vertical.OutLength2", "Out Length (Vertical Curve #2)", &Vertical::outLength2, Kind::Number},
    {"Vertical.GradeOut", "% Grade Out", &Vertical::gradeOut, Kind::Grade},
}};

}  // namespace

void ReadVerticalCard(DeckModel& deck, std::string_view card, MessageSink&) {
    deck.ticks.vertical = true;
    CardFieldTexts fields(kCard, card, deck.metric);
    for (const Box& box : kBoxes) {
        std::string& text = deck.vertical.*box.text;
        // Grades read through NumberTextOrEmpty and stations through StationText, so a blank in
        // those fields becomes an empty box rather than "0".
        switch (box.kind) {
            case Kind::Number:
                text = fields.NumberText(box.field);
                break;
            case Kind::Grade:
                text = fields.NumberTextOrEmpty(box.field);
                break;
            case Kind::Station:
                text = fields.StationText(box.field);
                break;
        }
    }
}

WrittenCard WriteVerticalCard(const DeckModel& deck) {
    CardLineWriter out(kCard, deck.metric);
    // Station and grade boxes also go through Number; an empty grade box is written blank again.
    for (const Box& box : kBoxes) out.Number(box.field, box.label, deck.vertical.*box.text);
    return out.Finish();
}

}  // namespace quillon::editor
