// For the file panel tests: an application that keeps every message a panel sends it, and the
// paths of a reply's "refs".
#pragma once

#include <string>
#include <vector>

#include <Application.h>
#include <Entry.h>
#include <Message.h>

class PanelReplies : public BApplication {
public:
    PanelReplies() : BApplication("application/x-vnd.test-panels") {}
    void MessageReceived(BMessage* message) override { received.push_back(*message); }
    void RefsReceived(BMessage* message) override { received.push_back(*message); }
    std::vector<BMessage> received;
};

inline std::vector<std::string> RefsOf(const BMessage& message) {
    std::vector<std::string> paths;
    entry_ref ref;
    for (int32 i = 0; message.FindRef("refs", i, &ref) == B_OK; i++)
        paths.push_back(ref.path);
    return paths;
}
