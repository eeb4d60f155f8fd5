/*
 * Lays the contacts out as printed pages. DrawPhoneList walks them in order and asks Pages where
 * each line goes; Pages turns columns and pages as they fill and draws a page's footer as soon as
 * the page starts. Texts are measured through the job and shortened by Fitted before they are
 * drawn. Positions run downward from the top of the printable area, and the job must be open
 * before a Pages object is made, since its constructor already draws.
 */
#include "PhoneListPages.h"

#include <Catalog.h>
#include <PrintJob.h>

#include <algorithm>

#include "PrintedContacts.h"

namespace {

constexpr float kBodySize = 9, kHeadingSize = 12, kNoteSize = 7.5f, kFooterSize = 8;
constexpr float kColumnGap = 18, kTwoColumnsFrom = 400; // points
// Contacts between two looks at cancel, which are also the progress reports.
constexpr size_t kProgressEvery = 1024;
constexpr const char* kEllipsis = "\xE2\x80\xA6";

float LineHeight(const BPrintJob& job, float size, bool bold) {
    font_height h = job.Height(size, bold);
    return (h.ascent + h.descent + h.leading) * 1.15f;
}

// text cut at a character boundary and ended by an ellipsis so that it takes at most width.
std::string Fitted(const BPrintJob& job, std::string_view text, float size, bool bold, float width) {
    std::string whole(text);
    if (job.StringWidth(whole.c_str(), size, bold) <= width) return whole;
    // Only these offsets are used for cutting, so a UTF-8 character is never split: "aéb" is four
    // bytes long and gives 1, 3 and 4.
    std::vector<size_t> ends; // where each character ends
    for (size_t i = 1; i <= text.size(); i++)
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
    size_t low = 0, high = ends.size(); // the first low characters fit
    while (low < high) {
        // Rounded up so that low = mid always advances: with low 0 and high 1, mid is 1. It also
        // keeps mid - 1 a valid index.
        size_t mid = (low + high + 1) / 2;
        std::string candidate = std::string(text.substr(0, ends[mid - 1])) + kEllipsis;
        if (job.StringWidth(candidate.c_str(), size, bold) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    // When not even one character fits beside it, the ellipsis stands alone.
    return std::string(text.substr(0, low ? ends[low - 1] : 0)) + kEllipsis;
}

// Where the next line goes: column by column, page by page, each page with its footer.
class Pages {
public:
    Pages(BPrintJob& job, const PhoneListOptions& options) : job(job), options(options) {
        BRect area = job.PrintableRect();
        width = area.Width();
        height = area.Height();
        columns = width >= kTwoColumnsFrom ? 2 : 1;
        // With a width of 500 there are two columns of (500 - 18) / 2 = 241 points; a single
        // column takes the full width, as the gap term is then 0.
        columnWidth = (width - kColumnGap * float(columns - 1)) / float(columns);
        // Lines end here; the footer's own line height and 6 points stay free below.
        bottom = height - LineHeight(job, kFooterSize, false) - 6;
        Footer();
    }

    // Moves on to the next column, or page, unless this column has room for needed points.
    void Need(float needed) {
        // At the top of a column anything is accepted, as a block taller than the column would fit
        // no better in the next one and would leave this one empty.
        if (top + needed <= bottom || top == 0) return;
        top = 0;
        if (++column < columns) return;
        column = 0;
        job.NewPage();
        page++;
        Footer();
    }
    // A line of the height: where its column's left edge and its top are.
    BPoint Line(float lineHeight) {
        Need(lineHeight);
        BPoint at(float(column) * (columnWidth + kColumnGap), top);
        top += lineHeight;
        return at;
    }
    float ColumnWidth() const { return columnWidth; }

private:
    void Footer() {
        font_height h = job.Height(kFooterSize, false);
        float baseline = height - h.descent;
        job.StrokeLine(BPoint(0, bottom + 2), BPoint(width, bottom + 2));
        std::string number = BTranslateFormat("Page %number%", {{"number", std::to_string(page)}});
        float numberWidth = job.StringWidth(number.c_str(), kFooterSize, false);
        // The number is measured first and the title gets the rest, less 24 points between them.
        std::string title = Fitted(job, options.title, kFooterSize, false, width - numberWidth - 24);
        job.DrawString(title.c_str(), BPoint(0, baseline), kFooterSize, false);
        job.DrawString(number.c_str(), BPoint(width - numberWidth, baseline), kFooterSize, false);
    }

    BPrintJob& job;
    // A reference, so the options must outlive the pages.
    const PhoneListOptions& options;
    float width, height, bottom, columnWidth;
    int columns;
    int column = 0, page = 1;
    float top = 0;
};

} // namespace

std::string HeadingOf(std::string_view name) {
    size_t start = name.find_first_not_of(" \t");
    // An empty or blank name shares the heading of digits and signs.
    if (start == std::string_view::npos) return "#";
    unsigned char c = static_cast<unsigned char>(name[start]);
    if (c < 0x80) {
        if (c >= 'a' && c <= 'z') return std::string(1, char(c - 'a' + 'A'));
        if (c >= 'A' && c <= 'Z') return std::string(1, char(c));
        return "#";
    }
    // Takes the continuation bytes along, so that the heading is one whole UTF-8 character.
    size_t end = start + 1;
    while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) end++;
    return std::string(name.substr(start, end - start));
}

bool DrawPhoneList(BPrintJob& job, const PrintedContacts& contacts, const PhoneListOptions& options,
                   const std::atomic<bool>& cancel, const std::function<void(size_t)>& progress) {
    Pages pages(job, options);
    const float body = LineHeight(job, kBodySize, false);
    const float heading = LineHeight(job, kHeadingSize, true) * 1.2f;
    const float noteLine = LineHeight(job, kNoteSize, false);
    const float bodyAscent = job.Height(kBodySize, false).ascent;
    const float headingAscent = job.Height(kHeadingSize, true).ascent;
    const float noteAscent = job.Height(kNoteSize, false).ascent;
    // The wider of the two words, so that the numbers end at the same place in every row.
    const float locationWidth = std::max(job.StringWidth("HOME", kNoteSize, false),
                                         job.StringWidth("WORK", kNoteSize, false));
    const float columnWidth = pages.ColumnWidth();
    std::string lastHeading;
    for (size_t i = 0; i < contacts.Count(); i++) {
        // True for the first contact too, so a cancel set before drawing began ends it at once.
        if (i % kProgressEvery == 0) {
            if (cancel) return false;
            progress(i);
        }
        std::string key = HeadingOf(contacts.Name(i));
        // Compares with the previous contact only, so the contacts must come sorted for a letter
        // to have one heading.
        if (i == 0 || key != lastHeading) {
            pages.Need(heading + body); // never a heading alone at a column's foot
            BPoint at = pages.Line(heading);
            // Line gives the top of a line and DrawString wants its baseline, hence the ascent.
            job.DrawString(key.c_str(), BPoint(at.x, at.y + headingAscent), kHeadingSize, true);
            lastHeading = key;
        }
        BPoint at = pages.Line(body);
        float baseline = at.y + bodyAscent;
        const char* location = contacts.Location(i) == 'h' ? "HOME" : "WORK";
        job.DrawString(location, BPoint(at.x + columnWidth - locationWidth, baseline), kNoteSize, false);
        // The number is placed first, with at most 60% of the column (144.6 of 241 points); the
        // name gets what is left.
        float telRoom = columnWidth * 0.6f;
        std::string tel = Fitted(job, contacts.Tel(i), kBodySize, false, telRoom);
        float telWidth = job.StringWidth(tel.c_str(), kBodySize, false);
        float telLeft = at.x + columnWidth - locationWidth - 6 - telWidth;
        job.DrawString(tel.c_str(), BPoint(telLeft, baseline), kBodySize, false);
        std::string name = Fitted(job, contacts.Name(i), kBodySize, false, telLeft - at.x - 8);
        job.DrawString(name.c_str(), BPoint(at.x, baseline), kBodySize, false);
        if (!options.notes) continue;
        std::string_view note = contacts.Note(i);
        while (!note.empty()) {
            // Without a line break, find gives npos and the end becomes the note's size.
            size_t end = std::min(note.find('\n'), note.size());
            std::string_view line = note.substr(0, end);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // Steps over the break but never past the end. "a\n\nb" gives three lines, the middle
            // one blank; a break at the very end adds none.
            note.remove_prefix(std::min(end + 1, note.size()));
            BPoint lineAt = pages.Line(noteLine);
            std::string text = Fitted(job, line, kNoteSize, false, columnWidth - 12);
            job.DrawString(text.c_str(), BPoint(lineAt.x + 12, lineAt.y + noteAscent), kNoteSize, false);
        }
    }
    progress(contacts.Count());
    // A cancel set after the last look still counts.
    return !cancel;
}
