/*
 * Tells Qt's accessibility how to describe the widgets the platform draws itself.
 * installAccessibility registers describe as a factory; Qt hands it an object whose description is
 * wanted, and it picks an interface by the object's dynamic type. An alert takes separate steps:
 * markAsAlert leaves an object name and a text property on the window, describe and
 * AlertAccessible read them back later, and announceAlert sends the event.
 */
#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QPushButton>

#include "ListAccessible.h"
#include "ListViewArea.h"
#include "ViewWidget.h"
#include "WindowWidget.h"
#include <Control.h>
#include <InterfaceDefs.h>
#include <PictureButton.h>

namespace {

// The object name that marks an alert's window (see BAlert).
const char* const kAlertName = "BAlert";

// A picture button: a push button named by its label (else its name), pressed as the space
// bar presses it.
class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(ViewWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Button) {}

    // The view is looked up at each question instead of being kept. The cast gives nullptr when
    // the view is no picture button, so callers test the result.
    BPictureButton* Button() const {
        auto* own = static_cast<ViewWidget*>(widget());
        return dynamic_cast<BPictureButton*>(own->View());
    }
    QString text(QAccessible::Text kind) const override {
        BPictureButton* button = Button();
        if (kind != QAccessible::Name || !button) return QAccessibleWidget::text(kind);
        const char* label = button->Label()[0] ? button->Label() : button->Name();
        return QString::fromUtf8(label ? label : "");
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        BPictureButton* button = Button();
        if (button && !button->IsEnabled()) state.disabled = true;
        if (button && button->Value() == B_CONTROL_ON) state.pressed = true;
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        BPictureButton* button = Button();
        // KeyDown is called directly, without Qt's event delivery in between, so a disabled button
        // has to be turned away here.
        if (name != pressAction() || !button || !button->IsEnabled()) return;
        const char space = B_SPACE;
        button->KeyDown(&space, 1);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A window: a dialog when it holds push buttons (a form answered by them), else a frame.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Window) {}
    QAccessible::Role role() const override {
        // Decided at each question, so the role follows buttons added later. findChild searches
        // all descendants, not just direct children.
        return widget()->findChild<QPushButton*>() ? QAccessible::Dialog : QAccessible::Window;
    }
};

// An alert's window: its name is its text, since an alert's title is usually empty.
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name || kind == QAccessible::Description)
            return widget()->property("alertText").toString();
        return QAccessibleWidget::text(kind);
    }
};

// A returned interface belongs to Qt from then on. Returning nullptr declines the object, and Qt
// goes on to its other descriptions.
QAccessibleInterface* describe(const QString&, QObject* object) {
    if (auto* area = dynamic_cast<ListViewArea*>(object)) return new ListAccessible(area);
    if (auto* own = dynamic_cast<ViewWidget*>(object)) {
        if (dynamic_cast<BPictureButton*>(own->View())) return new PictureButtonAccessible(own);
        return nullptr;
    }
    if (auto* window = dynamic_cast<WindowWidget*>(object)) return new WindowAccessible(window);
    auto* dialog = qobject_cast<QDialog*>(object);
    if (dialog && dialog->objectName() == QLatin1String(kAlertName))
        return new AlertAccessible(dialog);
    return nullptr;
}

} // namespace

void installAccessibility() {
    QAccessible::installFactory(describe);
}

QString accessibleNameOf(const QString& label) {
    QString name = label.trimmed();
    // Trimming after each colon uncovers one that stood before a space: "Size : :" becomes "Size
    // :", then "Size". A label of colons alone gives an empty name.
    while (name.endsWith(QLatin1Char(':')))
        name = name.chopped(1).trimmed();
    return name;
}

void markAsAlert(QWidget* alert, const QString& text) {
    // Qt keeps the interface it makes for an object, so this name must be set before a reader
    // first asks about the window.
    alert->setObjectName(QLatin1String(kAlertName));
    alert->setProperty("alertText", text);
}

void announceAlert(QWidget* alert) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent shown(alert, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
}
