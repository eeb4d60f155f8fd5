// The look of the main view: the current skin's colour and its five picture buttons, read from
// a skin folder, with the default skin as the fall-back. Not the rows' note marks: the rows read
// those themselves (MainView::Refresh).
#pragma once

#include <istream>
#include <string>

#include <GraphicsDefs.h>
#include <SupportDefs.h>

class BBitmap;
class BPicture;
class BPictureButton;
class BView;

// The current skin's colour with alpha 255: the main view's and the forms' view colour. All
// zero before the first skin is applied.
extern rgb_color color;

// Reads red, green and blue as "%d %d %d" does: each number after optional white space, with an
// optional sign, ending at the first character that is not a digit, which the next number must
// then start with (after white space). Each is taken modulo 256. Reading stops at the first
// number that is not there (so "10,20,30" gives red only); the components not read keep their
// values. Returns how many were read.
int ReadSkinColor(std::istream& in, rgb_color* target);

class Skin {
public:
    // The buttons are children of view, and their pictures are recorded in it.
    explicit Skin(BView* view) : view(view) {}
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    // Applies the skin named by SkinPath, else the default skin (SkinPath then names it), else
    // buttons that show their labels only. Returns the notice to show, "" when the chosen skin
    // was complete.
    std::string Apply();

    // 0 Add, 1 Edit, 2 Delete, 3 Note, 4 Dial.
    BPictureButton* Button(int32 index) const { return buttons[index]; }

private:
    enum Result { kApplied, kIncomplete };

    void RemoveButtons();
    Result ApplyFolder(const std::string& folder, std::string* missing);
    bool ReadColor(const std::string& folder);
    Result BuildButtons(const std::string& folder, std::string* missing);
    Result CheckOtherFiles(const std::string& folder, std::string* missing);
    BPicture* RecordState(const std::string& file, const BBitmap* fallback, BBitmap** loaded,
                          const char* label, float bitmapX, float labelX);
    void AddButton(int32 index, BPicture* off, BPicture* on);
    void BuildLabelOnlyButtons(bool colorRead);

    BView* view;
    BPictureButton* buttons[5] = {};
};
