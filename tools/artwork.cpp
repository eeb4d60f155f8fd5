/*
 * Paints the skin buttons, list marks and phone book icon from shapes and colours in code, with no
 * picture files behind them. Each public function starts from a transparent image and paints back
 * to front, so the order of the drawing calls decides what stays visible. A button is a badge with
 * one symbol on it; the symbol helpers share a centre point, and some also take the badge's colour
 * to draw details that look cut out. The handset serves both the Dial button and the book's cover.
 * Helpers that move or turn the painter restore it, while others leave their pen and brush set, so
 * each step sets its own.
 */
#include "artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

namespace {

constexpr int kButtonSide = 51;
constexpr qreal kBadgeRadius = 16.0;
// With radius 16 the badge spans y 1 to 33 of the 51 rows, which leaves the lower part free for
// the label. Pressed, it reaches 34.
constexpr qreal kBadgeCentreY = 17.0;

QImage TransparentImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // QImage does not clear its memory, so without this fill the unpainted parts would show random
    // pixels.
    image.fill(Qt::transparent);
    return image;
}

// A telephone handset in a 24 x 24 box: ear piece at the top left, mouth piece at the bottom
// right, joined by a curved grip.
QPainterPath HandsetPath() {
    // The grip is only a curved line; the stroker turns it into an outline 4.2 units wide that can
    // be filled and merged with the two end pieces.
    QPainterPath grip;
    grip.moveTo(5.5, 5.0);
    grip.cubicTo(3.0, 10.0, 12.0, 21.0, 19.0, 18.5);
    QPainterPathStroker stroker;
    stroker.setWidth(4.2);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath shape = stroker.createStroke(grip);

    // Each piece is built around the origin. QTransform applies the later call first, so the piece
    // turns about its own centre and is then moved to x, y.
    auto cup = [](qreal x, qreal y, qreal angle) {
        QPainterPath piece;
        piece.addRoundedRect(QRectF(-4.6, -2.6, 9.2, 5.2), 2.2, 2.2);
        QTransform place;
        place.translate(x, y);
        place.rotate(angle);
        return place.map(piece);
    };
    // The pieces are merged rather than just added, because a path's default odd-even fill would
    // leave holes where they overlap.
    shape = shape.united(cup(6.0, 4.4, -52.0));
    shape = shape.united(cup(19.6, 18.0, -38.0));
    return shape.simplified();
}

// Scales the 24-unit shape to the box: a box 21 wide gives a factor of 0.875. This multiplies with
// any scale already on the painter, as in DrawPhoneBook, and restore keeps it from reaching later
// drawing.
void DrawHandset(QPainter& painter, const QRectF& box, const QColor& colour) {
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / 24.0, box.height() / 24.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(HandsetPath());
    painter.restore();
}

