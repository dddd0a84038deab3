/*
 * Inserts and deletes rows of the girder, bent and dead load forms at the current row by shifting
 * row contents with CopyRow. Girder rows are copied so that the line type's dependent offset-type
 * items and terminal enabling are rebuilt before the row's choices land.
 */
#include "editor/deck/RowEditing.hpp"

#include <algorithm>

#include "editor/deck/GirderLineType.hpp"

namespace quillon::editor {

namespace {

template <class Row>
void CopyRow(const Row& from, Row& to) {
    to = from;
}

// The row the operations act on: currentRow, kept within the rows (it always
// is, since rows are never removed).
template <class Form>
size_t Current(const Form& form) {
    const int last = static_cast<int>(form.rows.size()) - 1;
    // Example: with 20 rows, a currentRow of 25 gives 19 and a currentRow of -3 gives 0.
    return static_cast<size_t>(std::clamp(form.currentRow, 0, last));
}

template <class Form, class EmptyRow>
void Insert(Form& form, EmptyRow emptyRow) {
    form.AddRow();
    const size_t current = Current(form);
    // Copies from the bottom up so no row is overwritten before it has moved. Example: 21 rows
    // after AddRow and current 5: rows 19..5 move to 20..6, then row 5 is emptied.
    for (size_t i = form.rows.size() - 1; i > current; --i) CopyRow(form.rows[i - 1], form.rows[i]);
    form.rows[current] = emptyRow();
}

template <class Form, class EmptyRow>
void Delete(Form& form, EmptyRow emptyRow) {
    // Copies from the top down. Example: current 5 of 20 rows: rows 6..19 move to 5..18, then row
    // 19 is emptied.
    for (size_t i = Current(form); i + 1 < form.rows.size(); ++i)
        CopyRow(form.rows[i + 1], form.rows[i]);
    form.rows.back() = emptyRow();
}

}  // namespace

void CopyRow(const GirderLineRow& from, GirderLineRow& to) {
    to = from;
    if (!from.lineType.chosen) return;  // no line type: the row comes as it stood
    // ChooseLineType sets the row's offset-type items and terminal enabling for this type. The
    // three choices are copied after it so they end up as the source row held them.
    ChooseLineType(to, *from.lineType.chosen);
    to.lineType = from.lineType;
    to.initialOffsetType = from.initialOffsetType;
    to.terminalOffsetType = from.terminalOffsetType;
}

// Girder rows are emptied through NewRow, which fills the initial offset-type items; bent and dead
// load rows are emptied with default rows.
void InsertRow(GirderLine& form) { Insert(form, GirderLine::NewRow); }
void DeleteRow(GirderLine& form) { Delete(form, GirderLine::NewRow); }
void InsertRow(BentLine& form) {
    Insert(form, [] { return BentLineRow(); });
}
void DeleteRow(BentLine& form) {
    Delete(form, [] { return BentLineRow(); });
}
void InsertRow(DeadLoad& form) {
    Insert(form, [] { return DeadLoadRow(); });
}
void DeleteRow(DeadLoad& form) {
    Delete(form, [] { return DeadLoadRow(); });
}

}  // namespace quillon::editor
