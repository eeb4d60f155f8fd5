// The help document: it is in the program folder, "?" > "Help" hands it to the desktop, and it
// is a self-contained guide that covers the program's commands.
#include "ProgramFixture.h"

#include <filesystem>
#include <regex>
#include <string>

#include <Roster.h>

#include "commands.h"
#include "identity.h"
#include <TestingHooks.h>

namespace {

// Drives the help command in the running program and checks the guide it leads to. One test sends
// the command and looks at the paths the fixture recorded as opened. The others read the same HTML
// file into a string and search its raw text, so they depend on the exact wording and markup of
// the guide. A second fixture class at the end covers the case where the desktop cannot show the
// guide.
class Help : public RunningProgram {};

TEST_F(Help, HelpOpensTheGuideOfTheProgramFolder) {
    ASSERT_TRUE(std::filesystem::exists(ProgramPath("Doc/Readme.html")));
    Send(MSG_HELP);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], ProgramPath("Doc/Readme.html"));
}

TEST_F(Help, GuideNamesEveryMenuItemButtonAndTheFileFormat) {
    std::string guide = ReadFile(ProgramPath("Doc/Readme.html"));
    for (const char* words : {"New",
                              "Load ...",
                              "Save",
                              "Save As ...",
                              "Import People Files",
                              "Import ...",
                              "Export ...",
                              "Skins",
                              "Dial",
                              "About",
                              "Help",
                              "Add",
                              "Edit",
                              "Delete",
                              "Note",
                              "Cancel",
                              "Ok",
                              "META:name",
                              "~/people",
                              "Config",
                              "vindara-skinmaker",
                              "Color",
                              "five lines",
                              "CR-LF",
                              "Ctrl",
                              "Enter",
                              "<kbd>Ctrl</kbd>+<kbd>Tab</kbd>",
                              "Undo",
                              "Redo",
                              "<kbd>Ctrl</kbd>+<kbd>Z</kbd>",
                              "Import vCard ...",
                              "Export vCard ...",
                              "Quit",
                              "No port is chosen",
                              "The modem is busy with another call"})
        EXPECT_NE(guide.find(words), std::string::npos) << words;
}

TEST_F(Help, GuideStatesTheVersionTheProgramReports) {
    std::string guide = ReadFile(ProgramPath("Doc/Readme.html"));
    std::regex version("[Vv]ersion ([0-9]+\\.[0-9]+\\.[0-9]+)|Vindara ([0-9]+\\.[0-9]+\\.[0-9]+)");
    int stated = 0;
    // The iterator keeps references into guide and version, so both must outlive the loop. One
    // alternative of the pattern matches at a time: "version 1.2.3" fills group 1, "Vindara 1.2.3"
    // fills group 2, and the check takes whichever took part.
    for (auto it = std::sregex_iterator(guide.begin(), guide.end(), version);
         it != std::sregex_iterator(); ++it, ++stated)
        EXPECT_EQ((*it)[1].matched ? (*it)[1] : (*it)[2], kAppVersion) << (*it)[0];
    // Without a match the loop body never runs, so this line is what fails a guide that states no
    // version.
    EXPECT_GT(stated, 0);
}

// Opened from a local file by any browser: nothing may come from elsewhere.
TEST_F(Help, GuideNeedsNoOtherFile) {
    std::string guide = ReadFile(ProgramPath("Doc/Readme.html"));
    EXPECT_EQ(guide.find("<link"), std::string::npos);
    EXPECT_EQ(guide.find("<script"), std::string::npos);
    EXPECT_EQ(guide.find("<img"), std::string::npos);
    EXPECT_EQ(guide.find("src="), std::string::npos);
    EXPECT_EQ(guide.find("url("), std::string::npos);
    // Every link is to a section of the guide itself, and that section exists.
    std::regex link("href=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(guide.begin(), guide.end(), link);
         it != std::sregex_iterator(); ++it) {
        std::string target = (*it)[1];
        // rfind with position 0 looks at the first character alone, so "#keys" gives 0 and
        // "other.html" or an empty target gives npos. Stopping here also keeps substr(1) below
        // from running on an empty string.
        ASSERT_EQ(target.rfind('#', 0), 0u) << target;
        EXPECT_NE(guide.find("id=\"" + target.substr(1) + "\""), std::string::npos) << target;
    }
}

} // namespace

namespace {

class HelpWithoutBrowser : public RunningProgram {};

TEST_F(HelpWithoutBrowser, SaysWhereTheGuideIs) {
    // The opener's false result stands for a desktop that could not show the file. It must be in
    // place before the command is sent.
    SetOpenerForTesting([](const std::string&) { return false; }); // no program for it
    Send(MSG_HELP);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "No program was found to show the user guide. It is the file\n" +
                                  ProgramPath("Doc/Readme.html"));
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"Ok"});
}

} // namespace
