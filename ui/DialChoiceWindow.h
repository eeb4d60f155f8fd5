// The numbers of one contact to choose from when its note holds more than its stored number:
// one button per number, the stored number first, then each number of the note with its label.
// The one pressed is dialled; Enter dials the stored number, a digit key 1 to 9 the number of
// that place, Escape closes without dialing.
#pragma once

#include <string>
#include <vector>

#include <Window.h>

class BLooper;

class DialChoiceWindow : public BWindow {
public:
    struct Choice {
        std::string label;  // what the button says
        std::string number; // what is dialled
        bool stored;        // the contact's own number, dialled as the Dial button dials it
    };
    // Posts MSG_DIAL_CHOSEN ("number", "contact", "stored") to target once a number is chosen.
    DialChoiceWindow(BRect frame, BLooper* target, const std::string& contact,
                     std::vector<Choice> choices);
    void MessageReceived(BMessage* message) override;

    // The window's height for that many numbers.
    static float HeightFor(size_t count);

private:
    void Choose(size_t index);

    BLooper* target;
    std::string contact;
    std::vector<Choice> choices;
};
