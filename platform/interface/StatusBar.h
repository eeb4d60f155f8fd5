// A bar that shows how far a task has come, with text above it (wrapped to the width). With a
// maximum of 0 it shows that work goes on without saying how much is left.
#pragma once

#include <View.h>

class QLabel;
class QProgressBar;

class BStatusBar : public BView {
public:
    BStatusBar(BRect frame, const char* name, const char* label = nullptr,
               const char* trailingLabel = nullptr);

    void SetMaxValue(float max);
    float MaxValue() const { return maxValue; }
    float CurrentValue() const { return value; }
    // Sets the bar to value and the text above it.
    void SetTo(float value, const char* text = nullptr, const char* trailingText = nullptr);
    // Back to the start (value 0), with new labels.
    void Reset(const char* label = nullptr, const char* trailingLabel = nullptr);
    const char* Text() const;

private:
    QLabel* text;
    QProgressBar* bar;
    float maxValue = 100;
    float value = 0;
    mutable std::string textCopy;
};
