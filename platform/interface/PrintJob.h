// Pages of text for a printer or a PDF file. The desktop's print dialog chooses the printer
// (on the GUI thread); the pages may then be drawn on any one thread. Coordinates are points
// (1/72 inch) from the top left corner of the printable area.
//
//   BPrintJob job("Phone book");
//   if (job.ConfigJob() != B_OK) return;           // or job.SetPdfOutput() for a PDF file
//   job.BeginJob();
//   job.DrawString("Anna", BPoint(0, 12), 10, false);
//   job.NewPage();
//   job.CommitJob();                               // PdfBytes() then holds a PDF file's bytes
#pragma once

#include <memory>
#include <string>

#include <Font.h>
#include <Point.h>
#include <Rect.h>
#include <SupportDefs.h>

class BPrintJob {
public:
    explicit BPrintJob(const char* documentName);
    ~BPrintJob();
    BPrintJob(const BPrintJob&) = delete;
    BPrintJob& operator=(const BPrintJob&) = delete;

    // The desktop's print dialog, on the GUI thread: B_OK once the person chose to print,
    // B_CANCELED when they did not. "Selection" is offered when selectionOnly is given, and
    // *selectionOnly then says whether it was chosen.
    status_t ConfigJob(bool* selectionOnly = nullptr);
    // The pages go into PdfBytes() instead of a printer: A4, or Letter where the desktop's
    // measurements are those of the United States.
    void SetPdfOutput();

    // The printable area's size in points (the page less its margins); valid once configured.
    BRect PrintableRect() const;

    status_t BeginJob();
    float StringWidth(const char* text, float size, bool bold) const;
    font_height Height(float size, bool bold) const;
    // Draws text with its baseline at where.
    void DrawString(const char* text, BPoint where, float size, bool bold);
    void StrokeLine(BPoint from, BPoint to);
    void NewPage();
    // Ends the job: the printer gets the pages. B_ERROR when the device failed.
    status_t CommitJob();
    // Ends the job without printing what was drawn.
    void CancelJob();

    const std::string& PdfBytes() const;

private:
    struct State; // the printer or PDF writer and the painter
    std::unique_ptr<State> state;
};
