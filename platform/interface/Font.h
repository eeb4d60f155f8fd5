// A font for drawing text and measuring it. be_plain_font and be_bold_font are the desktop's
// default font and its bold form, taken from Qt once the application exists.
#pragma once

#include <string>

#include <SupportDefs.h>

class QFont;

// Which properties SetFont takes from the given font.
enum : uint32 {
    B_FONT_FAMILY_AND_STYLE = 0x0001,
    B_FONT_SIZE = 0x0002,
    B_FONT_ALL = 0x00ff,
};

// Where TruncateString takes the characters out.
enum : uint32 { B_TRUNCATE_END = 0 };

class BString;

struct font_height {
    float ascent;
    float descent;
    float leading;
};

class BFont {
public:
    // The desktop's default font.
    BFont();
    BFont(const BFont* font);
    BFont(const BFont& font);
    BFont& operator=(const BFont& font);

    // Size in points.
    float Size() const;
    void SetSize(float points);
    void GetHeight(font_height* height) const;
    float StringWidth(const char* text) const;
    // Shortens the text to fit the width, an ellipsis ("…") standing for what was taken out;
    // a text that fits is left as it is.
    void TruncateString(BString* inOut, uint32 mode, float width) const;

    // Platform use: the same font for Qt, and the properties of a Qt font taken over.
    QFont QtFont() const;
    void SetFrom(const BFont& font, uint32 mask);

    // Platform use: the two desktop fonts before the application exists, resolved on first use.
    enum class Desktop { Plain, Bold };
    explicit BFont(Desktop desktop);

private:
    void resolve() const;

    mutable bool resolved = false;
    Desktop desktop = Desktop::Plain;
    mutable std::string family;
    mutable float size = 0;
    mutable bool bold = false;
    // Measuring a font is costly and rows ask for every one of them: kept until it changes.
    mutable bool measured = false;
    mutable font_height metrics = {0, 0, 0};
};

extern const BFont* be_plain_font;
extern const BFont* be_bold_font;
