/*
 * Wraps a QPicture so that copies are independent: QPicture shares its data between copies until
 * detached, and the link to a recording view is not copied.
 */
#include <Picture.h>

#include <QPicture>

#include <View.h>

BPicture::BPicture() : picture(std::make_unique<QPicture>()) {}

BPicture::BPicture(const BPicture& other) : picture(std::make_unique<QPicture>(*other.picture)) {
    picture->detach();
}

BPicture& BPicture::operator=(const BPicture& other) {
    if (this != &other) {
        *picture = *other.picture;
        picture->detach();
    }
    return *this;
}

BPicture::~BPicture() {
    // A view still recording into this picture stops first.
    if (recorder) recorder->abandonRecording();
}
