// The Dial button and a list invocation dial the selected contact on the port COM names; here
// the "modem" is a pseudo-terminal whose other end the test reads.
#include "ProgramFixture.h"

#include "data.h"

#include <Message.h>
#include <PictureButton.h>

#include "EventLoop.h"
#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "PseudoTerminal.h"
#include "commands.h"
#include "confloadsave.h"

class Dialing : public RunningProgram {
protected:
    PseudoTerminal modem{kModemOk};
    std::string received;
    bool WaitForModem(const std::string& text) {
        return WaitUntil([&] {
            received += modem.ReadAvailable();
            return received.find(text) != std::string::npos;
        });
    }
};

TEST_F(Dialing, TheDialButtonDialsTheFirstSelectedContactOnCOM) {
    ASSERT_TRUE(modem.IsOpen());
    FillStore({{"Ann", "555 0100", 'h', ""}, {"Bob", "555 0199", 'w', ""}});
    List()->Select(1, false);
    COM = modem.Path().c_str();
    Click(View()->Button(4)); // "Dial"
    EXPECT_TRUE(WaitForModem("AT\rATDT5550199\r")) << received;
    // The dialer asks to take the handset, then hangs up once answered.
    EXPECT_TRUE(WaitForModem("ATH0")) << received;
    ASSERT_FALSE(alerts.empty());
    EXPECT_NE(alerts[0].text.find("Take the Phone"), std::string::npos);
}

TEST_F(Dialing, InvokingARowDialsItToo) {
    ASSERT_TRUE(modem.IsOpen());
    FillStore({{"Ann", "555 0100", 'h', ""}});
    COM = modem.Path().c_str();
    BMessage invocation(MSG_DIAL);
    invocation.AddInt32("index", 0); // what the list adds; the command reads the selection
    Send(invocation);
    EXPECT_TRUE(WaitForModem("ATDT5550100\r")) << received;
    EXPECT_TRUE(WaitForModem("ATH0")) << received;
}

TEST_F(Dialing, WithoutASelectionNothingIsDialed) {
    ASSERT_TRUE(modem.IsOpen());
    COM = modem.Path().c_str();
    Send(MSG_DIAL); // empty list
    WaitUntil([] { return false; }, 300);
    EXPECT_EQ(modem.ReadAvailable(), "");
    EXPECT_TRUE(alerts.empty());
}

TEST_F(Dialing, AContactDeletedAndAPortChangedWhileTheModemDialsDoNotReachTheDial) {
    ASSERT_TRUE(modem.IsOpen());
    FillStore({{"Ann", "555 0100", 'h', ""}});
    COM = modem.Path().c_str();
    BAlert::SetResponder([&](const AlertRecord& record) {
        alerts.push_back(record);
        // Before answering, the person deletes the contact and picks another port.
        Send(MSG_DELETE);
        COM = "/dev/null-port";
        return int32(0);
    });
    Click(View()->Button(4)); // "Dial"
    EXPECT_TRUE(WaitForModem("ATDT5550100\r")) << received;
    EXPECT_TRUE(WaitForModem("ATDT5550100\rATH0\r")) << received;
    EXPECT_EQ(database->count, 0);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "Composing 555\nTake the Phone and press Ok");
}

TEST_F(Dialing, ASecondDialWhileTheFirstWaitsForOkIsToldTheModemIsBusy) {
    ASSERT_TRUE(modem.IsOpen());
    FillStore({{"Ann", "555 0100", 'h', ""}});
    COM = modem.Path().c_str();
    BAlert::SetResponder([&](const AlertRecord& record) {
        alerts.push_back(record);
        if (record.text.starts_with("Composing")) {
            // Before taking the handset, the person presses Dial again.
            Send(MSG_DIAL);
            WaitUntil([&] { return alerts.size() >= 2; });
        }
        return int32(0);
    });
    Send(MSG_DIAL);
    EXPECT_TRUE(WaitForModem("ATDT5550100\rATH0\r")) << received;
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].text, "Composing 555\nTake the Phone and press Ok");
    EXPECT_EQ(alerts[1].text, "The number could not be dialled on " + modem.Path() +
                                  ":\nThe modem is busy with another call");
    // The busy dial sent nothing: the modem heard one call only.
    EXPECT_EQ(received, "AT\rATDT5550100\rATH0\r");
}

TEST_F(Dialing, APortThatIsGoneGivesWayToTheFirstOneTheMachineLists) {
    ASSERT_TRUE(modem.IsOpen());
    FillStore({{"Ann", "555 0100", 'h', ""}});
    // The modem is the machine's only port; the settings name one unplugged since.
    SetSerialPorts({modem.Path()});
    modem.CloseSlave(); // so that the test sees each dial let go of the port
    for (const char* chosen : {"ttyUSB7", "", "/dev/gone/ttyS9"}) {
        SCOPED_TRACE(chosen);
        received.clear();
        COM = chosen;
        Send(MSG_DIAL);
        EXPECT_TRUE(WaitForModem("ATDT5550100\rATH0\r")) << received;
        // The next dial would find the port still held by this one.
        EXPECT_TRUE(modem.WaitPortFree());
        EXPECT_STREQ(COM.String(), chosen); // the choice is kept for when that port is back
    }
}

TEST_F(Dialing, WithoutAnyPortTheAlertSaysSo) {
    FillStore({{"Ann", "555 0100", 'h', ""}});
    COM = "ttyS0";
    Send(MSG_DIAL);
    ASSERT_TRUE(WaitUntil([&] {
        ProcessEvents();
        return !alerts.empty();
    }));
    EXPECT_EQ(alerts[0].text,
              "The number could not be dialled:\nNo port is chosen: this computer lists no serial "
              "port.");
}
