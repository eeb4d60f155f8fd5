/*
 * Lends a view a painter for one scope; nested scopes must end in reverse order to restore the
 * right one.
 */
#include "ViewPainter.h"

#include <QPainter>

#include <View.h>

ViewPainter::ViewPainter(BView* view, QPainter* painter)
    : view(view), painter(painter), previous(view->painter) {
    painter->save();
    view->painter = painter;
    view->applyClipping();
}

ViewPainter::~ViewPainter() {
    painter->restore();
    view->painter = previous;
}

QPainter* ViewPainter::Active(const BView* view) {
    return view->painter;
}
