// Names may hold emoji: the fonts the program depends on draw them in colour, not as boxes.
#include "ProgramFixture.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include "MyColumnListView.h"

class EmojiNames : public RunningProgram {
protected:
    // Pixels of the row's name cell that are strongly coloured; text is drawn in black and the
    // row in grey, so only a colour glyph gives any.
    int ColouredPixelsInName(int32 row) {
        QImage shot = Grab();
        BRect frame = List()->ItemFrame(row);
        QPoint origin = List()->Widget()->mapTo(List()->Widget()->window(), QPoint(0, 0));
        int coloured = 0;
        for (int y = int(frame.top); y <= int(frame.bottom); y++)
            for (int x = 20; x < 240; x++) {
                QColor c = shot.pixelColor(origin + QPoint(x, y));
                coloured += c.hsvSaturation() > 120 && c.value() > 80;
            }
        return coloured;
    }
};

TEST_F(EmojiNames, AreDrawnInColour) {
    FillStore({{"Ann \xF0\x9F\x98\x80 \xF0\x9F\x8E\x89", "1", 'h', ""}, {"Bob", "2", 'h', ""}});
    EXPECT_GT(ColouredPixelsInName(0), 20) << "the emoji are not drawn in colour";
    EXPECT_EQ(ColouredPixelsInName(1), 0); // a plain name has none: the measure sees only glyphs
}
