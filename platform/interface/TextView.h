// A box of plain text, editable or read-only, that wraps its lines at the width of its text
// rectangle and lets the user select the text and copy it with Ctrl+C. Rich text pasted or
// dropped in arrives as plain text. A text rectangle wider than the visible part of the view
// wraps at the visible width instead, so that no text is ever hidden at the right. Tab moves the
// keyboard focus on to the next control, as in any other field; Ctrl+Tab types a tab.
#pragma once

#include <string>

#include <View.h>

class QTextEdit;

class BTextView : public BView {
public:
    // textRect is in the view's coordinates; its width is the width lines wrap at.
    BTextView(BRect frame, const char* name, BRect textRect, uint32 resizingMode, uint32 flags);

    void SetText(const char* text);
    // The whole text, valid until the text changes: the bytes SetText was given, exactly, while
    // the person has not changed them (a CR, a non-breaking space, a line separator or bytes
    // that are not UTF-8 all come back), else what the box holds as UTF-8, its paragraphs
    // ended by LF.
    const char* Text() const;
    // The length of Text() in bytes.
    int32 TextLength() const;
    void MakeEditable(bool editable = true);
    bool IsEditable() const;
    void MakeSelectable(bool selectable = true);
    bool IsSelectable() const { return selectable; }

    // Platform use: the Qt widget that shows the text (a scroll view shows its scroll bar).
    QTextEdit* Editor() const;

private:
    void applyInteraction();

    bool editable = true;
    bool selectable = true;
    std::string current() const;

    mutable std::string text;
    std::string given; // what SetText was given
    std::string shown; // what the box made of it (current())
};
