// Private to the platform: makes a painter the one that a view's drawing operations use, for
// the life of this object (a view's Draw, a list row's drawing hook). The view's clipping
// region applies on top of whatever clipping the painter has; all is restored at the end.
#pragma once

class BView;
class QPainter;

class ViewPainter {
public:
    ViewPainter(BView* view, QPainter* painter);
    ~ViewPainter();
    ViewPainter(const ViewPainter&) = delete;
    ViewPainter& operator=(const ViewPainter&) = delete;

    // The painter the view draws with now, or nullptr.
    static QPainter* Active(const BView* view);

private:
    BView* view;
    QPainter* painter;
    QPainter* previous;
};
