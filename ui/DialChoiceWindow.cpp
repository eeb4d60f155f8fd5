/*
 * Offers a contact's numbers as a column of buttons and reports the one picked to the target
 * looper. Buttons and keys alike send kChosen with an index to this window, which checks it;
 * Choose then posts MSG_DIAL_CHOSEN with the number, the contact and the stored flag, and closes
 * the window. Dialling itself is left to the target.
 */
#include "DialChoiceWindow.h"

#include <AppDefs.h>
#include <Button.h>
#include <Catalog.h>
#include <InterfaceDefs.h>
#include <Message.h>
#include <StringView.h>
#include <View.h>

#include "Skin.h"
#include "commands.h"

namespace {

constexpr uint32 kChosen = 'dcix';
constexpr float kTop = 34;
constexpr float kRow = 30;

// Enter dials the first number, a digit key the number of that place, Escape closes.
class DialChoiceView : public BView {
public:
    explicit DialChoiceView(BRect frame)
        : BView(frame, "DialChoiceView", B_FOLLOW_ALL, B_WILL_DRAW | B_NAVIGABLE) {}
    void KeyDown(const char* bytes, int32 numBytes) override {
        char key = numBytes > 0 ? bytes[0] : '\0';
        if (key == B_ENTER) {
            post(0);
        } else if (key >= '1' && key <= '9') {
            // Keys count from 1 and indexes from 0: '3' posts 2. The view doesn't know how many
            // choices there are, so the window checks the range.
            post(key - '1');
        } else if (key == B_ESCAPE) {
            Window()->PostMessage(B_QUIT_REQUESTED);
        } else {
            BView::KeyDown(bytes, numBytes);
        }
    }

private:
    void post(int32 index) {
        BMessage chosen(kChosen);
        chosen.AddInt32("index", index);
        Window()->PostMessage(&chosen);
    }
};

} // namespace

float DialChoiceWindow::HeightFor(size_t count) {
    // Two choices give 34 + 60 + 8 = 102; the second button ends at 88.
    return kTop + kRow * float(count) + 8;
}

DialChoiceWindow::DialChoiceWindow(BRect frame, BLooper* target, const std::string& contact,
                                   std::vector<Choice> choices)
    : BWindow(frame, B_TRANSLATE("Dial which number?"), B_TITLED_WINDOW,
              B_NOT_RESIZABLE | B_NOT_ZOOMABLE, B_CURRENT_WORKSPACE),
      target(target), contact(contact), choices(std::move(choices)) {
    BView* view = new DialChoiceView(Bounds());
    view->SetViewColor(color);
    AddChild(view);
    float width = Bounds().Width();
    std::string title = BTranslateFormat("Dial %name% on:", {{"name", contact}});
    view->AddChild(new BStringView(BRect(10, 8, width - 10, 26), "Contact", title.c_str()));
    // The parameter of the same name has been moved from, so the list must be read through this->.
    for (size_t i = 0; i < this->choices.size(); i++) {
        BMessage* message = new BMessage(kChosen);
        message->AddInt32("index", int32(i));
        float top = kTop + kRow * float(i);
        std::string name = "Number " + std::to_string(i);
        view->AddChild(new BButton(BRect(10, top, width - 10, top + 24), name.c_str(),
                                   this->choices[i].label.c_str(), message));
    }
    // Without the focus the view would get no Enter, digit or Escape.
    view->MakeFocus(true);
}

void DialChoiceWindow::MessageReceived(BMessage* message) {
    if (message->what != kChosen) {
        BWindow::MessageReceived(message);
        return;
    }
    int32 index = -1;
    // With three choices the key '7' arrives as index 6 and is dropped, leaving the window open.
    if (message->FindInt32("index", &index) != B_OK || index < 0 || size_t(index) >= choices.size())
        return;
    Choose(size_t(index));
}

void DialChoiceWindow::Choose(size_t index) {
    BMessage dial(MSG_DIAL_CHOSEN);
    dial.AddString("number", choices[index].number.c_str());
    dial.AddString("contact", contact.c_str());
    dial.AddBool("stored", choices[index].stored);
    // The looper isn't owned here and must still exist when a number is picked.
    target->PostMessage(&dial);
    Quit();
}