void DrawPlus(QPainter& painter, const QPointF& c, const QColor& colour) {
    QPen pen(colour, 4.0, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    // The arms reach 8 each way and the round caps add half the pen's width, so the plus is 20
    // across on a badge of 32.
    painter.drawLine(QPointF(c.x() - 8, c.y()), QPointF(c.x() + 8, c.y()));
    painter.drawLine(QPointF(c.x(), c.y() - 8), QPointF(c.x(), c.y() + 8));
}

void DrawPencil(QPainter& painter, const QPointF& c, const QColor& colour, const QColor& badge) {
    painter.save();
    painter.translate(c);
    // The pencil is drawn lying flat with its tip at negative x. As y grows downwards, -45 degrees
    // lifts the right end, which puts the eraser at the top right.
    painter.rotate(-45.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Body, with a gap before the eraser, and the sharpened tip pointing down-left.
    painter.drawRoundedRect(QRectF(-5.0, -3.4, 12.5, 6.8), 1.0, 1.0);
    // The body ends at 7.5 and the eraser starts at 8.6, so the badge shows through the gap of
    // 1.1.
    painter.drawRoundedRect(QRectF(8.6, -3.4, 3.4, 6.8), 1.2, 1.2);
    QPainterPath tip;
    tip.moveTo(-5.6, -3.4);
    tip.lineTo(-11.5, 0.0);
    tip.lineTo(-5.6, 3.4);
    tip.closeSubpath();
    painter.drawPath(tip);
    // A groove along the body and the lead, in the badge's colour.
    painter.setBrush(badge);
    painter.drawRect(QRectF(-5.0, -0.6, 12.5, 1.2));
    QPainterPath lead;
    // At x = -9.2 the tip is about 1.3 high on either side of the middle, so the lead fills it
    // there. It ends at -11.6, just past the tip's -11.5, so that no light point is left over.
    lead.moveTo(-9.2, -1.3);
    lead.lineTo(-11.6, 0.0);
    lead.lineTo(-9.2, 1.3);
    lead.closeSubpath();
    painter.drawPath(lead);
    painter.restore();
}

void DrawBin(QPainter& painter, const QPointF& c, const QColor& colour, const QColor& badge) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Lid with its handle.
    painter.drawRoundedRect(QRectF(c.x() - 8.0, c.y() - 7.5, 16.0, 3.0), 1.0, 1.0);
    painter.drawRoundedRect(QRectF(c.x() - 3.0, c.y() - 9.5, 6.0, 3.0), 1.0, 1.0);
    // Body, narrowing to the bottom.
    QPainterPath body;
    // The lid ends 4.5 above the centre and the body starts 3.5 above it; the strip of one unit
    // between them separates the two.
    body.moveTo(c.x() - 6.6, c.y() - 3.5);
    body.lineTo(c.x() + 6.6, c.y() - 3.5);
    body.lineTo(c.x() + 5.4, c.y() + 9.0);
    body.lineTo(c.x() - 5.4, c.y() + 9.0);
    body.closeSubpath();
    painter.drawPath(body);
    // The slots are painted over the body in the badge's colour, not cut out of it, so they must
    // come after the body.
    painter.setBrush(badge);
    for (qreal dx : {-3.0, 0.0, 3.0})
        painter.drawRoundedRect(QRectF(c.x() + dx - 0.7, c.y() - 1.5, 1.4, 8.5), 0.7, 0.7);
}

void DrawPage(QPainter& painter, const QPointF& c, const QColor& colour, const QColor& badge) {
    const QRectF page(c.x() - 7.0, c.y() - 9.0, 14.0, 18.0);
    const qreal fold = 5.0;
    QPainterPath sheet;
    sheet.moveTo(page.left(), page.top());
    // The outline cuts straight across the top right corner. The flap drawn later fills the
    // triangle just inside that cut, so it stays within the sheet.
    sheet.lineTo(page.right() - fold, page.top());
    sheet.lineTo(page.right(), page.top() + fold);
    sheet.lineTo(page.right(), page.bottom());
    sheet.lineTo(page.left(), page.bottom());
    sheet.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(sheet);
    // The folded corner and the lines of writing.
    QPainterPath corner;
    corner.moveTo(page.right() - fold, page.top());
    corner.lineTo(page.right() - fold, page.top() + fold);
    corner.lineTo(page.right(), page.top() + fold);
    corner.closeSubpath();
    painter.setBrush(badge.lighter(125));
    painter.drawPath(corner);
    painter.setBrush(badge);
    for (int line = 0; line < 4; ++line) {
        // The last line is shorter, like the end of a paragraph. The lines start 7.0, 9.8, 12.6
        // and 15.4 below the top, and the last one ends at 16.8 on a page 18 high.
        const qreal width = line == 3 ? 6.0 : 9.0;
        painter.drawRect(QRectF(page.left() + 2.5, page.top() + 7.0 + line * 2.8, width, 1.4));
    }
}

void DrawBadge(QPainter& painter, const QPointF& c, const QColor& accent, bool pressed) {
    const QRectF disc(c.x() - kBadgeRadius, c.y() - kBadgeRadius, 2 * kBadgeRadius,
                      2 * kBadgeRadius);
    // A soft shadow under the raised badge; the pressed badge sits flat.
    if (!pressed) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 45));
        painter.drawEllipse(disc.translated(0.0, 1.3).adjusted(-0.4, -0.4, 0.4, 0.4));
    }
    // The raised badge is lighter at the top than at the bottom, as if lit from above. Pressed
    // turns this round, with the darkest shade at the top, so the badge looks hollow.
    QLinearGradient fill(disc.topLeft(), disc.bottomLeft());
    if (pressed) {
        fill.setColorAt(0.0, accent.darker(150));
        fill.setColorAt(1.0, accent.darker(120));
    } else {
        fill.setColorAt(0.0, accent.lighter(135));
        fill.setColorAt(1.0, accent.darker(112));
    }
    painter.setPen(QPen(accent.darker(pressed ? 190 : 150), 1.0));
    painter.setBrush(fill);
    // The disc is drawn half a unit smaller all round, so that the outline of width 1 stays inside
    // the badge's radius.
    painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    if (!pressed) {
        QRadialGradient gloss(QPointF(c.x(), c.y() - 9.0), 13.0);
        gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
        gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gloss);
        // The gloss covers only the upper part, from 14.5 above the centre to 4 below it, and
        // fades out towards its edge.
        painter.drawEllipse(disc.adjusted(3.0, 1.5, -3.0, -12.0));
    }
}

} // namespace

