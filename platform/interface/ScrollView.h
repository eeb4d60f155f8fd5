// A frame around one target view: a border and a vertical scroll bar beside the target. The
// scroll view's frame is the target's frame grown by the border on every side and by the bar
// (B_V_SCROLL_BAR_WIDTH) on the right; the target keeps its size and moves inside. When the
// target's widget scrolls itself (a text view, a list), the bar follows it and moves it; a
// target that does not scroll gets a bar with nothing to scroll. Horizontal bars are not
// offered: the horizontal argument is kept for the call's shape and must be false.
#pragma once

#include <View.h>

class QAbstractScrollArea;
class QScrollBar;

inline constexpr float B_V_SCROLL_BAR_WIDTH = 14;

class BScrollView : public BView {
public:
    // The target must not be in a view tree yet; it becomes the scroll view's child.
    BScrollView(const char* name, BView* target, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                uint32 flags = 0, bool horizontal = false, bool vertical = false,
                border_style border = B_FANCY_BORDER);

    BView* Target() const { return target; }
    border_style Border() const { return border; }

    // Platform use: the bar shown beside the target (nullptr without one).
    QScrollBar* VerticalBar() const { return bar; }
    // The bar keeps to the target's right edge, whatever size the target takes.
    void FrameResized(float newWidth, float newHeight) override;

private:
    static BRect frameAround(BView* target, bool vertical, border_style border);
    static float borderWidth(border_style border);
    void followScrollingOf(QAbstractScrollArea* scrolled);

    BView* target;
    border_style border;
    QScrollBar* bar = nullptr;
};
