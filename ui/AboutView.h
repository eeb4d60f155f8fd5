// The about window's picture, "about.jpg" of the program folder, drawn unscaled at the top-left
// corner. Without a readable picture the view shows nothing.
#pragma once

#include <memory>

#include <View.h>

class BBitmap;

class AboutView : public BView {
public:
    explicit AboutView(BRect frame);
    ~AboutView() override;
    void Draw(BRect updateRect) override;

private:
    std::unique_ptr<BBitmap> picture;
};
