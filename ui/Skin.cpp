#include "Skin.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>

#include <Bitmap.h>
#include <Catalog.h>
#include <Font.h>
#include <Message.h>
#include <Path.h>
#include <Picture.h>
#include <PictureButton.h>
#include <View.h>

#include "commands.h"
#include "confloadsave.h"
#include "outside_file.h"
#include "unarchive.h"

rgb_color color = {0, 0, 0, 0};

namespace {

struct ButtonSpec {
    const char* name;
    const char* normalFile;
    const char* pressedFile;
    float bitmapX;
    float labelX;
    BRect frame;
    uint32 what;
};

const ButtonSpec kButtons[5] = {
    {B_TRANSLATE_MARK_COMMENT("Add", "button"), "AddB", "AddB2", 0, 5, BRect(20, 400, 70, 450),
     MSG_ADD},
    {B_TRANSLATE_MARK_COMMENT("Edit", "button"), "EditB", "EditB2", 0, 7, BRect(115, 400, 165, 450),
     MSG_EDIT},
    {B_TRANSLATE_MARK_COMMENT("Delete", "button"), "DeleteB", "DeleteB2", 5, 3,
     BRect(205, 400, 255, 450), MSG_DELETE},
    {B_TRANSLATE_MARK_COMMENT("Note", "button"), "NoteB", "NoteB2", 0, 3, BRect(300, 400, 350, 450),
     MSG_NOTE},
    {B_TRANSLATE_MARK_COMMENT("Dial", "button"), "DialB", "DialB2", 0, 7, BRect(395, 400, 445, 450),
     MSG_DIAL},
};

// Read later by their users (rows, drags, saves); a skin must still hold them.
const char* const kOtherFiles[] = {B_NOT_TRANSLATED("Note"), "NoNote", B_NOT_TRANSLATED("Bicon"),
                                   B_NOT_TRANSLATED("Sicon")};

const rgb_color kNeutralGrey = {216, 216, 216, 255};

const char* kInvalidSkin = B_TRANSLATE_MARK(
    "The Skin you tried to Load is not\na valid Skin returning to Default Skin :(((");

// A button shows 51 x 51 units of its picture; a label keeps a unit free on each side.
constexpr float kLabelRoom = 49;

// The bold font, smaller for a label (a translation) that would not fit the button otherwise.
BFont LabelFont(const char* label) {
    BFont font(be_bold_font);
    float width = font.StringWidth(label);
    if (width > kLabelRoom) font.SetSize(font.Size() * kLabelRoom / width);
    return font;
}

// Where a button's label starts: the English labels where they always stood; a translation,
// whose width is not known here, centred on the button (BTranslate gives the English text
// itself back when there is no translation).
float LabelX(const ButtonSpec& spec, const char* label) {
    if (label == spec.name) return spec.labelX;
    return std::max(0.0f, (spec.frame.Width() + 1 - LabelFont(label).StringWidth(label)) / 2);
}

std::string defaultSkin() {
    return std::string(VindaraPath.Path()) + "/Skins/Default";
}

bool isDefaultSkin(const char* folder) {
    return BPath(folder).Path() == std::string(BPath(defaultSkin().c_str()).Path());
}

// One number as "%d" reads it: white space skipped, an optional sign, then digits up to the
// first character that is not one, which stays unread. Kept modulo 256, so that no size of
// number overflows.
bool readNumber(std::istream& in, uint8* value) {
    while (in.peek() != EOF && std::isspace(in.peek()))
        in.get();
    bool negative = false;
    if (in.peek() == '-' || in.peek() == '+') negative = in.get() == '-';
    if (in.peek() == EOF || !std::isdigit(in.peek())) return false;
    uint8 result = 0;
    while (in.peek() != EOF && std::isdigit(in.peek()))
        result = uint8(result * 10 + (in.get() - '0'));
    *value = negative ? uint8(-result) : result;
    return true;
}

} // namespace

int ReadSkinColor(std::istream& in, rgb_color* target) {
    uint8* components[3] = {&target->red, &target->green, &target->blue};
    int read = 0;
    while (read < 3 && readNumber(in, components[read]))
        read++;
    return read;
}

std::string Skin::Apply() {
    std::string missing;
    std::string chosen = SkinPath.String();
    if (ApplyFolder(chosen, &missing) == kApplied) return "";
    // The default skin is the fall-back, tried once; it is never replaced by anything else.
    if (!isDefaultSkin(chosen.c_str())) {
        SkinPath = defaultSkin().c_str();
        if (ApplyFolder(defaultSkin(), &missing) == kApplied)
            return B_TRANSLATE_NOCOLLECT(kInvalidSkin);
    }
    bool colorRead = missing.size() < 6 || missing.compare(missing.size() - 6, 6, "/Color") != 0;
    BuildLabelOnlyButtons(colorRead);
    // A file that is there but cannot be taken (a pipe, a folder, far too large) says why.
    std::string why;
    std::error_code error;
    if (std::filesystem::exists(missing, error) &&
        !CheckOutsideFile(missing.c_str(), colorRead ? kPictureLimit : kSmallTextLimit, &why))
        missing += " (" + why + ")";
    return BTranslateFormat("The Default Skin is not complete:\n%file%\nVindara shows its buttons "
                            "without pictures.",
                            {{"file", missing}});
}