QImage DrawButton(ButtonIcon icon, const SkinScheme& scheme, bool pressed, int badgeCentreX) {
    QImage image = TransparentImage(kButtonSide, kButtonSide);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pressed: the badge darkens and moves a pixel down and right, as if pushed in.
    const qreal shift = pressed ? 1.0 : 0.0;
    // Badge and symbol share this centre, so both move together when the button is pressed.
    const QPointF c(badgeCentreX + shift, kBadgeCentreY + shift);
    DrawBadge(painter, c, scheme.accent, pressed);

    const QColor symbol = pressed ? QColor(228, 228, 228) : QColor(255, 255, 255);
    // The groove colour has to follow the darker pressed badge, or the details meant to look cut
    // out would stand out as bright marks.
    const QColor groove = pressed ? scheme.accent.darker(140) : scheme.accent;
    switch (icon) {
    case ButtonIcon::Add:
        DrawPlus(painter, c, symbol);
        break;
    case ButtonIcon::Edit:
        DrawPencil(painter, c, symbol, groove);
        break;
    case ButtonIcon::Delete:
        DrawBin(painter, c, symbol, groove);
        break;
    case ButtonIcon::Note:
        DrawPage(painter, c, symbol, groove);
        break;
    case ButtonIcon::Dial:
        DrawHandset(painter, QRectF(c.x() - 10.5, c.y() - 10.0, 21.0, 21.0), symbol);
        break;
    }
    return image;
}

QImage DrawNoteMark(const SkinScheme& scheme) {
    QImage image = TransparentImage(16, 16);
    QPainter painter(&image);
    // A page with a folded corner and three lines of writing, pixel by pixel.
    const QColor outline = scheme.accent.darker(130);
    // With no pen, drawRect fills exactly the given pixels; an outline would add to the size and
    // spoil the pixel layout below.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The paper is two blocks: columns 3 to 10 at full height, and columns 11 and 12 only from row
    // 5 down, which leaves room for the folded corner.
    painter.drawRect(3, 1, 8, 14);
    painter.drawRect(11, 5, 2, 10);
    painter.setBrush(outline);
    painter.drawRect(2, 1, 1, 14);  // left
    painter.drawRect(2, 15, 12, 1); // bottom
    painter.drawRect(13, 5, 1, 10); // right
    painter.drawRect(2, 0, 8, 1);   // top
    for (int i = 0; i < 4; ++i)     // the fold's diagonal
        painter.fillRect(10 + i, 1 + i, 1, 1, outline);
    painter.fillRect(9, 1, 1, 4, outline);
    painter.fillRect(9, 4, 4, 1, outline);
    painter.fillRect(10, 2, 1, 2, scheme.accent.lighter(160));
    painter.fillRect(11, 3, 1, 1, scheme.accent.lighter(160));
    // The offset line * 2 + line is three rows per line, so the writing sits on rows 7, 10 and 13,
    // the last one 5 pixels wide instead of 8.
    for (int line = 0; line < 3; ++line)
        painter.fillRect(4, 7 + line * 2 + line, line == 2 ? 5 : 8, 1, scheme.accent);
    return image;
}

QImage DrawNoNoteMark() {
    // Nothing to show: the row's background stays visible.
    return TransparentImage(16, 16);
}

QImage DrawPhoneBook(int size, const QColor& cover, bool crisp) {
    QImage image = TransparentImage(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, !crisp);
    const qreal u = size / 32.0; // drawn in a 32 x 32 design grid

    // From here on all coordinates and pen widths are grid units: one unit is half a pixel at size
    // 16 and four pixels at 128.
    painter.scale(u, u);
    // Back cover, then the block of pages peeking out at the right, then the front cover.
    painter.setPen(Qt::NoPen);
    painter.setBrush(cover.darker(150));
    painter.drawRoundedRect(QRectF(7.0, 3.0, 22.0, 27.0), 2.0, 2.0);
    painter.setBrush(QColor(248, 248, 244));
    painter.drawRect(QRectF(8.0, 3.0, 19.5, 25.5));
    painter.setBrush(QColor(196, 196, 190));
    // The page edges lie at x 25.5 to 27.5, where the block of pages shows beyond the front cover;
    // seven of them fit, from y 6 to 24.
    for (qreal y = 6.0; y < 27.0; y += 3.0)
        painter.drawRect(QRectF(25.5, y, 2.0, 0.75));

    QLinearGradient fill(QPointF(0, 2), QPointF(0, 28));
    fill.setColorAt(0.0, cover.lighter(118));
    fill.setColorAt(1.0, cover.darker(108));
    painter.setPen(QPen(cover.darker(160), 1.0));
    // A crisp picture gets a flat cover, since a gradient's many shades would turn into uneven
    // bands in the 8-bit colour map.
    painter.setBrush(crisp ? QBrush(cover) : QBrush(fill));
    painter.drawRoundedRect(QRectF(3.5, 1.5, 22.0, 26.0), 2.0, 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(cover.darker(135));
    painter.drawRect(QRectF(4.0, 2.0, 4.0, 25.0));
    painter.setBrush(cover.lighter(150));
    // Four light bands across the spine, at y 6, 12, 18 and 24. They come after the spine's dark
    // strip, which would otherwise cover them.
    for (qreal y = 6.0; y < 26.0; y += 6.0)
        painter.drawRect(QRectF(4.0, y, 4.0, 1.5));

    // At 16 pixels the handset takes more of the cover, or it thins out to nothing.
    const QRectF handset = size <= 16 ? QRectF(8.5, 5.0, 17.0, 17.0) : QRectF(9.5, 7.0, 14.0, 14.0);
    DrawHandset(painter, handset, Qt::white);
    return image;
}
