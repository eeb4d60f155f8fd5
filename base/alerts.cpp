/*
 * Shows a one-button notice and returns once it is dismissed.
 */
#include "alerts.h"

#include <Alert.h>
#include <Catalog.h>

void ShowInfoAlert(const char* text) {
    (new BAlert("", text, B_TRANSLATE("Ok"), nullptr, nullptr, B_WIDTH_AS_USUAL, B_INFO_ALERT))
        ->Go();
}
