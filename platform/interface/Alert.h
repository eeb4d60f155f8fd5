// A modal question or notice with up to three buttons. Go shows it application-modal and
// returns the index of the pressed button; the window that called Go handles no other message
// until then, while the other windows keep handling theirs. From a thread other than the GUI
// thread, Go shows the alert on the GUI thread and blocks only the calling thread.
//
// Enter presses the default button, the last one unless SetDefaultButton chose another. Keys
// typed before the alert appeared (a second Enter meant for the list) are dropped, so they
// cannot answer it; the alert's window has the property "answersKeys" once it takes keys. An
// empty title stays empty on screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <SupportDefs.h>

enum alert_type { B_EMPTY_ALERT, B_INFO_ALERT, B_IDEA_ALERT, B_WARNING_ALERT, B_STOP_ALERT };
enum button_width { B_WIDTH_AS_USUAL };
// B_OFFSET_SPACING sets the leftmost button apart from the others.
enum button_spacing { B_EVEN_SPACING, B_OFFSET_SPACING };

// What an alert asked, as a test responder sees it.
struct AlertRecord {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    alert_type type;
    button_spacing spacing;
    int32 escapeButton;  // the button Escape presses, -1 for none
    int32 defaultButton; // the button Enter presses
};

class BAlert {
public:
    BAlert(const char* title, const char* text, const char* button0, const char* button1 = nullptr,
           const char* button2 = nullptr, button_width width = B_WIDTH_AS_USUAL,
           alert_type type = B_INFO_ALERT);
    BAlert(const char* title, const char* text, const char* button0, const char* button1,
           const char* button2, button_width width, button_spacing spacing, alert_type type);

    // Binds a key to a button; B_ESCAPE is the only key the program binds.
    void SetShortcut(int32 index, char key);
    // Makes the button at index the one Enter presses.
    void SetDefaultButton(int32 index);
    // Shows the alert, waits for a button and returns its index. The alert deletes itself.
    int32 Go();

    // Tests answer alerts instead of a person: while a responder is set, Go asks it (on the
    // GUI thread) instead of showing a window. Pass an empty function to show real alerts.
    using Responder = std::function<int32(const AlertRecord&)>;
    static void SetResponder(Responder responder);

private:
    int32 Ask() const;
    AlertRecord record;
};
