// The desktop's screen: its frame is the primary screen's rectangle with both edges included,
// so a 1024 x 768 screen is (0, 0, 1023, 767).
#pragma once

#include <Rect.h>
#include <SupportDefs.h>

struct screen_id {
    int32 id;
};
inline constexpr screen_id B_MAIN_SCREEN_ID = {0};

class BScreen {
public:
    explicit BScreen(screen_id id = B_MAIN_SCREEN_ID);
    bool IsValid() const;
    BRect Frame() const;
};
