// Skins applied to the real main window: the colour, the buttons, the check of the files a
// skin must hold, and the fall-back to the default skin.
#include "ProgramFixture.h"

#include "data.h"

#include <filesystem>
#include <fstream>

#include <Menu.h>
#include <MenuBar.h>
#include <MenuItem.h>
#include <Message.h>
#include <PictureButton.h>

#include "EventLoop.h"
#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "Skin.h"
#include "commands.h"
#include "confloadsave.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

namespace {

// The whole alert text including its line break, because the tests compare it exactly.
const char* kInvalidSkin =
    "The Skin you tried to Load is not\na valid Skin returning to Default Skin :(((";

// Alpha is set to 255 whatever the image holds, to match the opaque colours the tests expect.
rgb_color pixel(const QImage& image, int x, int y) {
    QColor c = image.pixelColor(x, y);
    return {uint8(c.red()), uint8(c.green()), uint8(c.blue()), 255};
}

} // namespace

// Built on ProgramFixture, so the program is not yet running when a test begins. Skins and the
// Config file have to be written before the test calls Start, which reads them.
class Skins : public ProgramFixture {
protected:
    // Reads the expected colour from the default skin with the program's own reader, so the tests
    // do not depend on its actual numbers. The default skin's Color file must still be in place.
    rgb_color DefaultColor() {
        rgb_color c = {0, 0, 0, 255};
        std::ifstream in(SkinFolder("Default") + "/Color");
        ReadSkinColor(in, &c);
        return c;
    }
    // Sends the message that carries a skin's folder straight to the program, without going
    // through the menu.
    void ChooseSkin(const std::string& folder) {
        BMessage message(MSG_SKIN);
        message.AddString("SkinPath", folder.c_str());
        Send(message);
    }
    // The cast gives null both for a missing view and for one that is no picture button, so only
    // real picture buttons add 1 to the count.
    int32 ButtonCount() {
        int32 n = 0;
        for (const char* name : {"Add", "Edit", "Delete", "Note", "Dial"})
            n += dynamic_cast<BPictureButton*>(Main()->FindView(name)) != nullptr;
        return n;
    }
};

TEST_F(Skins, TheColorFileGivesTheViewColourAndTheButtonsAreBuilt) {
    std::string skin = MakeSkin("Sand");
    // The line break between the numbers is deliberate: any white space separates them.
    WriteFile(skin + "/Color", "200 180\n 120");
    // The first line of Config names the skin's folder, so the program starts with this skin at
    // once.
    WriteFile(ProgramPath("Config"), skin + "\nserial1\n");
    Start();
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(color, (rgb_color{200, 180, 120, 255}));
    EXPECT_EQ(View()->ViewColor(), color);
    EXPECT_EQ(ButtonCount(), 5);
    struct {
        int32 index;
        const char* name;
        BRect frame;
        uint32 what;
    } buttons[] = {{0, "Add", BRect(20, 400, 70, 450), MSG_ADD},
                   {1, "Edit", BRect(115, 400, 165, 450), MSG_EDIT},
                   {2, "Delete", BRect(205, 400, 255, 450), MSG_DELETE},
                   {3, "Note", BRect(300, 400, 350, 450), MSG_NOTE},
                   {4, "Dial", BRect(395, 400, 445, 450), MSG_DIAL}};
    // Looks each button up by index and checks its name, which ties the order of the indexes to
    // the names and commands.
    for (const auto& b : buttons) {
        BPictureButton* button = View()->Button(b.index);
        ASSERT_NE(button, nullptr);
        EXPECT_STREQ(button->Name(), b.name);
        EXPECT_EQ(button->Frame(), b.frame);
        EXPECT_EQ(button->Command(), b.what);
        EXPECT_EQ(button->Behavior(), uint32(B_ONE_STATE_BUTTON));
    }
}

// text is the entire content of the Color file, and name becomes part of the test's name, so it
// may hold only letters and digits.
struct ColorCase {
    const char* name;
    const char* text;
    rgb_color expected;
};

class ColorFiles : public Skins, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(ColorFiles, AreReadModulo256AndKeepWhatIsNotThere) {
    std::string skin = MakeSkin("Tinted");
    WriteFile(skin + "/Color", GetParam().text);
    WriteFile(ProgramPath("Config"), skin + "\nserial1\n");
    Start();
    // Numbers missing from the text are expected as 0, the value the colour has before a first
    // skin is read.
    EXPECT_EQ(color, GetParam().expected);
    // Odd or even empty colour text is no reason to reject a skin; only the file has to be there.
    EXPECT_TRUE(alerts.empty());
}

