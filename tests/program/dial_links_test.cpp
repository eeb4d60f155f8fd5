// Dialing any number: a tel: or callto: link handed over by a later copy of the program, and
// Dial > Dial Number ...; the modem gets the bytes the Dial button sends, and the alert names
// the contact whose number it is.
#include "ProgramFixture.h"

#include <Application.h>
#include <Button.h>
#include <Menu.h>
#include <MenuBar.h>
#include <MenuItem.h>
#include <Message.h>
#include <TextControl.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "DialNumberWindow.h"
#include "EventLoop.h"
#include "MainView.h"
#include "PseudoTerminal.h"
#include "commands.h"
#include "confloadsave.h"
#include "data.h"
#include "identity.h"

namespace {

class DialLinks : public RunningProgram {
protected:
    void SetUp() override {
        RunningProgram::SetUp();
        ASSERT_TRUE(modem.IsOpen());
        modem.CloseSlave(); // so that Dialled() sees each call let go of the port
        COM = modem.Path().c_str();
        FillStore({{"Jeanne Doe", "07 11 22", 'h', ""}, {"Zoë Keller", "+33 1 23 45 67", 'w', ""}});
    }
    // What reached the modem once the alert was answered: the dial and the hang-up. Returns once
    // the call let go of the port, which a next dial would otherwise find busy.
    std::string Dialled() {
        EXPECT_TRUE(WaitUntil([&] {
            ProcessEvents();
            received += modem.ReadAvailable();
            return received.find("ATH0\r") != std::string::npos;
        })) << received;
        EXPECT_TRUE(modem.WaitPortFree());
        return received;
    }
    static BMessage Link(const char* link) {
        BMessage dial(MSG_DIAL_NUMBER);
        dial.AddString("number", link);
        return dial;
    }
    PseudoTerminal modem{kModemOk};
    std::string received;
};

TEST_F(DialLinks, ALaterCopysLinkDialsHereAndNamesTheContact) {
    const struct {
        const char* link;
        const char* bytes;
        const char* alert;
    } links[] = {
        {"tel:+33-1-23-45-67", "AT\rATDT331234567\rATH0\r",
         "Composing 331234567 (Zoë Keller)\nTake the Phone and press Ok"},
        {"callto://071122", "AT\rATDT071122\rATH0\r",
         "Composing 071122 (Jeanne Doe)\nTake the Phone and press Ok"},
        // What is shown is every digit dialled, not a first word that could hide some.
        {"tel:555%200199;ext=4", "AT\rATDT55501994\rATH0\r",
         "Composing 55501994\nTake the Phone and press Ok"},
        {"tel:112%09%0900-900-555-1234", "AT\rATDT112009005551234\rATH0\r",
         "Composing 112009005551234\nTake the Phone and press Ok"},
    };
    for (const auto& c : links) {
        SCOPED_TRACE(c.link);
        received.clear();
        alerts.clear();
        ASSERT_TRUE(BApplication::SendToRunningCopy(kAppSignature, Link(c.link)));
        EXPECT_EQ(Dialled(), c.bytes);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].text, c.alert);
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"Ok"});
    }
}

TEST_F(DialLinks, ACopyTakesOnlyDialsFromOtherCopies) {
    BMessage other(MSG_NEW);
    BApplication::SendToRunningCopy(kAppSignature, other);
    BMessage garbage('junk');
    BApplication::SendToRunningCopy(kAppSignature, garbage);
    for (int i = 0; i < 20; i++)
        ProcessEvents();
    EXPECT_EQ(database->count, 2);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(modem.ReadAvailable(), "");
}

TEST_F(DialLinks, DialNumberWindowDialsWhatIsTyped) {
    BMenu* dial = nullptr;
    for (int32 i = 0; i < View()->MenuBar()->CountItems(); i++)
        if (std::string(View()->MenuBar()->SubmenuAt(i)->Name()) == "Dial")
            dial = View()->MenuBar()->SubmenuAt(i);
    ASSERT_NE(dial, nullptr);
    QAction* command = dial->QtMenu()->actions().back();
    EXPECT_EQ(command->text().toStdString(), "&Dial Number ...");
    EXPECT_FALSE(command->isCheckable());
    command->trigger();
    ProcessEvents();
    DialNumberWindow* window = Newest<DialNumberWindow>();
    ASSERT_NE(window, nullptr);
    auto* number = dynamic_cast<BTextControl*>(window->FindView("Number"));
    ASSERT_NE(number, nullptr);
    QTest::keyClicks(number->Widget()->findChild<QLineEdit*>(), "07 11-22");
    Click(window->FindView("Dial"));
    EXPECT_EQ(Dialled(), "AT\rATDT071122\rATH0\r");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "Composing 071122 (Jeanne Doe)\nTake the Phone and press Ok");
    EXPECT_EQ(Newest<DialNumberWindow>(), nullptr);
    EXPECT_EQ(dial->FindMarked(), nullptr); // no port item was chosen by it

    // Enter in the field dials too; Escape closes without dialing.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        received.clear();
        alerts.clear();
        Send(MSG_ASK_NUMBER);
        window = Newest<DialNumberWindow>();
        ASSERT_NE(window, nullptr);
        QLineEdit* line = dynamic_cast<BTextControl*>(window->FindView("Number"))
                              ->Widget()
                              ->findChild<QLineEdit*>();
        QTest::keyClicks(line, "555");
        QTest::keyClick(line, key);
        ProcessEvents();
        EXPECT_EQ(Newest<DialNumberWindow>(), nullptr);
        if (key == Qt::Key_Return) {
            EXPECT_EQ(Dialled(), "AT\rATDT555\rATH0\r");
        } else {
            ProcessEvents();
            EXPECT_EQ(modem.ReadAvailable(), "");
            EXPECT_TRUE(alerts.empty());
        }
    }
}

// A link opened while no copy of the program runs: the desktop starts a new copy, which dials
// the link itself, as a copy that runs would.
using DialLinkInANewCopy = ProgramFixture;

TEST_F(DialLinkInANewCopy, DialsTheLinkItWasStartedWith) {
    PseudoTerminal modem(kModemOk);
    ASSERT_TRUE(modem.IsOpen());
    WriteFile(ProgramPath("Config"), ProgramPath("Skins/Default") + "\n" + modem.Path() + "\n");
    std::filesystem::copy_file(std::string(VINDARA_BUILD_DIR) + "/vindara", ProgramPath("vindara"));
    pid_t child = fork();
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Under the sanitizers: only the bytes it sends are looked at here (see recovery_copy).
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        setenv("TSAN_OPTIONS", "report_bugs=0", 1);
        execl(ProgramPath("vindara").c_str(), "vindara", "tel:+33-1-23-45-67",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // The dial, then nothing more while its alert waits for the person to take the phone.
    EXPECT_EQ(modem.Read(std::string("AT\rATDT331234567\r").size(), 20000),
              "AT\rATDT331234567\r");
    EXPECT_EQ(modem.Read(1, 200), "");
    ASSERT_EQ(kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
}

} // namespace
