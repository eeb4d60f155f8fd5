// The modem dialer, dialling into a pseudo-terminal as into a modem: the bytes the modem gets and
// when, the alert the user answers, the thread's own copies, and every way a dial can fail.
#include <Alert.h>
#include <OS.h>
#include <SerialPort.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "EventLoop.h"
#include "PseudoTerminal.h"
#include "dial.h"

namespace {

const std::string kTakeThePhone = "\nTake the Phone and press Ok";

std::atomic<int> dialsEnded{0};

// Dial as the thread runs it, counting the threads that got to the end.
int32 dialAndCount(void* args) {
    int32 result = Dial(args);
    dialsEnded++;
    return result;
}

void startCountedDial(const std::string& tel, const std::string& port) {
    thread_id id = spawn_thread(dialAndCount, "", 0, new DialArgs{tel, port});
    ASSERT_GT(id, 0);
    ASSERT_EQ(resume_thread(id), B_OK);
}

std::string dialCommand(const std::string& digits) {
    return "ATDT" + digits + "\r";
}

// Answers every alert with its only button, as the user would, after `onAlert` has looked at
// the modem's end. Alerts are asked on the GUI thread, which the test keeps running.
class DialTest : public testing::Test {
protected:
    void SetUp() override {
        BAlert::SetResponder([this](const AlertRecord& record) {
            alerts.push_back(record);
            if (onAlert) onAlert(record);
            return 0;
        });
    }
    void TearDown() override { BAlert::SetResponder({}); }

    bool WaitForAlerts(size_t count) {
        return WaitUntil([&] { return alerts.size() >= count; });
    }
    static void ExpectNotice(const AlertRecord& record) {
        EXPECT_EQ(record.title, "");
        EXPECT_EQ(record.buttons, std::vector<std::string>{"Ok"});
        EXPECT_EQ(record.type, B_INFO_ALERT);
    }

    std::vector<AlertRecord> alerts;
    std::function<void(const AlertRecord&)> onAlert;
};

struct NumberCase {
    const char* label;
    std::string tel;
    std::string digits;
    std::string word;
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.label;
}

class DialNumbers : public DialTest, public testing::WithParamInterface<NumberCase> {};

} // namespace

TEST_P(DialNumbers, DialsTheDigitsWaitsForOkThenHangsUp) {
    const NumberCase& c = GetParam();
    PseudoTerminal modem;
    ASSERT_TRUE(modem.IsOpen());
    const std::string dial = dialCommand(c.digits);
    std::string beforeOk, strayBeforeOk;
    onAlert = [&](const AlertRecord&) {
        beforeOk = modem.Read(dial.size());
        strayBeforeOk = modem.Read(1, 100); // nothing more until the user answers
    };

    ASSERT_GT(StartDial(c.tel.c_str(), modem.Path().c_str()), 0);
    ASSERT_TRUE(WaitForAlerts(1));
    std::string afterOk = modem.Read(5);
    modem.CloseSlave();
    EXPECT_TRUE(modem.WaitSlaveClosed()) << "the port was not closed";

    EXPECT_EQ(beforeOk, dial);
    EXPECT_EQ(strayBeforeOk, "");
    EXPECT_EQ(afterOk, "ATH0\r");
    EXPECT_EQ(modem.ReadAvailable(), "");
    ProcessEvents();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "Composing " + c.word + kTakeThePhone);
    ExpectNotice(alerts[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, DialNumbers,
    testing::Values(NumberCase{"blank between digits", "01 23", "0123", "01"},
                    NumberCase{"international form", "+33 (0)1", "3301", "+33"},
                    NumberCase{"no digit", "abc", "", "abc"}, NumberCase{"empty", "", "", ""},
                    NumberCase{"white space only", " \t \n\v\f\r ", "", ""},
                    NumberCase{"digits only", "0123456789", "0123456789", "0123456789"},
                    NumberCase{"leading blanks, two words", "  555-1234 home", "5551234",
                               "555-1234"},
                    NumberCase{"a thousand digits", std::string(1000, '7'), std::string(1000, '7'),
                               std::string(1000, '7')},
                    NumberCase{"first word of 300 characters", std::string(300, 'x') + " 12", "12",
                               std::string(300, 'x')}));

TEST_F(DialTest, LineIs19200BitsPerSecondOneStopBitHardwareFlowControl) {
    PseudoTerminal modem;
    ASSERT_TRUE(modem.IsOpen());
    termios line{};
    onAlert = [&](const AlertRecord&) { tcgetattr(modem.Slave(), &line); };
    ASSERT_GT(StartDial("0123", modem.Path().c_str()), 0);
    ASSERT_TRUE(WaitForAlerts(1));
    EXPECT_EQ(cfgetospeed(&line), B19200);
    EXPECT_EQ(cfgetispeed(&line), B19200);
    EXPECT_EQ(line.c_cflag & CSTOPB, 0u);
    EXPECT_NE(line.c_cflag & CRTSCTS, 0u);
    // 8 data bits without parity: a pseudo-terminal shows nothing else, so only a real modem
    // line could tell; SerialPortSettings checks that the other settings do reach the device.
    EXPECT_EQ(modem.Read(dialCommand("0123").size() + 5), dialCommand("0123") + "ATH0\r");
}

TEST_F(DialTest, TwoDialsRunAtOnceEachWithItsOwnNumberAndPort) {
    PseudoTerminal first, second;
    ASSERT_TRUE(first.IsOpen() && second.IsOpen());
    std::string firstHeard, secondHeard;
    onAlert = [&](const AlertRecord&) {
        if (alerts.size() > 1) return;
        // While one dial waits for its user, the other has dialled too.
        firstHeard = first.Read(dialCommand("111").size());
        secondHeard = second.Read(dialCommand("222").size());
    };
    ASSERT_GT(StartDial("111", first.Path().c_str()), 0);
    ASSERT_GT(StartDial("222", second.Path().c_str()), 0);
    ASSERT_TRUE(WaitForAlerts(2));
    EXPECT_EQ(firstHeard, dialCommand("111"));
    EXPECT_EQ(secondHeard, dialCommand("222"));
    EXPECT_EQ(first.Read(5), "ATH0\r");
    EXPECT_EQ(second.Read(5), "ATH0\r");

    std::vector<std::string> texts{alerts[0].text, alerts[1].text};
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"Composing 111" + kTakeThePhone,
                                               "Composing 222" + kTakeThePhone}));
}

