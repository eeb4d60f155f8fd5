// Vindara: a phone book for the desktop.
#include "confloadsave.h"
#include "vindara.h"

int main() {
    VindaraApp* app = new VindaraApp();
    app->Run();
    ConfSave();
    delete app;
    return 0;
}
