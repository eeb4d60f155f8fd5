// Every number of a contact: when its note holds numbers ("Phone (cell): ..." as a vCard import
// writes them, or typed the same way), Dial offers the stored number first and then each of
// them with its label; the one chosen is dialled. Links name the contact by any of its numbers.
#include "ProgramFixture.h"

#include <Button.h>
#include <Message.h>

#include <QTest>
#include <QWidget>

#include "DialChoiceWindow.h"
#include "MyColumnListView.h"
#include "EventLoop.h"
#include "PseudoTerminal.h"
#include "commands.h"
#include "confloadsave.h"
#include "data.h"

namespace {

const std::string kTakeThePhone = "\nTake the Phone and press Ok";

class DialChoice : public RunningProgram {
protected:
    void SetUp() override {
        RunningProgram::SetUp();
        ASSERT_TRUE(modem.IsOpen());
        modem.CloseSlave();
        COM = modem.Path().c_str();
        FillStore({{"Ann Lee", "555 0100", 'h',
                    "Phone (cell): +33 6 12 34 56 78\nEmail: ann@example.org\nMobile: 555 0101\n"
                    "Phone (home): 555-0100"},
                   {"Bob", "555 0199", 'w', "Birthday: 1970-01-01"}});
    }
    // The labels of the choice window's buttons, top to bottom.
    static std::vector<std::string> Buttons(DialChoiceWindow* window) {
        std::vector<std::string> labels;
        for (int i = 0;; i++) {
            auto* button =
                dynamic_cast<BButton*>(window->FindView(("Number " + std::to_string(i)).c_str()));
            if (!button) return labels;
            labels.push_back(button->Label());
        }
    }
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
};

TEST_F(DialChoice, TheStoredNumberComesFirstThenEachNoteNumberWithItsLabel) {
    List()->Select(0, false);
    Send(MSG_DIAL);
    DialChoiceWindow* window = Newest<DialChoiceWindow>();
    ASSERT_NE(window, nullptr);
    // The note's repeat of the stored number is not offered twice.
    EXPECT_EQ(Buttons(window), (std::vector<std::string>{"555 0100",
                                                         "Phone (cell): +33 6 12 34 56 78",
                                                         "Mobile: 555 0101"}));
    EXPECT_EQ(modem.Read(1, 200), "") << "dialled before a number was chosen";

    Click(window->FindView("Number 1"));
    EXPECT_EQ(Dialled(), "AT\rATDT33612345678\rATH0\r");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "Composing 33612345678 (Ann Lee)" + kTakeThePhone);
    EXPECT_EQ(Newest<DialChoiceWindow>(), nullptr);
}

TEST_F(DialChoice, EnterDialsTheStoredNumberADigitItsPlaceAndEscapeNothing) {
    const struct {
        Qt::Key key;
        std::string heard;
        std::string alert;
    } keys[] = {
        {Qt::Key_Return, "AT\rATDT5550100\rATH0\r", "Composing 555" + kTakeThePhone},
        {Qt::Key_3, "AT\rATDT5550101\rATH0\r", "Composing 5550101 (Ann Lee)" + kTakeThePhone},
        {Qt::Key_Escape, "", ""},
    };
    for (const auto& c : keys) {
        SCOPED_TRACE(c.heard);
        alerts.clear();
        List()->Select(0, false);
        Send(MSG_DIAL);
        DialChoiceWindow* window = Newest<DialChoiceWindow>();
        ASSERT_NE(window, nullptr);
        QTest::keyClick(window->FindView("DialChoiceView")->Widget(), c.key);
        ProcessEvents();
        EXPECT_EQ(Newest<DialChoiceWindow>(), nullptr);
        if (c.heard.empty()) {
            EXPECT_EQ(modem.Read(1, 300), "");
            EXPECT_TRUE(alerts.empty());
            continue;
        }
        EXPECT_EQ(Dialled(), c.heard);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].text, c.alert);
    }
}

TEST_F(DialChoice, AContactWithOneNumberDialsAtOnce) {
    List()->Select(1, false); // Bob: his note holds no number
    Send(MSG_DIAL);
    EXPECT_EQ(Newest<DialChoiceWindow>(), nullptr);
    EXPECT_EQ(Dialled(), "AT\rATDT5550199\rATH0\r");
}

TEST_F(DialChoice, ALinkNamesTheContactByANumberOfItsNote) {
    BMessage link(MSG_DIAL_NUMBER);
    link.AddString("number", "tel:+33-6-12-34-56-78");
    Send(link);
    EXPECT_EQ(Dialled(), "AT\rATDT33612345678\rATH0\r");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "Composing 33612345678 (Ann Lee)" + kTakeThePhone);
}

} // namespace
