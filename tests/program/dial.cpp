// The modem dialer, dialling into a pseudo-terminal that plays a modem: the bytes the modem gets
// and when, the check that a modem answers, the alert the user answers, the thread's own copies,
// and every way a dial can fail.
#include <Alert.h>
#include <OS.h>
#include <SerialPort.h>

#include <atomic>
#include <chrono>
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

void startCountedDial(const std::string& tel, const std::string& port, bool outside = false) {
    thread_id id = spawn_thread(dialAndCount, "", 0, new DialArgs{tel, port, "", outside, {}});
    ASSERT_GT(id, 0);
    ASSERT_EQ(resume_thread(id), B_OK);
}

// What the modem is asked first: whether it is there.
const std::string kProbe = "AT\r";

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

TEST_P(DialNumbers, ChecksTheModemDialsTheDigitsWaitsForOkThenHangsUp) {
    const NumberCase& c = GetParam();
    PseudoTerminal modem(kModemOk);
    ASSERT_TRUE(modem.IsOpen());
    const std::string dial = kProbe + dialCommand(c.digits);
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
                    NumberCase{"forty digits, the most", std::string(40, '7'),
                               std::string(40, '7'), std::string(40, '7')},
                    NumberCase{"first word of 300 characters", std::string(300, 'x') + " 12", "12",
                               std::string(300, 'x')}));

TEST_F(DialTest, LineIs19200BitsPerSecondOneStopBitHardwareFlowControl) {
    PseudoTerminal modem(kModemOk);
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
    const std::string call = kProbe + dialCommand("0123") + "ATH0\r";
    EXPECT_EQ(modem.Read(call.size()), call);
}

TEST_F(DialTest, TwoDialsRunAtOnceEachWithItsOwnNumberAndPort) {
    PseudoTerminal first(kModemOk), second(kModemOk);
    ASSERT_TRUE(first.IsOpen() && second.IsOpen());
    std::string firstHeard, secondHeard;
    onAlert = [&](const AlertRecord&) {
        if (alerts.size() > 1) return;
        // While one dial waits for its user, the other has dialled too.
        firstHeard = first.Read((kProbe + dialCommand("111")).size());
        secondHeard = second.Read((kProbe + dialCommand("222")).size());
    };
    ASSERT_GT(StartDial("111", first.Path().c_str()), 0);
    ASSERT_GT(StartDial("222", second.Path().c_str()), 0);
    ASSERT_TRUE(WaitForAlerts(2));
    EXPECT_EQ(firstHeard, kProbe + dialCommand("111"));
    EXPECT_EQ(secondHeard, kProbe + dialCommand("222"));
    EXPECT_EQ(first.Read(5), "ATH0\r");
    EXPECT_EQ(second.Read(5), "ATH0\r");

    std::vector<std::string> texts{alerts[0].text, alerts[1].text};
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"Composing 111" + kTakeThePhone,
                                               "Composing 222" + kTakeThePhone}));
}

TEST_F(DialTest, TextsChangedOrFreedByTheStarterDoNotReachTheThread) {
    PseudoTerminal modem(kModemOk);
    ASSERT_TRUE(modem.IsOpen());
    std::string heard;
    onAlert = [&](const AlertRecord&) { heard = modem.Read((kProbe + dialCommand("0123")).size()); };

    char tel[] = "01 23";
    auto* port = new std::string(modem.Path());
    ASSERT_GT(StartDial(tel, port->c_str()), 0);
    // The contact is edited and the other port chosen at once, before the thread has read them.
    std::memset(tel, '9', sizeof tel - 1);
    port->assign("/nonexistent/other");
    delete port;

    ASSERT_TRUE(WaitForAlerts(1));
    EXPECT_EQ(heard, kProbe + dialCommand("0123"));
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
    PseudoTerminal modem(kModemOk);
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

TEST_F(DialTest, NumberLongerThanAModemTakesIsRefusedBeforeAnyByte) {
    // A modem's command line holds about 40 characters: a longer dial would be cut or refused by
    // the modem after the alert had said it dials.
    for (size_t digits : {size_t(41), size_t(1000000)}) {
        SCOPED_TRACE(digits);
        PseudoTerminal modem(kModemOk);
        ASSERT_TRUE(modem.IsOpen());
        alerts.clear();
        int ended = dialsEnded;
        startCountedDial("+" + std::string(digits, '5'), modem.Path());
        // The thread runs at the idle priority: on a busy machine a million digits take a while.
        ASSERT_TRUE(WaitUntil([&] { return dialsEnded == ended + 1; }, 20000));
        ProcessEvents();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].text, "The number could not be dialled:\nIt has " +
                                      std::to_string(digits) +
                                      " digits; at most 40 can be dialled.");
        ExpectNotice(alerts[0]);
        EXPECT_EQ(modem.Read(1, 100), "");
    }
}

