#include <Alert.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <condition_variable>
#include <mutex>

#include "Accessibility.h"
#include <InterfaceDefs.h>

namespace {

BAlert::Responder& responder() {
    static BAlert::Responder r;
    return r;
}

QStyle::StandardPixmap iconFor(alert_type type) {
    switch (type) {
    case B_WARNING_ALERT:
        return QStyle::SP_MessageBoxWarning;
    case B_STOP_ALERT:
        return QStyle::SP_MessageBoxCritical;
    case B_IDEA_ALERT:
        return QStyle::SP_MessageBoxQuestion;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

// The alert window: Escape presses the bound button, or the only button of a notice, and
// nothing else; the close box counts as Escape, or as the last button when none is bound.
class AlertDialog : public QDialog {
public:
    explicit AlertDialog(const AlertRecord& record) : record(record) {
        markAsAlert(this, QString::fromUtf8(record.text.c_str()));
        // Qt titles an untitled window with the program's name; a blank keeps it untitled.
        setWindowTitle(record.title.empty() ? QStringLiteral(" ")
                                            : QString::fromStdString(record.title));
        auto* top = new QHBoxLayout;
        if (record.type != B_EMPTY_ALERT) {
            auto* icon = new QLabel;
            int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
            icon->setPixmap(style()->standardIcon(iconFor(record.type)).pixmap(size, size));
            icon->setAlignment(Qt::AlignTop);
            top->addWidget(icon);
        }
        auto* text = new QLabel(QString::fromUtf8(record.text.c_str()));
        text->setTextFormat(Qt::PlainText); // names and notes are shown, never interpreted
        text->setWordWrap(false);
        top->addWidget(text, 1);

        auto* row = new QHBoxLayout;
        if (record.spacing == B_EVEN_SPACING) row->addStretch(1);
        for (size_t i = 0; i < record.buttons.size(); i++) {
            auto* button = new QPushButton(QString::fromUtf8(record.buttons[i].c_str()));
            button->setMinimumWidth(75);
            button->setAutoDefault(false);
            if (int32(i) == record.defaultButton) button->setDefault(true);
            button->installEventFilter(this);
            connect(button, &QPushButton::clicked, this, [this, i] { done(int(i)); });
            row->addWidget(button);
            if (i == 0 && record.spacing == B_OFFSET_SPACING) {
                row->addSpacing(30);
                row->addStretch(1);
            }
        }
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top);
        layout->addSpacing(10);
        layout->addLayout(row);
        setMinimumWidth(360);
        setWindowModality(Qt::ApplicationModal);
    }

    // Shows the alert and waits for its answer. Keys typed before the alert appeared, that is
    // before its first picture reached the screen, are drained unheard first: once it has been
    // painted, QGuiApplication::sync delivers every event the window system had made by then.
    int Run() {
        dropKeys = true;
        show();
        announceAlert(this);
        if (!painted) {
            QEventLoop untilPainted;
            firstPaint = &untilPainted;
            // A window the desktop never shows (another workspace) must not wait for ever.
            QTimer::singleShot(1000, &untilPainted, &QEventLoop::quit);
            untilPainted.exec();
            firstPaint = nullptr;
        }
        QGuiApplication::sync();
        dropKeys = false;
        setProperty("answersKeys", true);
        if (!isVisible()) return result(); // the close box was pressed meanwhile
        return exec();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (dropKeys && isKey(event)) return true;
        return QDialog::eventFilter(watched, event);
    }
    bool event(QEvent* event) override {
        if (dropKeys && isKey(event)) return true;
        bool handled = QDialog::event(event);
        // Once the picture has gone out, after this paint returns, or once the alert is closed.
        if (event->type() == QEvent::Paint || event->type() == QEvent::Hide) {
            painted = painted || event->type() == QEvent::Paint;
            if (firstPaint)
                QMetaObject::invokeMethod(firstPaint, &QEventLoop::quit, Qt::QueuedConnection);
        }
        return handled;
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            if (record.escapeButton >= 0 || record.buttons.size() == 1) done(closeAnswer());
            return;
        }
        QDialog::keyPressEvent(event);
    }
    void reject() override { done(closeAnswer()); }

private:
    static bool isKey(const QEvent* event) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            return true;
        default:
            return false;
        }
    }
    int closeAnswer() const {
        return record.escapeButton >= 0 ? record.escapeButton : int(record.buttons.size()) - 1;
    }
    const AlertRecord& record;
    bool dropKeys = false;
    bool painted = false;
    QEventLoop* firstPaint = nullptr;
};

} // namespace

BAlert::BAlert(const char* title, const char* text, const char* button0, const char* button1,
               const char* button2, button_width width, alert_type type)
    : BAlert(title, text, button0, button1, button2, width, B_EVEN_SPACING, type) {}

BAlert::BAlert(const char* title, const char* text, const char* button0, const char* button1,
               const char* button2, button_width, button_spacing spacing, alert_type type) {
    record.title = title ? title : "";
    record.text = text ? text : "";
    for (const char* label : {button0, button1, button2})
        if (label) record.buttons.push_back(label);
    record.type = type;
    record.spacing = spacing;
    record.escapeButton = -1;
    record.defaultButton = int32(record.buttons.size()) - 1;
}

void BAlert::SetShortcut(int32 index, char key) {
    if (key == B_ESCAPE && index >= 0 && size_t(index) < record.buttons.size())
        record.escapeButton = index;
}

void BAlert::SetDefaultButton(int32 index) {
    if (index >= 0 && size_t(index) < record.buttons.size()) record.defaultButton = index;
}

void BAlert::SetResponder(Responder r) {
    responder() = std::move(r);
}

int32 BAlert::Ask() const {
    if (responder()) return responder()(record);
    AlertDialog dialog(record);
    return dialog.Run();
}

// From another thread the alert is handed to the GUI thread and the answer handed back under
// a standard mutex, which also makes the hand-over visible to ThreadSanitizer (Qt's own
// locks are not). The mutex is one for all alerts, so that the GUI thread takes it before it
// reads anything of the call, even the mutex's own address.
int32 BAlert::Go() {
    int32 answer = 0;
    if (QThread::currentThread() == qApp->thread()) {
        answer = Ask();
    } else {
        static std::mutex handOver;
        std::condition_variable answered;
        bool done = false;
        std::unique_lock lock(handOver);
        QMetaObject::invokeMethod(qApp, [&] {
            std::unique_lock guiLock(handOver);
            guiLock.unlock(); // the alert's contents are ours now; others may post meanwhile
            int32 pressed = Ask();
            guiLock.lock();
            answer = pressed;
            done = true;
            answered.notify_one();
        });
        answered.wait(lock, [&] { return done; });
    }
    delete this;
    return answer;
}
