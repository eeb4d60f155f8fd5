// Shows the about picture.
#pragma once

#include <Window.h>

class AboutView;

class AboutWindow : public BWindow {
public:
    explicit AboutWindow(BRect frame);

private:
    AboutView* view;
};
