// Runs the GUI thread's posted events for tests that drive loopers without Run.
#pragma once

#include <functional>

// Handles everything posted so far, and what that posts in turn.
void ProcessEvents();
// Handles events until the condition holds or the time is up; returns the condition.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 5000);
