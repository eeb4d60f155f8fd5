/*
 * Draws pages through one QPainter onto either a QPrinter or a QPdfWriter. ConfigJob or
 * SetPdfOutput chooses the device, BeginJob opens the painter and scales it so that callers work
 * in points, and CommitJob or CancelJob ends it. PDF output runs from the writer through a buffer
 * into a byte array, which CommitJob copies out for PdfBytes.
 */
#include "PrintJob.h"

#include <Catalog.h>

#include <QApplication>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

// The member order matters: members are destroyed in reverse, so the painter goes before the
// device it draws on, and the writer before the buffer and bytes it writes to.
struct BPrintJob::State {
    QString name;
    std::unique_ptr<QPrinter> printer;
    QByteArray pdf;
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QPdfWriter> writer;
    QPagedPaintDevice* device = nullptr;
    std::unique_ptr<QPainter> painter;
    std::string pdfBytes;
    QFont plain;
    double scale = 1; // device pixels per point

    void SetDevice(QPagedPaintDevice* to) {
        device = to;
        scale = device->logicalDpiX() / 72.0;
    }
    // The font for text of size points under the painter's scale to points: its size is given
    // in the device's pixels per point, so that it comes out at size points.
    QFont Font(float size, bool bold) const {
        QFont font(plain);
        // At 600 dpi the scale is 8.33, so size 10 becomes a 1.2 point font, which is 10 device
        // pixels high. The painter's scale enlarges that to 83.3 pixels, which is 10 points on
        // paper.
        font.setPointSizeF(size / scale);
        font.setBold(bold);
        return font;
    }
    QFontMetricsF Metrics(float size, bool bold) const {
        // Measured on the device, the reduced font gives pixel counts that equal points under the
        // painter's scale. Before a device is chosen, Qt's default metrics are used.
        return device ? QFontMetricsF(Font(size, bold), device) : QFontMetricsF(Font(size, bold));
    }
};

namespace {

constexpr double kMarginMm = 15;

} // namespace

BPrintJob::BPrintJob(const char* documentName) : state(new State) {
    state->name = QString::fromUtf8(documentName);
    state->plain = be_plain_font->QtFont();
}

BPrintJob::~BPrintJob() {
    // CommitJob drops the painter, so an active one means an unfinished job. The isActive test
    // leaves out a painter whose begin failed.
    if (state->painter && state->painter->isActive()) CancelJob();
}

status_t BPrintJob::ConfigJob(bool* selectionOnly) {
    state->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    state->printer->setDocName(state->name);
    state->printer->setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                   QPageLayout::Millimeter);
    QPrintDialog dialog(state->printer.get(), QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromUtf8(B_TRANSLATE("Print")));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selectionOnly != nullptr);
    // The flag works both ways: true on entry preselects "Selection", and the answer is written
    // back only when the dialog is accepted.
    if (selectionOnly && *selectionOnly) dialog.setPrintRange(QAbstractPrintDialog::Selection);
    if (dialog.exec() != QDialog::Accepted) {
        state->printer.reset();
        return B_CANCELED;
    }
    if (selectionOnly) *selectionOnly = dialog.printRange() == QAbstractPrintDialog::Selection;
    state->SetDevice(state->printer.get());
    return B_OK;
}

void BPrintJob::SetPdfOutput() {
    state->buffer = std::make_unique<QBuffer>(&state->pdf);
    state->buffer->open(QIODevice::WriteOnly);
    state->writer = std::make_unique<QPdfWriter>(state->buffer.get());
    state->writer->setTitle(state->name);
    state->writer->setCreator(QString::fromUtf8(B_NOT_TRANSLATED("Vindara")));
    state->writer->setResolution(600);
    bool us = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    state->writer->setPageLayout(QPageLayout(QPageSize(us ? QPageSize::Letter : QPageSize::A4),
                                             QPageLayout::Portrait,
                                             QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                             QPageLayout::Millimeter));
    // Comes after setResolution, because SetDevice works out the scale from the resolution.
    state->SetDevice(state->writer.get());
}

BRect BPrintJob::PrintableRect() const {
    if (!state->device) return BRect();
    QRectF paint = state->device->pageLayout().paintRect(QPageLayout::Point);
    // Starts at 0, 0 because the painter's origin is the corner of the printable area. A4 is 595 x
    // 842 points; less 15 mm (42.5 points) on each side, about 510 x 757 remain.
    return BRect(0, 0, float(paint.width()), float(paint.height()));
}

status_t BPrintJob::BeginJob() {
    if (!state->device) return B_NO_INIT;
    state->painter = std::make_unique<QPainter>();
    if (!state->painter->begin(state->device)) return B_ERROR;
    state->painter->scale(state->scale, state->scale);
    return B_OK;
}

float BPrintJob::StringWidth(const char* text, float size, bool bold) const {
    // Needs no painter, so text can be laid out before BeginJob once the device is chosen.
    return float(state->Metrics(size, bold).horizontalAdvance(QString::fromUtf8(text)));
}

font_height BPrintJob::Height(float size, bool bold) const {
    QFontMetricsF metrics = state->Metrics(size, bold);
    return {float(metrics.ascent()), float(metrics.descent()), float(metrics.leading())};
}

void BPrintJob::DrawString(const char* text, BPoint where, float size, bool bold) {
    if (!state->painter) return;
    state->painter->setFont(state->Font(size, bold));
    state->painter->drawText(QPointF(where.x, where.y), QString::fromUtf8(text));
}

void BPrintJob::StrokeLine(BPoint from, BPoint to) {
    if (!state->painter) return;
    // The width is in points too: half a point is about 4 pixels at 600 dpi.
    state->painter->setPen(QPen(Qt::black, 0.5));
    state->painter->drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

void BPrintJob::NewPage() {
    // The painter stays open and keeps its scale, so coordinates start again at the top left of
    // the new page.
    if (state->device) state->device->newPage();
}

status_t BPrintJob::CommitJob() {
    if (!state->painter) return B_NO_INIT;
    // The painter must end before the writer is destroyed, and the bytes are complete only after
    // the writer has finished the file. Hence the order of the steps below.
    bool ended = state->painter->end();
    state->painter.reset();
    if (state->buffer) {
        state->writer.reset(); // finishes the file
        state->buffer->close();
        state->pdfBytes.assign(state->pdf.constData(), size_t(state->pdf.size()));
        state->pdf.clear();
    }
    return ended ? B_OK : B_ERROR;
}

void BPrintJob::CancelJob() {
    // Abort comes before end, so that ending the painter does not send the pages to the printer.
    if (state->printer) state->printer->abort();
    if (state->painter) state->painter->end();
    state->painter.reset();
    state->pdf.clear();
    state->pdfBytes.clear();
}

const std::string& BPrintJob::PdfBytes() const {
    // Refers to the job's own string, so it is valid only while the job exists. It is empty before
    // CommitJob and for a printer.
    return state->pdfBytes;
}
