// Dialing with another program of the desktop: a tel: handler of the test's own (a desktop entry
// in the test's private $XDG_DATA_HOME whose program records its arguments) is offered in the
// Dial menu, gets the number as one clean tel: link when chosen, and is the default when the
// machine has no port for a modem. Vindara's own entry is never offered.
//
// GIO reads the desktop's folders once per process, so each test needs a process of its own, as
// ctest runs them.
#include "ProgramFixture.h"

#include <Menu.h>
#include <MenuBar.h>
#include <MenuItem.h>
#include <Message.h>

#include <QAction>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>

#include "EventLoop.h"
#include "MainView.h"
#include "PseudoTerminal.h"
#include "commandline.h"
#include "commands.h"
#include "confloadsave.h"
#include "data.h"

namespace {

constexpr const char* kRecorderId = "org.example.Recorder.desktop";

class DialWithAProgram : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ASSERT_TRUE(modem.IsOpen());
        modem.CloseSlave();
        record = TempFolder() + "/called";
        std::string script = HomePath("record-tel");
        WriteFile(script, "#!/bin/sh\n{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '[%s]\\n' "
                          "\"$a\"; done; } > '" +
                              record + ".tmp' && mv '" + record + ".tmp' '" + record + "'\n");
        chmod(script.c_str(), 0700);
        std::filesystem::create_directories(DataHome("applications"));
        WriteFile(DataHome(std::string("applications/") + kRecorderId),
                  "[Desktop Entry]\nType=Application\nName=Phone Recorder\nExec=" + script +
                      " %u\nMimeType=x-scheme-handler/tel;\n");
        // Vindara takes tel: links too, and may be the desktop's default for them; an entry
        // under another name that runs this very program is Vindara as well.
        WriteFile(DataHome("applications/org.vindara.Vindara.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Vindara\nExec=vindara %u\n"
                  "MimeType=x-scheme-handler/tel;\n");
        WriteFile(DataHome("applications/org.example.Copy.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Vindara copy\nExec=" +
                      std::filesystem::canonical("/proc/self/exe").string() +
                      " %u\nMimeType=x-scheme-handler/tel;\n");
        // The desktop's index of its entries' types, as installing a program makes it.
        ASSERT_EQ(std::system(("update-desktop-database '" + DataHome("applications") + "'").c_str()),
                  0);
        std::filesystem::create_directories(ConfigHome());
        WriteFile(ConfigHome("mimeapps.list"),
                  std::string("[Default Applications]\nx-scheme-handler/tel=org.vindara.Vindara.desktop;") +
                      kRecorderId + ";\n");
    }
    // The recorder's arguments once it ran ("" when it did not within the time), and forgets
    // them for the next call.
    std::string Recorded(int milliseconds = 5000) {
        std::string got;
        WaitUntil(
            [&] {
                ProcessEvents();
                return std::filesystem::exists(record);
            },
            milliseconds);
        if (std::filesystem::exists(record)) {
            got = ReadFile(record);
            std::filesystem::remove(record);
        }
        return got;
    }
    BMenu* DialMenu() const {
        for (int32 i = 0; i < View()->MenuBar()->CountItems(); i++)
            if (std::string(View()->MenuBar()->SubmenuAt(i)->Name()) == "Dial")
                return View()->MenuBar()->SubmenuAt(i);
        return nullptr;
    }
    // The labels of the Dial menu's choices, the marked one in brackets.
    std::vector<std::string> Choices() const {
        std::vector<std::string> labels;
        BMenu* menu = DialMenu();
        for (int32 i = 0; menu && i < menu->CountItems(); i++) {
            std::string label = menu->ItemAt(i)->Label();
            labels.push_back(menu->ItemAt(i)->IsMarked() ? "[" + label + "]" : label);
        }
        return labels;
    }
    void Choose(const std::string& label) {
        BMenu* menu = DialMenu();
        for (int32 i = 0; menu && i < menu->CountItems(); i++)
            if (label == menu->ItemAt(i)->Label()) menu->ItemAt(i)->Action()->trigger();
        ProcessEvents();
    }
    // What the modem heard until it hung up (or the time was up), and the port let go.
    std::string Dialled() {
        std::string heard;
        WaitUntil([&] {
            ProcessEvents();
            heard += modem.ReadAvailable();
            return heard.find("ATH0\r") != std::string::npos;
        });
        EXPECT_TRUE(modem.WaitPortFree());
        return heard;
    }

    PseudoTerminal modem{kModemOk};
    std::string record;
};

TEST_F(DialWithAProgram, TheChosenProgramGetsOneCleanLinkAndTheModemNothing) {
    SetSerialPorts({modem.Path()});
    Start();
    COM = modem.Path().c_str();
    FillStore({{"Zoë Keller", "+33 1 23 45 67 (bureau)", 'w', ""}});
    // The modem's port, then the other program; never Vindara itself.
    ASSERT_EQ(Choices(), (std::vector<std::string>{"[" + modem.Path() + "]", "Phone Recorder"}));

    Choose("Phone Recorder");
    EXPECT_STREQ(DialWith.String(), kRecorderId);
    EXPECT_EQ(Choices(), (std::vector<std::string>{modem.Path(), "[Phone Recorder]"}));
    Send(MSG_DIAL);
    EXPECT_EQ(Recorded(), "1\n[tel:+33-1-23-45-67]\n");
    // A link's hostile characters never reach the program, which gets one argument still.
    BMessage link(MSG_DIAL_NUMBER);
    link.AddString("number", "tel:555%3B%20rm%20-rf%20~%20%60id%60%20$(id)%0A0100;ext=12");
    Send(link);
    EXPECT_EQ(Recorded(), "1\n[tel:555-0100;ext=12]\n");
    EXPECT_EQ(modem.Read(1, 200), "");
    EXPECT_TRUE(alerts.empty());

    // The port chosen again: the modem dials, the program hears nothing.
    Choose(modem.Path());
    EXPECT_STREQ(DialWith.String(), "");
    EXPECT_EQ(Choices(), (std::vector<std::string>{"[" + modem.Path() + "]", "Phone Recorder"}));
    Send(MSG_DIAL);
    EXPECT_EQ(Dialled(), "AT\rATDT331234567\rATH0\r");
    EXPECT_EQ(Recorded(300), "");
}

TEST_F(DialWithAProgram, WithoutAPortForAModemTheProgramIsTheDefault) {
    SetSerialPorts({});
    Start();
    COM = "";
    EXPECT_EQ(Choices(), (std::vector<std::string>{"[Phone Recorder]"}));
    BMessage link(MSG_DIAL_NUMBER);
    link.AddString("number", "tel:112%09%0900-900-555-1234");
    Send(link);
    EXPECT_EQ(Recorded(), "1\n[tel:112-00-900-555-1234]\n");
    EXPECT_TRUE(alerts.empty());

    // More digits than a phone dials, or none, are refused and the program is not started.
    for (const char* number : {"tel:+12345678901234567890123456789012345678901", "tel:abc"}) {
        SCOPED_TRACE(number);
        alerts.clear();
        BMessage refused(MSG_DIAL_NUMBER);
        refused.AddString("number", number);
        Send(refused);
        ASSERT_TRUE(WaitUntil([&] { return !alerts.empty(); }));
        EXPECT_EQ(alerts[0].text.substr(0, 32), "The number could not be dialled:");
        EXPECT_EQ(Recorded(300), "");
    }
}

TEST_F(DialWithAProgram, AChosenProgramThatIsGoneGivesWayToTheModem) {
    SetSerialPorts({modem.Path()});
    Start();
    COM = modem.Path().c_str();
    DialWith = "org.example.Gone.desktop";
    FillStore({{"Ann", "555 0100", 'h', ""}});
    Send(MSG_DIAL);
    EXPECT_EQ(Dialled(), "AT\rATDT5550100\rATH0\r");
    EXPECT_EQ(Recorded(300), "");
}

TEST_F(DialWithAProgram, TheChoiceIsASettingAndTheCommandLineFollowsIt) {
    SetSerialPorts({modem.Path()});
    // An empty port line before the choice does not take the port's place.
    WriteFile(ProgramPath("Config"), ProgramPath("Skins/Default") + "\n\ndial-with: " +
                                         kRecorderId + "\n");
    std::istringstream in;
    std::ostringstream out, err;
    Console console{in, out, err};
    EXPECT_EQ(RunCommand(ParseCommandLine({"--dial", "tel:+33-1-23-45-67"}), console), 0)
        << err.str();
    EXPECT_EQ(Recorded(), "1\n[tel:+33-1-23-45-67]\n");
    EXPECT_EQ(out.str(), "Handed tel:+33-1-23-45-67 to Phone Recorder.\n");
    EXPECT_STREQ(DialWith.String(), kRecorderId);
    EXPECT_EQ(modem.Read(1, 200), "");

    // Kept across a run: written back with the port, read back as it was.
    COM = modem.Path().c_str();
    ConfSave();
    DialWith = "";
    COM = "";
    ConfLoad();
    EXPECT_STREQ(DialWith.String(), kRecorderId);
    EXPECT_STREQ(COM.String(), modem.Path().c_str());
}

} // namespace