// Values are reduced modulo 256: 300 gives 44, -1 gives 255 and -20 gives 236. The huge number is
// one less than a multiple of 256 and so gives 255, as would the largest signed integer. Reading
// stops at the first thing that is not a number, and the components after it keep their old value:
// in 10 20x30 the x ends it after 20. A sign directly after a digit begins a new number, so
// 10-20+30 holds three.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColorFiles,
    ::testing::Values(ColorCase{"Wrapped", "300 20 20", {44, 20, 20, 255}},
                      ColorCase{"TwoNumbers", "10 20", {10, 20, 0, 255}},
                      ColorCase{"Negative", "-1 0 256", {255, 0, 0, 255}},
                      ColorCase{"Huge", "99999999999999999999 7 7", {255, 7, 7, 255}},
                      ColorCase{"StopsAtText", "1 two 3", {1, 0, 0, 255}},
                      ColorCase{"CommasEndTheFirstNumber", "10,20,30", {10, 0, 0, 255}},
                      ColorCase{"LetterAfterANumberIsNotSkipped", "10 20x30", {10, 20, 0, 255}},
                      ColorCase{"HexIsDecimalZeroThenText", "0x10 5 6", {0, 0, 0, 255}},
                      ColorCase{
                          "SignRightAfterANumberStartsTheNext", "10-20+30", {10, 236, 30, 255}},
                      ColorCase{"LineEndsAndTabsAreWhiteSpace", "\t1\r\n2\n\n 3x", {1, 2, 3, 255}},
                      ColorCase{"LoneSignIsNoNumber", "7 - 8", {7, 0, 0, 255}},
                      ColorCase{"Empty", "", {0, 0, 0, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Skins, TwoNumbersKeepThePreviousSkinsBlue) {
    std::string blue = MakeSkin("Blue");
    WriteFile(blue + "/Color", "1 2 250");
    std::string partial = MakeSkin("Partial");
    WriteFile(partial + "/Color", "10 20");
    WriteFile(ProgramPath("Config"), blue + "\nserial1\n");
    Start();
    ChooseSkin(partial);
    // Red and green come from the second skin, while 250 is still the first skin's blue: the
    // colour is not reset when another skin is applied.
    EXPECT_EQ(color, (rgb_color{10, 20, 250, 255}));
}

// without lists the files to be left out of an otherwise complete skin.
struct MissingCase {
    const char* name;
    std::vector<std::string> without;
};

class IncompleteSkin : public Skins, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(IncompleteSkin, FallsBackToTheDefaultSkinThenSaysSo) {
    std::string broken = MakeSkin("Broken", GetParam().without);
    // Gives the broken skin a colour of its own, so that any trace of it would be noticed after
    // the fall-back. The check for the file matters: in the case without Color, writing it would
    // complete the skin.
    if (std::filesystem::exists(broken + "/Color")) WriteFile(broken + "/Color", "1 2 3");
    Start();
    // Alerts from starting up are dropped, so the count below belongs to the menu choice alone.
    alerts.clear();
    // Taken while the default skin is applied, as the picture the button must return to.
    QImage defaultAdd = View()->Button(0)->Widget()->grab().toImage();
    // Chosen from the menu, as a person does.
    BMenu* skins = nullptr;
    // The menu is searched by name, not by position, so the test does not depend on the order of
    // the menu bar.
    for (int32 i = 0; i < View()->MenuBar()->CountItems(); i++)
        if (std::string(View()->MenuBar()->SubmenuAt(i)->Name()) == "Skins")
            skins = View()->MenuBar()->SubmenuAt(i);
    ASSERT_NE(skins, nullptr);
    BMenuItem* item = nullptr;
    for (int32 i = 0; i < skins->CountItems(); i++)
        if (std::string(skins->ItemAt(i)->Label()) == "Broken") item = skins->ItemAt(i);
    ASSERT_NE(item, nullptr);
    item->Action()->trigger();
    // The chosen item's message may still be queued after the trigger, so the events are processed
    // before the result is examined.
    ProcessEvents();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, kInvalidSkin);
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"Ok"});
    EXPECT_EQ(alerts[0].type, B_INFO_ALERT);
    // The fall-back also replaces the stored path, so rows built later take their marks from the
    // default skin.
    EXPECT_EQ(std::string(SkinPath.String()), SkinFolder("Default"));
    EXPECT_EQ(color, DefaultColor());
    EXPECT_EQ(ButtonCount(), 5);
    // The buttons look as the default skin's: none stays from the broken skin's colour.
    EXPECT_EQ(View()->Button(0)->Widget()->grab().toImage(), defaultAdd);
    EXPECT_EQ(skins->FindMarked(), item); // the mark stays on the chosen skin
}

