#include "editor/forms/RowTable.hpp"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/forms/FormControls.hpp"

namespace quillon::editor {

namespace {

constexpr int kColumnSpacing = 2;  // the cells of a row nearly touch, as on the cards
constexpr int kRowSpacing = 1;
constexpr int kHeadingGap = 8;  // between a heading and the next
constexpr char kRowProperty[] = "row";

// The controls of a cell that take the focus by Tab: the cell itself, or the
// check boxes of an options cell.
std::vector<QWidget*> Focusable(QWidget* cell) {
    if (cell->focusPolicy() & Qt::TabFocus) return {cell};
    std::vector<QWidget*> inside;
    for (QWidget* child : cell->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->focusPolicy() & Qt::TabFocus) inside.push_back(child);
    return inside;
}

// The least width that shows a cell's content: a text box needs room for a
// character or two, a drop-down for its longest item or prompt.
int NaturalWidth(QWidget* cell) {
    if (qobject_cast<QLineEdit*>(cell))
        return std::max(cell->minimumWidth(), cell->minimumSizeHint().width());
    return std::max(cell->minimumWidth(), cell->sizeHint().width());
}

}  // namespace

RowTable::RowTable(std::vector<Column> columns, std::vector<Heading> headings, CellMaker maker,
                   int visibleRows, QWidget* parent)
    : QWidget(parent),
      columns_(std::move(columns)),
      headings_(std::move(headings)),
      maker_(std::move(maker)),
      visibleRows_(visibleRows) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("Frame1");
    scroll_->setWidgetResizable(true);
    // A screen narrower than the rows scrolls them sideways, headings with them.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setFocusPolicy(Qt::NoFocus);  // Tab walks the cells, not the frame
    scroll_->verticalScrollBar()->setObjectName("VScroll1");

    // The headings stand in a strip of their own above the rows, scrolled
    // sideways with them; its margins match the rows' frame, and its right
    // margin lets it scroll as far as the rows do.
    headerScroll_ = new QScrollArea(this);
    headerScroll_->setObjectName("Headings");
    headerScroll_->setFrameShape(QFrame::NoFrame);
    headerScroll_->setWidgetResizable(true);
    headerScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    headerScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    headerScroll_->setFocusPolicy(Qt::NoFocus);
    header_ = new QWidget(headerScroll_);
    header_->setObjectName("HeadingStrip");

    rows_ = new QWidget(scroll_);
    auto* rowsLayout = new QVBoxLayout(rows_);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QWidget(rows_);
    grid_ = new QGridLayout(grid);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(kColumnSpacing);
    grid_->setVerticalSpacing(kRowSpacing);
    grid_->setColumnStretch(static_cast<int>(columns_.size()), 1);
    rowsLayout->addWidget(grid);
    rowsLayout->addStretch(1);
    scroll_->setWidget(rows_);

    headerScroll_->setWidget(header_);
    // The headings and the rows scroll sideways as one, whichever is turned
    // (the rows' bar, or a wheel or swipe over the headings).
    QScrollBar* rowsBar = scroll_->horizontalScrollBar();
    QScrollBar* headingsBar = headerScroll_->horizontalScrollBar();
    connect(rowsBar, &QScrollBar::valueChanged, headingsBar, &QScrollBar::setValue);
    connect(headingsBar, &QScrollBar::valueChanged, rowsBar, &QScrollBar::setValue);
    layout->addWidget(headerScroll_);
    layout->addWidget(scroll_, 1);
    AddRow();
}

