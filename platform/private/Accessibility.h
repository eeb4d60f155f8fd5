// Private to the platform: what a screen reader sees of the interface, through Qt's
// accessibility. Qt's own widgets (buttons, fields, menus, labels) describe themselves; this
// adds the widgets the platform draws itself: lists are tables (ListAccessible), picture
// buttons are push buttons named after their labels that a reader can press, windows that
// hold push buttons are dialogs, and alerts are announced as alerts.
#pragma once

#include <QString>

class QWidget;

// Installs the descriptions; called once, when the application object is made.
void installAccessibility();

// The name a reader gives a field from its label's text: "Phone Number :" names "Phone Number".
QString accessibleNameOf(const QString& label);

// Makes the window an alert that a reader names by its text; called before the window is shown.
void markAsAlert(QWidget* alert, const QString& text);
// Tells a reader that the alert's window has appeared.
void announceAlert(QWidget* alert);
