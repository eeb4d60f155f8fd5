// BAlert: the real dialog's buttons, their order and spacing, the Escape shortcut, plain text,
// and Go from a thread other than the GUI thread.
#include <Alert.h>
#include <InterfaceDefs.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

#include "EventLoop.h"

namespace {

// Runs `act` on the alert window once it is on screen and answers keys, as a person sees it.
void whenAlertShows(std::function<void(QDialog*)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->property("answersKeys").toBool()) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start(5);
}

// Runs `act` on the alert window the moment it is shown, before it has handled anything.
void atAlertShow(std::function<void(QDialog*)> act) {
    struct ShowWatch : QObject {
        std::function<void(QDialog*)> act;
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog && event->type() == QEvent::Show) {
                qApp->removeEventFilter(this);
                act(dialog);
                deleteLater();
            }
            return false;
        }
    };
    auto* watch = new ShowWatch;
    watch->act = std::move(act);
    qApp->installEventFilter(watch);
}

// A key that the window system delivers to the alert's window, to whichever control has the
// focus there.
void postKey(QDialog* dialog, int key) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(dialog->windowHandle(),
                                    new QKeyEvent(type, key, Qt::NoModifier));
}

QList<QPushButton*> buttonsOf(QDialog* dialog) {
    auto buttons = dialog->findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    return buttons;
}

} // namespace

TEST(Alert, ButtonsLeftToRightAndGoReturnsThePressedIndex) {
    QStringList labels;
    bool offsetApart = false;
    whenAlertShows([&](QDialog* dialog) {
        auto buttons = buttonsOf(dialog);
        for (auto* b : buttons)
            labels << b->text();
        // Offset spacing: the first button stands apart from the other two.
        int gapAfterFirst = buttons[1]->x() - (buttons[0]->x() + buttons[0]->width());
        int gapAfterSecond = buttons[2]->x() - (buttons[1]->x() + buttons[1]->width());
        offsetApart = gapAfterFirst > 3 * gapAfterSecond;
        QTest::mouseClick(buttons[1], Qt::LeftButton);
    });
    auto* alert = new BAlert("", "You didn't saved anything !!\nAre you sure you want to quit ?",
                             "Cancel", "Save and Exit", "Don't save", B_WIDTH_AS_USUAL,
                             B_OFFSET_SPACING, B_WARNING_ALERT);
    alert->SetShortcut(0, B_ESCAPE);
    EXPECT_EQ(alert->Go(), 1);
    EXPECT_EQ(labels, (QStringList{"Cancel", "Save and Exit", "Don't save"}));
    EXPECT_TRUE(offsetApart);
}

