/*
 * Prints the viewer's listing on the chosen printer in an 8 point fixed-pitch font. ChooseCopies
 * runs first: it shows the print dialog in landscape, reads the copy count and resets the printer
 * to one copy. PrintCopies then repeats the whole listing itself, starting each copy on a fresh
 * page. PageWriter places lines at fixed spacing and starts a page when one is full or a form feed
 * asks for one.
 */
#include "editor/window/ListingPrinter.hpp"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "editor/forms/DeckText.hpp"

namespace quillon::editor {

namespace {

// Lines set one under the other, a page at a time.
class PageWriter {
public:
    PageWriter(QPrinter& printer, QPainter& painter) : printer_(printer), painter_(painter) {
        const QFontMetricsF metrics(painter.font(), &printer);
        lineHeight_ = metrics.lineSpacing();
        ascent_ = metrics.ascent();
        const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
        // Counts whole lines only, and at least one even when the font is taller than the page; a
        // 4800 pixel paint area with 100 pixel lines gives 48.
        linesPerPage_ = std::max(1, static_cast<int>(std::floor(area.height() / lineHeight_)));
    }

    void NewPage() {
        // The first page is the one QPainter::begin opened, so only later pages call newPage.
        if (pageStarted_) printer_.newPage();
        pageStarted_ = true;
        line_ = 0;
    }
    // A form feed: a new page unless this one is still empty.
    void FormFeed() {
        if (line_ > 0) NewPage();
    }
    void Line(const QString& text) {
        if (!pageStarted_ || line_ >= linesPerPage_) NewPage();
        // Adding the ascent turns the line's top into the baseline that drawText expects.
        painter_.drawText(QPointF(0, line_ * lineHeight_ + ascent_), text);
        ++line_;
    }

private:
    QPrinter& printer_;
    QPainter& painter_;
    double lineHeight_ = 1;
    double ascent_ = 0;
    int linesPerPage_ = 1;
    int line_ = 0;
    bool pageStarted_ = false;
};

}  // namespace

QFont ListingPrintFont() {
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(8);
    return font;
}

bool PrintListing(QPrinter& printer, const QString& text, int copies) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Re-resolves the font for the printer as paint device, so the metrics PageWriter reads match
    // what is drawn.
    painter.setFont(QFont(ListingPrintFont(), &printer));
    PageWriter pages(printer, painter);

    QString body = text;
    // Drops one final newline so the listing does not end with a blank printed line.
    if (body.endsWith(QLatin1Char('\n'))) body.chop(1);
    const QStringList lines = body.split(QLatin1Char('\n'));
    for (int copy = 0; copy < copies; ++copy) {
        pages.NewPage();
        for (const QString& line : lines) {
            const QStringList parts = line.split(QLatin1Char('\f'));
            for (qsizetype k = 0; k < parts.size(); ++k) {
                if (k > 0) pages.FormFeed();
                // A form feed takes no line of its own.
                if (parts[k].isEmpty() && parts.size() > 1) continue;
                pages.Line(parts[k]);
            }
        }
    }
    return painter.end();
}

ListingPrinter::ListingPrinter(QWidget* owner)
    : owner_(owner), printer_(QPrinter::HighResolution) {}

std::optional<int> ListingPrinter::ChooseCopies() {
    printer_.setPageOrientation(QPageLayout::Landscape);
    printer_.setCopyCount(1);
    QPrintDialog dialog(&printer_, owner_);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Never fewer than one copy. The count is then reset so the printer does not multiply the
    // copies that PrintListing already repeats.
    const int copies = std::max(1, printer_.copyCount());
    printer_.setCopyCount(1);
    return copies;
}

void ListingPrinter::PrintCopies(std::string_view text, int copies) {
    PrintListing(printer_, FromDeckText(text), copies);
}

}  // namespace quillon::editor
