/*
 * Answers from Qt's primary screen on each call, ignoring the id; without a screen the frame is
 * invalid.
 */
#include <Screen.h>

#include <QGuiApplication>
#include <QScreen>

#include "QtConvert.h"

BScreen::BScreen(screen_id) {}

bool BScreen::IsValid() const {
    return QGuiApplication::primaryScreen() != nullptr;
}

BRect BScreen::Frame() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return BRect();
    return toBRect(screen->geometry());
}