// The cases take one file of each kind: the colour, a button picture, an icon and a row mark.
INSTANTIATE_TEST_SUITE_P(Files, IncompleteSkin,
                         ::testing::Values(MissingCase{"Color", {"Color"}},
                                           MissingCase{"EditB", {"EditB"}},
                                           MissingCase{"Sicon", {"Sicon"}},
                                           MissingCase{"NoNote", {"NoNote"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Skins, AnIncompleteSkinInTheSettingsFallsBackAtStartUp) {
    std::string broken = MakeSkin("Broken", {"DialB"});
    WriteFile(ProgramPath("Config"), broken + "\nserial1\n");
    Start();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, kInvalidSkin);
    EXPECT_EQ(std::string(SkinPath.String()), SkinFolder("Default"));
    // A bad skin in the settings must not keep the main window from opening.
    EXPECT_FALSE(Main()->IsHidden());
}

TEST_F(Skins, AnIncompleteDefaultSkinIsReportedOnceAndTheButtonsShowTheirLabels) {
    // The default skin itself is damaged here, so there is nothing complete to fall back to.
    std::filesystem::remove(SkinFolder("Default") + "/NoteB");
    Start();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "The Default Skin is not complete:\n" + SkinFolder("Default") +
                                  "/NoteB\nVindara shows its buttons without pictures.");
    EXPECT_EQ(ButtonCount(), 5);
    // The missing picture costs only the pictures; the colour is still taken from the default
    // skin's own Color file.
    EXPECT_EQ(color, DefaultColor());
    EXPECT_FALSE(Main()->IsHidden());
    // Still usable: the buttons send their commands.
    Click(View()->Button(0));
    // The click on Add is expected to open one window, which shows that the command arrived.
    EXPECT_EQ(OtherWindows().size(), 1u);
}

TEST_F(Skins, ABrokenSkinWithABrokenDefaultEndsAfterOneAlert) {
    std::filesystem::remove(SkinFolder("Default") + "/Color");
    std::string broken = MakeSkin("Broken", {"AddB"});
    // A distinct colour makes it visible if a value from the broken skin remained instead of the
    // grey expected below.
    WriteFile(broken + "/Color", "1 2 3");
    WriteFile(ProgramPath("Config"), broken + "\nserial1\n");
    Start();
    // Both skins fail, but only the default skin's alert appears. The one about the chosen skin is
    // not shown as well, and the fall-back is not tried again.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "The Default Skin is not complete:\n" + SkinFolder("Default") +
                                  "/Color\nVindara shows its buttons without pictures.");
    EXPECT_EQ(color, (rgb_color{216, 216, 216, 255})); // a neutral grey
    EXPECT_EQ(ButtonCount(), 5);
    EXPECT_EQ(std::string(SkinPath.String()), SkinFolder("Default"));
}

TEST_F(Skins, ChoosingTheAppliedSkinAgainRebuildsButtonsAndRows) {
    Start();
    FillNumbered(3);
    // Grabbed while row 0 is selected. Row 2 is selected afterwards, so the pictures can match
    // again only if the rebuild returns the selection to row 0.
    QImage before = Grab();
    List()->Select(2, false);
    // The path is copied into a temporary string for the call, so it stays valid even if SkinPath
    // is assigned while the skin is being applied.
    ChooseSkin(SkinPath.String());
    EXPECT_EQ(ButtonCount(), 5);
    EXPECT_EQ(Grab(), before);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(SelectedRows(), std::vector<int32>{0});
}

// What the screen shows: the skin colour around the buttons, and the pressed picture.
TEST_F(Skins, TheWindowShowsTheSkinColourAroundTheButtons) {
    std::string skin = MakeSkin("Mint");
    WriteFile(skin + "/Color", "90 200 150");
    Start();
    ChooseSkin(skin);
    QImage shot = Grab();
    ASSERT_EQ(shot.width(), 451);
    ASSERT_EQ(shot.height(), 461);
    // The points avoid the button frames, which span 400 to 450 vertically: left of Add, below the
    // gap after it, above the row of buttons, and in the bottom right corner beyond Dial.
    for (QPoint p : {QPoint(5, 420), QPoint(90, 455), QPoint(180, 395), QPoint(448, 458)})
        EXPECT_EQ(pixel(shot, p.x(), p.y()), (rgb_color{90, 200, 150, 255}))
            << p.x() << "," << p.y();
}

TEST_F(Skins, WithoutAPressedPictureAButtonLooksTheSameWhileHeld) {
    // AddB2 is the picture for the pressed state and the only file left out, so Edit still has
    // both of its pictures for comparison.
    std::string skin = MakeSkin("Flat", {"AddB2"});
    WriteFile(ProgramPath("Config"), skin + "\nserial1\n");
    Start();
    // Returns the held picture first and the released one second. The released picture is taken
    // before the press, so both come from the same button in the same test run.
    auto heldAndReleased = [this](int32 index) {
        QWidget* widget = View()->Button(index)->Widget();
        QImage released = widget->grab().toImage();
        QPointF middle(25, 25);
        QMouseEvent press(QEvent::MouseButtonPress, middle, widget->mapToGlobal(middle),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent runs the handler before it returns, so the next grab already shows the pressed
        // state.
        QCoreApplication::sendEvent(widget, &press);
        QImage held = widget->grab().toImage();
        // The release lies outside the button, which lets go of it without counting as a click and
        // leaves it ready for the next step.
        QMouseEvent leave(QEvent::MouseButtonRelease, QPointF(200, 200), QPointF(200, 200),
                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &leave);
        ProcessEvents();
        return std::make_pair(held, released);
    };
    auto [addHeld, addReleased] = heldAndReleased(0);
    EXPECT_EQ(addHeld, addReleased);
    // Edit is the control: its two pictures must differ, which proves that the simulated press
    // does change a button's look.
    auto [editHeld, editReleased] = heldAndReleased(1); // the shipped EditB2 differs
    EXPECT_NE(editHeld, editReleased);
    EXPECT_TRUE(OtherWindows().empty()); // released outside: nothing sent
}
