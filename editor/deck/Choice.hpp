// A combo box or single-selection list box of a data-entry form: the item
// chosen, or none (a combo box then shows its prompt).
//
// An item is its place in its own list (`ListItem<List>`, `List` a tag type
// named for the list): an item of one list cannot be given to another, and
// no plain number stands for an item. A card's code maps to an item, and an
// item back to a code, only in its card's reader and writer.
//
// A coded card column whose character selects no item (a letter, a sign, a
// digit out of range) is kept as that character: the choice stays as it was,
// and the card is written back with the character as it stood, until a
// choice is made in the control.
#pragma once

#include <optional>

namespace quillon::editor {

template <class List>
struct ListItem {
    int index = 0;  // the place in the list, from 0
    friend bool operator==(ListItem, ListItem) = default;
};

template <class List>
struct Choice {
    using Item = ListItem<List>;

    std::optional<Item> chosen;    // none: the prompt shows
    std::optional<char> keptCode;  // the card's character, written back as it stood

    // The user's or the reader's choice of `item`; a kept character goes.
    void Choose(Item item) {
        chosen = item;
        keptCode.reset();
    }
    // The card's character is kept; the choice stays as it was.
    void Keep(char code) { keptCode = code; }
    bool Is(Item item) const { return chosen == item; }
};

}  // namespace quillon::editor
