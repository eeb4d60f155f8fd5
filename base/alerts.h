// The program's notices: an empty title, the text, one "Ok" button.
#pragma once

void ShowInfoAlert(const char* text);