void RowTable::FixColumnWidths(const std::vector<QWidget*>& firstRow) {
    widths_.assign(columns_.size(), 0);
    for (size_t c = 0; c < columns_.size(); ++c)
        widths_[c] = std::max(Pixels(columns_[c].twips), NaturalWidth(firstRow[c]));
    // Headings are never clipped: a column grows to its heading, a group's
    // last column to what its heading lacks.
    std::vector<QLabel*> labels;
    for (const Heading& heading : headings_) {
        QLabel* label =
            heading.bold ? MakeHeading(heading.text, this) : MakeLabel(heading.text, this);
        labels.push_back(label);
        const int need = label->sizeHint().width() + kHeadingGap;
        int have = kColumnSpacing * (heading.span - 1);
        // A heading's columns are columns of the table, counted from 0.
        const auto first = static_cast<std::size_t>(heading.first);
        const auto end = first + static_cast<std::size_t>(heading.span);
        for (std::size_t c = first; c < end; ++c) have += widths_[c];
        if (need > have) widths_[end - 1] += need - have;
    }
    // Each heading placed over exactly its columns' cells (the rows start
    // inside their frame), its lines stacked from the top; the strip reaches
    // past the rows' width by the rows' scroll bar and frame, so that it
    // scrolls as far as the rows do.
    std::vector<int> left(columns_.size() + 1, scroll_->frameWidth());
    for (size_t c = 0; c < columns_.size(); ++c)
        left[c + 1] = left[c] + widths_[c] + kColumnSpacing;
    std::vector<int> lineTop(1, 0);
    for (size_t i = 0; i < headings_.size(); ++i) {
        const auto line = static_cast<size_t>(headings_[i].line);
        if (lineTop.size() < line + 2) lineTop.resize(line + 2, 0);
        lineTop[line + 1] = std::max(lineTop[line + 1], labels[i]->sizeHint().height());
    }
    for (size_t line = 1; line < lineTop.size(); ++line) lineTop[line] += lineTop[line - 1];
    for (size_t i = 0; i < headings_.size(); ++i) {
        const Heading& heading = headings_[i];
        const auto first = static_cast<size_t>(heading.first);
        const auto end = first + static_cast<size_t>(heading.span);
        const auto line = static_cast<size_t>(heading.line);
        QLabel* label = labels[i];
        label->setParent(header_);
        label->show();
        label->setAlignment((heading.span > 1 ? Qt::AlignHCenter : Qt::AlignLeft) |
                            Qt::AlignBottom);
        label->setGeometry(left[first], lineTop[line], left[end] - kColumnSpacing - left[first],
                           lineTop[line + 1] - lineTop[line]);
    }
    header_->setMinimumSize(
        left.back() + scroll_->verticalScrollBar()->sizeHint().width() + 2 * scroll_->frameWidth(),
        lineTop.back());

    int rowsWidth = kColumnSpacing * (static_cast<int>(columns_.size()) - 1);
    int rowHeight = 0;
    for (size_t c = 0; c < columns_.size(); ++c) {
        rowsWidth += widths_[c];
        rowHeight = std::max(rowHeight, firstRow[c]->sizeHint().height());
    }
    const int frames = 2 * scroll_->frameWidth();
    const int bar = scroll_->verticalScrollBar()->sizeHint().width();
    // At its natural width the form shows every column; narrower, the rows
    // scroll sideways down to the first two columns.
    naturalWidth_ = rowsWidth + bar + frames;
    scroll_->setMinimumWidth(
        std::min(naturalWidth_, widths_[0] + kColumnSpacing + widths_[1] + bar + frames));
    scroll_->setMinimumHeight(visibleRows_ * (rowHeight + kRowSpacing) + frames +
                              scroll_->horizontalScrollBar()->sizeHint().height());
    headerScroll_->setFixedHeight(header_->minimumHeight());
}

void RowTable::AddRow() {
    const int row = RowCount();
    std::vector<QWidget*> cells = maker_(row);
    if (widths_.empty()) FixColumnWidths(cells);
    for (size_t c = 0; c < cells.size() && c < columns_.size(); ++c) {
        QWidget* cell = cells[c];
        cell->setParent(grid_->parentWidget());
        cell->setObjectName(QString("%1(%2)").arg(columns_[c].name).arg(row));
        cell->setFixedWidth(widths_[c]);
        grid_->addWidget(cell, row, static_cast<int>(c));
        for (QWidget* control : Focusable(cell)) {
            control->setProperty(kRowProperty, row);
            control->installEventFilter(this);
            if (last_) QWidget::setTabOrder(last_, control);
            last_ = control;
        }
        cell->show();
    }
    cells_.push_back(std::move(cells));
}

void RowTable::RemoveLastRow() {
    for (QWidget* cell : cells_.back()) delete cell;
    cells_.pop_back();
    last_ = nullptr;
    for (QWidget* cell : cells_.back())
        for (QWidget* control : Focusable(cell)) last_ = control;
}

void RowTable::SetRowCount(int rows) {
    while (RowCount() < rows) AddRow();
    while (RowCount() > std::max(rows, 1)) RemoveLastRow();
}

QWidget* RowTable::Cell(int column, int row) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= static_cast<int>(columns_.size()))
        return nullptr;
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void RowTable::ScrollToTop() { scroll_->verticalScrollBar()->setValue(0); }

void RowTable::FollowInTabOrder(QWidget* before) {
    QWidget* previous = before;
    for (const std::vector<QWidget*>& row : cells_)
        for (QWidget* cell : row)
            for (QWidget* control : Focusable(cell)) {
                QWidget::setTabOrder(previous, control);
                previous = control;
            }
    last_ = previous;
}

QSize RowTable::sizeHint() const {
    const QSize hint = QWidget::sizeHint();
    return {std::max(hint.width(), naturalWidth_), hint.height()};
}

bool RowTable::eventFilter(QObject* watched, QEvent* event) {
    // The cell that takes the focus, by Tab or a click, comes into view.
    if (event->type() == QEvent::FocusIn)
        if (auto* control = qobject_cast<QWidget*>(watched)) {
            // The whole cell, not only a text box's cursor.
            const QRect cell(control->mapTo(rows_, QPoint(0, 0)), control->size());
            scroll_->ensureVisible(cell.center().x(), cell.center().y(), cell.width() / 2 + 1,
                                   cell.height() / 2 + 1);
        }
    if (event->type() == QEvent::FocusOut) {
        const QVariant row = watched->property(kRowProperty);
        if (row.isValid()) emit CellLeft(row.toInt());
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quillon::editor
