#include "engine/run/ListingWriter.hpp"

#include <algorithm>

#include "fixedform/RecordWriter.hpp"
#include "listing/LineTableLayout.hpp"
#include "listing/PageHeading.hpp"

namespace quillon::engine {

namespace ff = quillon::fixedform;

namespace tb = listing::title_block;
namespace hl = listing::heading_line;

namespace {

// The text at its column.
ff::Record& Put(ff::Record& record, listing::PlacedText placed) {
    return record.Column(placed.first).Text(placed.text);
}

// A field of the heading line: the text padded or cut to its width.
ff::Record& Put(ff::Record& record, listing::Field field, std::string_view text) {
    return record.Column(field.first).A(ff::PadRight(text, field.width), field.width);
}

// A title-block record: the art row, the text at its column, the art row again.
std::string TitleRecord(size_t art, listing::PlacedText text) {
    ff::Record record;
    record.Column(tb::kArtColumn).Text(tb::kArt[art]);
    Put(record, text).Column(tb::kSecondArtColumn).Text(tb::kArt[art]);
    return record.str();
}

}  // namespace

void ListingWriter::WritePageHeading(int need, int use) {
    if (need < -1 || use < 0) return;
    bool fits = need == 0 || linesLeft_ >= pageLength_ || (need > 0 && need <= linesLeft_);
    if (!fits) {
        linesLeft_ = -1;
        if (need == -1 && use == 0) return;
        if (pageCounter_ > 0) out_ << " \f";  // no line end: the title block follows on it
        ++pageCounter_;
        if (titleBlock_.empty()) titleBlock_ = TitleBlock();
        for (const std::string& record : titleBlock_) Write(record);
        Write(HeadingLine());
        linesLeft_ = pageLength_;
    }
    linesLeft_ = std::min(linesLeft_, pageLength_) - use;
}

void ListingWriter::Write(std::string_view record) {
    // Straight into the stream's buffer: a listing is written a line at a
    // time, a million lines for a large deck. A short write is a failed
    // stream, as it would be through operator<<.
    std::streambuf* buffer = out_.rdbuf();
    const auto size = static_cast<std::streamsize>(record.size());
    if (!out_ || buffer == nullptr || buffer->sputn(record.data(), size) != size ||
        buffer->sputc('\n') == std::char_traits<char>::eof())
        out_.setstate(std::ios::badbit);
}

std::vector<std::string> ListingWriter::TitleBlock() const {
    const std::string organisation = ff::PadRight(tb::kOrganisation.text, tb::kOrganisationWidth);
    std::vector<std::string> block;
    block.push_back(TitleRecord(0, tb::kPageMarker));
    block.push_back(TitleRecord(1, {organisation, tb::kOrganisation.first}));
    block.push_back(TitleRecord(2, tb::kDepartment));
    block.push_back(TitleRecord(3, {tb::OutputText(variant_), tb::kOutputColumn}));
    block.emplace_back();
    return block;
}

std::string ListingWriter::HeadingLine() const {
    const HeadingTexts& h = headings_;
    ff::Record record;
    Put(record, hl::kStructureLabel);
    Put(record, hl::kStructureId, h[HeadingTexts::kStructureId]);
    Put(record, hl::kSectionNumber, h[HeadingTexts::kSectionNumber]);
    Put(record, hl::kSystemName);
    Put(record, hl::kVersion, h[HeadingTexts::kVersion]);
    Put(record, hl::kDate, h[HeadingTexts::kDate]);
    Put(record, hl::kTime, h[HeadingTexts::kTime]);
    Put(record, hl::kPageLabel);
    return record.Column(hl::kPageNumber.first).I(pageCounter_, hl::kPageNumber.width).str();
}

std::string ErrorBoxLine(const std::vector<std::pair<int, std::string>>& texts) {
    ff::Record record;
    Put(record, listing::error_box::kLeft);
    for (const auto& [column, text] : texts) record.Column(column).Text(text);
    Put(record, listing::error_box::kRight);
    return record.str();
}

int CentredBoxBlanks(const std::string& text) {
    return std::max(0, (kBoxTextWidth - static_cast<int>(text.size())) / 2);
}

}  // namespace quillon::engine