TEST_F(DialTest, TextsChangedOrFreedByTheStarterDoNotReachTheThread) {
    PseudoTerminal modem;
    ASSERT_TRUE(modem.IsOpen());
    std::string heard;
    onAlert = [&](const AlertRecord&) { heard = modem.Read(dialCommand("0123").size()); };

    char tel[] = "01 23";
    auto* port = new std::string(modem.Path());
    ASSERT_GT(StartDial(tel, port->c_str()), 0);
    // The contact is edited and the other port chosen at once, before the thread has read them.
    std::memset(tel, '9', sizeof tel - 1);
    port->assign("/nonexistent/other");
    delete port;

    ASSERT_TRUE(WaitForAlerts(1));
    EXPECT_EQ(heard, dialCommand("0123"));
    EXPECT_EQ(alerts[0].text, "Composing 01" + kTakeThePhone);
    EXPECT_EQ(modem.Read(5), "ATH0\r");
}

TEST_F(DialTest, PortThatCannotBeOpenedIsToldAndTheThreadEnds) {
    for (const std::string port : {"/nonexistent/ttyS0", "serial1"}) {
        SCOPED_TRACE(port);
        alerts.clear();
        int ended = dialsEnded;
        startCountedDial("01 23", port);
        ASSERT_TRUE(WaitUntil([&] { return dialsEnded == ended + 1; }));
        ProcessEvents();
        ASSERT_EQ(alerts.size(), 1u);
        const std::string opening = "The number could not be dialled on " + port + ":\n";
        EXPECT_EQ(alerts[0].text.substr(0, opening.size()), opening);
        EXPECT_GT(alerts[0].text.size(), opening.size()) << "no reason given";
        EXPECT_EQ(alerts[0].text.find("Composing"), std::string::npos);
        ExpectNotice(alerts[0]);
    }
}

TEST_F(DialTest, NoPortChosenIsTold) {
    int ended = dialsEnded;
    startCountedDial("01 23", "");
    ASSERT_TRUE(WaitUntil([&] { return dialsEnded == ended + 1; }));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text,
              "The number could not be dialled:\nNo port is chosen: this computer lists no serial "
              "port.");
}

TEST_F(DialTest, PortHeldElsewhereIsToldAndGetsNoBytes) {
    PseudoTerminal modem;
    ASSERT_TRUE(modem.IsOpen());
    BSerialPort holder; // another dial still on the line
    ASSERT_EQ(holder.Open(modem.Path().c_str()), B_OK) << holder.ErrorText();

    int ended = dialsEnded;
    startCountedDial("01 23", modem.Path());
    ASSERT_TRUE(WaitUntil([&] { return dialsEnded == ended + 1; }));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "The number could not be dialled on " + modem.Path() +
                                  ":\nThe modem is busy with another call");
    ExpectNotice(alerts[0]);
    EXPECT_EQ(modem.Read(1, 100), "");
}

TEST_F(DialTest, HangUpThatCannotBeWrittenIsTold) {
    PseudoTerminal modem;
    ASSERT_TRUE(modem.IsOpen());
    onAlert = [&](const AlertRecord& record) {
        if (record.text.starts_with("Composing")) modem.CloseMaster(); // the line goes dead
    };
    int ended = dialsEnded;
    startCountedDial("0123", modem.Path());
    ASSERT_TRUE(WaitUntil([&] { return dialsEnded == ended + 1; }));
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].text, "Composing 0123" + kTakeThePhone);
    const std::string opening = "The modem could not be hung up on " + modem.Path() + ":\n";
    EXPECT_EQ(alerts[1].text.substr(0, opening.size()), opening);
    EXPECT_GT(alerts[1].text.size(), opening.size()) << "no reason given";
    ExpectNotice(alerts[1]);
}

TEST_F(DialTest, DialCommandTheModemDoesNotTakeIsToldAndNotHungUp) {
    // Nobody reads the modem's end, so the device stops taking bytes long before the end of a
    // million digits; Write gives up after its wait.
    PseudoTerminal modem;
    ASSERT_TRUE(modem.IsOpen());
    const std::string digits(1000000, '5');
    int ended = dialsEnded;
    startCountedDial(digits, modem.Path());
    ASSERT_TRUE(WaitUntil([&] { return dialsEnded == ended + 1; }, 20000));
    ASSERT_EQ(alerts.size(), 1u);
    const std::string opening = "The number could not be dialled on " + modem.Path() + ":\n";
    EXPECT_EQ(alerts[0].text.substr(0, opening.size()), opening);
    EXPECT_GT(alerts[0].text.size(), opening.size()) << "no reason given";

    std::string heard = modem.ReadAvailable();
    EXPECT_LT(heard.size(), dialCommand(digits).size());
    EXPECT_EQ(heard, dialCommand(digits).substr(0, heard.size()));
    EXPECT_EQ(heard.find("ATH0"), std::string::npos);
}