Skin::Result Skin::ApplyFolder(const std::string& folder, std::string* missing) {
    RemoveButtons();
    if (!ReadColor(folder)) {
        *missing = folder + "/Color";
        return kIncomplete;
    }
    view->SetViewColor(color);
    view->SetHighColor(color);
    if (BuildButtons(folder, missing) != kApplied) return kIncomplete;
    return CheckOtherFiles(folder, missing);
}

void Skin::RemoveButtons() {
    for (BPictureButton*& button : buttons) {
        if (!button) continue;
        view->RemoveChild(button);
        delete button;
        button = nullptr;
    }
}

bool Skin::ReadColor(const std::string& folder) {
    std::string text;
    if (!ReadOutsideFile((folder + "/Color").c_str(), kSmallTextLimit, text)) return false;
    std::istringstream in(text);
    ReadSkinColor(in, &color);
    color.alpha = 255;
    return true;
}

Skin::Result Skin::BuildButtons(const std::string& folder, std::string* missing) {
    for (int32 i = 0; i < 5; i++) {
        const ButtonSpec& spec = kButtons[i];
        std::string normalFile = folder + "/" + spec.normalFile;
        BBitmap* normal = nullptr;
        const char* label = BTranslate(spec.name, "button");
        BPicture* off =
            RecordState(normalFile, nullptr, &normal, label, spec.bitmapX, LabelX(spec, label));
        if (!off) {
            *missing = normalFile;
            return kIncomplete;
        }
        BBitmap* pressed = nullptr;
        BPicture* on = RecordState(folder + "/" + spec.pressedFile, normal, &pressed, label,
                                   spec.bitmapX, LabelX(spec, label));
        AddButton(i, off, on);
        delete normal;
        delete pressed;
    }
    return kApplied;
}

Skin::Result Skin::CheckOtherFiles(const std::string& folder, std::string* missing) {
    for (const char* name : kOtherFiles) {
        std::string file = folder + "/" + name;
        BBitmap* bitmap = load_flat_bitmap(file.c_str());
        if (!bitmap) {
            *missing = file;
            return kIncomplete;
        }
        delete bitmap;
    }
    return kApplied;
}

// The picture of one button state over the skin colour, 61 x 61 units of which the button shows
// 51 x 51. A missing file gives the fall-back bitmap; without one the recording is dropped and
// nullptr returned. An empty file name records the label alone.
BPicture* Skin::RecordState(const std::string& file, const BBitmap* fallback, BBitmap** loaded,
                            const char* label, float bitmapX, float labelX) {
    BPicture* picture = new BPicture;
    view->BeginPicture(picture);
    view->FillRect(BRect(0, 0, 60, 60), B_SOLID_HIGH);
    view->SetDrawingMode(B_OP_OVER);
    view->MovePenTo(bitmapX, 0);
    const BBitmap* bitmap = nullptr;
    if (!file.empty()) {
        *loaded = load_flat_bitmap(file.c_str());
        bitmap = *loaded ? *loaded : fallback;
        if (!bitmap) {
            view->EndPicture();
            delete picture;
            view->SetDrawingMode(B_OP_COPY);
            return nullptr;
        }
    }
    BFont font = LabelFont(label);
    view->SetFont(&font, B_FONT_ALL);
    if (bitmap) view->DrawBitmap(bitmap);
    view->SetHighColor(0, 0, 0, 200);
    view->MovePenTo(labelX, 45);
    view->DrawString(label);
    view->SetHighColor(color);
    view->SetDrawingMode(B_OP_COPY);
    return view->EndPicture();
}

void Skin::AddButton(int32 index, BPicture* off, BPicture* on) {
    const ButtonSpec& spec = kButtons[index];
    buttons[index] = new BPictureButton(spec.frame, spec.name, off, on, new BMessage(spec.what),
                                        B_ONE_STATE_BUTTON, B_FOLLOW_LEFT | B_FOLLOW_BOTTOM,
                                        B_WILL_DRAW | B_NAVIGABLE);
    buttons[index]->SetLabel(BTranslate(spec.name, "button"));
    view->AddChild(buttons[index]);
    delete off;
    delete on;
}

// When even the default skin is incomplete: buttons that show their labels only, over the
// default skin's colour when it could be read, else a neutral grey, so the window stays usable.
void Skin::BuildLabelOnlyButtons(bool colorRead) {
    RemoveButtons();
    if (!colorRead) color = kNeutralGrey;
    view->SetViewColor(color);
    view->SetHighColor(color);
    for (int32 i = 0; i < 5; i++) {
        const ButtonSpec& spec = kButtons[i];
        BBitmap* none = nullptr;
        const char* label = BTranslate(spec.name, "button");
        BPicture* off = RecordState("", nullptr, &none, label, spec.bitmapX, LabelX(spec, label));
        BPicture* on = RecordState("", nullptr, &none, label, spec.bitmapX, LabelX(spec, label));
        AddButton(i, off, on);
    }
}
