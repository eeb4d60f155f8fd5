// The drawings of the shipped art: skin buttons, note marks and the phone book icon. Shared by
// the skin generator and the art generator so both draw the same icon the same way.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// The colours of one shipped skin.
struct SkinScheme {
    QString name;
    QColor background; // the skin's "Color": what shows around and under the buttons
    QColor accent;     // the buttons' badges and the document icon's cover
};

enum class ButtonIcon { Add, Edit, Delete, Note, Dial };

// A 51 x 51 button picture: a round badge with a white symbol in the upper part, the rest
// transparent so the skin colour shows and the label the program writes at baseline 45 reads.
// badgeCentreX places the badge (the Delete bitmap is drawn 5 pixels to the right).
QImage DrawButton(ButtonIcon icon, const SkinScheme& scheme, bool pressed, int badgeCentreX);

// 16 x 16 list marks without anti-aliasing, so they survive the 8-bit colour map intact.
QImage DrawNoteMark(const SkinScheme& scheme);
QImage DrawNoNoteMark();

// The phone book: a bound book with a handset on its cover, size x size pixels. crisp turns
// anti-aliasing off for sizes that go through the 8-bit colour map.
QImage DrawPhoneBook(int size, const QColor& cover, bool crisp = false);
