#include "alerts.h"

#include <Alert.h>

void ShowInfoAlert(const char* text) {
    (new BAlert("", text, "Ok", nullptr, nullptr, B_WIDTH_AS_USUAL, B_INFO_ALERT))->Go();
}
