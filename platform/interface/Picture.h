// A recorded sequence of drawing operations (BView::BeginPicture / EndPicture), replayed by
// picture buttons. Copies are independent, so a button can keep its own.
#pragma once

#include <memory>

class BView;
class QPicture;

class BPicture {
public:
    BPicture();
    BPicture(const BPicture& other);
    BPicture& operator=(const BPicture& other);
    ~BPicture();

    // Platform use: the recorded Qt picture.
    QPicture& QtPicture() const { return *picture; }

private:
    friend class BView;
    std::unique_ptr<QPicture> picture;
    BView* recorder = nullptr; // the view recording into this picture now
};