// A port whose modem does not answer "AT" with OK: the person is told, and nothing is written
// after the question (no dial, no hang-up), however long one waits.
struct ProbeCase {
    const char* label;
    std::string answer;
    std::string told; // after the port's path
};

void PrintTo(const ProbeCase& c, std::ostream* out) {
    *out << c.label;
}

class DialProbe : public DialTest, public testing::WithParamInterface<ProbeCase> {};

TEST_P(DialProbe, ModemThatDoesNotSayOkGetsNothingButTheQuestion) {
    const ProbeCase& c = GetParam();
    PseudoTerminal modem(c.answer);
    ASSERT_TRUE(modem.IsOpen());
    modem.CloseSlave(); // so that the test sees the dial let go of the port
    int ended = dialsEnded;
    auto started = std::chrono::steady_clock::now();
    startCountedDial("01 23", modem.Path());
    ASSERT_TRUE(WaitUntil([&] { return dialsEnded == ended + 1; }, 10000));
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(waited, 6.0) << "the wait for an answer is not bounded";
    ProcessEvents();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, c.told.substr(0, c.told.find("PORT")) + modem.Path() +
                                  c.told.substr(c.told.find("PORT") + 4));
    ExpectNotice(alerts[0]);
    EXPECT_EQ(modem.Read(100, 500), kProbe);
    EXPECT_EQ(modem.Answered(), 1);
    EXPECT_TRUE(modem.WaitSlaveClosed()) << "the port was not let go";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DialProbe,
    testing::Values(ProbeCase{"silent", kModemSilent, "No modem answers on PORT."},
                    ProbeCase{"error", kModemError, "The modem on PORT refused the call."},
                    ProbeCase{"numeric error", "4\r", "The modem on PORT refused the call."},
                    ProbeCase{"noise without a result", "\r\nRING\r\nCONNECT?\r\n",
                              "No modem answers on PORT."}));

TEST_F(DialTest, AModemThatAnswersInAnyUsualFormDials) {
    for (const std::string answer : {"\r\nOK\r\n", "AT\r\r\nOK\r\n", "0\r", "\r\nRING\r\nOK\r\n"}) {
        SCOPED_TRACE(answer);
        PseudoTerminal modem(answer);
        ASSERT_TRUE(modem.IsOpen());
        alerts.clear();
        int ended = dialsEnded;
        startCountedDial("0123", modem.Path());
        ASSERT_TRUE(WaitUntil([&] { return dialsEnded == ended + 1; }));
        const std::string call = kProbe + dialCommand("0123") + "ATH0\r";
        EXPECT_EQ(modem.Read(call.size()), call);
        ProcessEvents();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].text, "Composing 0123" + kTakeThePhone);
    }
}

TEST_F(DialTest, ANumberFromOutsideTheBookShowsEveryDigitItDials) {
    // A tel: link's %09 is a tab: the first word alone would show 112 and hide the rest.
    const struct {
        std::string tel;
        std::string contact;
        std::string alert;
        std::string digits;
    } cases[] = {
        {"112\t\t00-900-555-1234", "", "Composing 112009005551234" + kTakeThePhone,
         "112009005551234"},
        {"+33 1 23", "Zoë", "Composing 33123 (Zoë)" + kTakeThePhone, "33123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tel);
        PseudoTerminal modem(kModemOk);
        ASSERT_TRUE(modem.IsOpen());
        alerts.clear();
        ASSERT_GT(StartDial(c.tel.c_str(), modem.Path().c_str(), c.contact.c_str(), true), 0);
        ASSERT_TRUE(WaitForAlerts(1));
        EXPECT_EQ(alerts[0].text, c.alert);
        const std::string call = kProbe + dialCommand(c.digits) + "ATH0\r";
        EXPECT_EQ(modem.Read(call.size()), call);
    }
}