TEST(Alert, EscapePressesTheBoundButtonOrTheOnlyOne) {
    whenAlertShows([](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    auto* bound = new BAlert("", "question", "Cancel", "Save", "Don't save", B_WIDTH_AS_USUAL,
                             B_OFFSET_SPACING, B_WARNING_ALERT);
    bound->SetShortcut(0, B_ESCAPE);
    EXPECT_EQ(bound->Go(), 0);

    // A notice's one button takes Escape.
    bool closed = false;
    whenAlertShows([&](QDialog* dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        closed = !dialog->isVisible();
        if (!closed) QTest::mouseClick(buttonsOf(dialog)[0], Qt::LeftButton);
    });
    EXPECT_EQ((new BAlert("", "notice", "Ok"))->Go(), 0);
    EXPECT_TRUE(closed);

    // A question without a binding keeps every answer a deliberate one: Escape does nothing.
    bool stillOpen = false;
    whenAlertShows([&](QDialog* dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        stillOpen = dialog->isVisible();
        QTest::mouseClick(buttonsOf(dialog)[0], Qt::LeftButton);
    });
    EXPECT_EQ((new BAlert("", "question", "No", "Yes"))->Go(), 0);
    EXPECT_TRUE(stillOpen);
}

TEST(Alert, KeysTypedBeforeItAppearedAreDropped) {
    // A second Enter meant for the list was still on its way when the alert appeared.
    atAlertShow([](QDialog* dialog) { postKey(dialog, Qt::Key_Return); });
    bool stillOpen = false;
    whenAlertShows([&](QDialog* dialog) {
        ProcessEvents(); // everything that was on its way has arrived
        stillOpen = dialog->isVisible();
        QTest::mouseClick(buttonsOf(dialog)[0], Qt::LeftButton);
    });
    EXPECT_EQ((new BAlert("", "Composing 01", "Hang up", "Ok"))->Go(), 0);
    EXPECT_TRUE(stillOpen);
}

struct DefaultCase {
    const char* title;
    int32 chosen; // -1: none chosen
    int32 pressed;
};

class AlertDefault : public testing::TestWithParam<DefaultCase> {};

TEST_P(AlertDefault, EnterOnceItIsThereGoesToTheDefaultButton) {
    bool pressing = false;
    whenAlertShows([&](QDialog* dialog) {
        pressing = true;
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return); // a person presses Enter
    });
    auto* alert = new BAlert("", "question", "Cancel", "Save", "Don't save", B_WIDTH_AS_USUAL,
                             B_OFFSET_SPACING, B_WARNING_ALERT);
    if (GetParam().chosen >= 0) alert->SetDefaultButton(GetParam().chosen);
    EXPECT_EQ(alert->Go(), GetParam().pressed);
    EXPECT_TRUE(pressing);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AlertDefault,
                         testing::Values(DefaultCase{"LastUnlessChosen", -1, 2},
                                         DefaultCase{"Chosen", 1, 1},
                                         DefaultCase{"OutOfRangeKeepsTheLast", 3, 2}),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(Alert, AnEmptyTitleReachesTheWindowBlankNotAsTheProgramsName) {
    QString title;
    bool isDefault = false;
    whenAlertShows([&](QDialog* dialog) {
        title = dialog->windowHandle()->title();
        isDefault = buttonsOf(dialog)[0]->isDefault();
        QTest::mouseClick(buttonsOf(dialog)[0], Qt::LeftButton);
    });
    (new BAlert("", "notice", "Ok"))->Go();
    // Qt would put the program's name in place of an empty one.
    EXPECT_FALSE(title.isEmpty());
    EXPECT_TRUE(title.trimmed().isEmpty()) << title.toStdString();
    EXPECT_TRUE(isDefault);

    whenAlertShows([&](QDialog* dialog) {
        title = dialog->windowHandle()->title();
        QTest::mouseClick(buttonsOf(dialog)[0], Qt::LeftButton);
    });
    (new BAlert("Vindara", "notice", "Ok"))->Go();
    EXPECT_EQ(title, "Vindara");
}

TEST(Alert, TextIsShownAsPlainText) {
    QString shown;
    whenAlertShows([&](QDialog* dialog) {
        for (auto* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty()) shown = label->text();
        QTest::mouseClick(buttonsOf(dialog)[0], Qt::LeftButton);
    });
    (new BAlert("", "Composing <b>01</b>\nTake the Phone and press Ok", "Ok"))->Go();
    EXPECT_EQ(shown, "Composing <b>01</b>\nTake the Phone and press Ok");
}

TEST(Alert, GoFromAnotherThreadBlocksOnlyThatThread) {
    std::atomic<int> answer{-1};
    whenAlertShows(
        [](QDialog* dialog) { QTest::mouseClick(buttonsOf(dialog)[0], Qt::LeftButton); });
    std::thread dialer([&] { answer = (new BAlert("", "Composing 01", "Ok"))->Go(); });
    EXPECT_TRUE(WaitUntil([&] { return answer == 0; }));
    dialer.join();
}

TEST(Alert, ResponderSeesWhatWasAsked) {
    AlertRecord seen{};
    BAlert::SetResponder([&](const AlertRecord& r) {
        seen = r;
        return 2;
    });
    auto* alert = new BAlert("", "text", "Cancel", "Save", "Don't save", B_WIDTH_AS_USUAL,
                             B_OFFSET_SPACING, B_WARNING_ALERT);
    alert->SetShortcut(0, B_ESCAPE);
    alert->SetDefaultButton(1);
    EXPECT_EQ(alert->Go(), 2);
    BAlert::SetResponder({});
    EXPECT_EQ(seen.text, "text");
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"Cancel", "Save", "Don't save"}));
    EXPECT_EQ(seen.type, B_WARNING_ALERT);
    EXPECT_EQ(seen.spacing, B_OFFSET_SPACING);
    EXPECT_EQ(seen.escapeButton, 0);
    EXPECT_EQ(seen.defaultButton, 1);
}
