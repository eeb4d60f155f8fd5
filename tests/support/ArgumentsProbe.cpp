// A program that starts the application object with the real command line and prints what
// the toolkit made of it (the layout direction, which "-reverse" would flip) and the documents
// it was handed, one path per line, so that tests can look at a real process's arguments.
#include <AppDefs.h>
#include <Application.h>
#include <Message.h>

#include <QGuiApplication>
#include <cstdio>

namespace {

class Probe : public BApplication {
public:
    Probe() : BApplication("application/x-vnd.test-probe") {}
    void RefsReceived(BMessage* message) override {
        entry_ref ref;
        for (int32 i = 0; message->FindRef("refs", i, &ref) == B_OK; i++)
            printf("ref %s\n", ref.path.c_str());
        Quit();
    }
};

} // namespace

int main() {
    Probe probe;
    printf("direction %s\n", QGuiApplication::layoutDirection() == Qt::RightToLeft
                                 ? "right-to-left"
                                 : "left-to-right");
    probe.Run();
    return 0;
}
