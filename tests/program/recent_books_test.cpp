// The books opened or saved lately: File > Recent Books lists them newest first (a book that is
// gone is not offered, and one that went is taken out when chosen), the own file panels offer
// them among their places, and they are kept for the next runs in a file of their own whose
// lines hold any path's bytes.
#include "ProgramFixture.h"

#include <algorithm>
#include <filesystem>

#include <Menu.h>
#include <MenuItem.h>
#include <Message.h>

#include <QAction>

#include "EventLoop.h"
#include "MainView.h"
#include "MainWindow.h"
#include "commands.h"
#include "data.h"
#include "recent_books.h"

namespace {

class RecentBooksMenu : public RunningProgram {
protected:
    std::string Book(const std::string& name) {
        std::string path = HomePath(name);
        WriteFile(path, "Ann\n555 0100\nh\n\n\n");
        return path;
    }
    // The books File > Recent Books offers, as the paths its items load.
    std::vector<std::string> Offered() {
        std::vector<std::string> paths;
        BMenu* menu = View()->RecentMenu();
        for (int32 i = 0; i < menu->CountItems(); i++) {
            const char* path = nullptr;
            EXPECT_EQ(menu->ItemAt(i)->Message()->what, MSG_OPEN_RECENT);
            menu->ItemAt(i)->Message()->FindString("path", &path);
            paths.push_back(path ? path : "");
        }
        return paths;
    }
    void Choose(int32 item) {
        View()->RecentMenu()->ItemAt(item)->Action()->trigger();
        ProcessEvents();
    }
};

} // namespace

TEST(RecentBooksFile, EveryPathComesBackAsItsBytesAndLinesThatAreNoPathAreSkipped) {
    std::vector<std::string> books = {
        "/home/ann/Books/Family.pbk", "/a/line\nfeed and\ttab.pbk", "/100%/x%41.pbk",
        "/caf\xe9/Latin-1.pbk",       " /not/first/blank",         "/ends in a blank ",
        "/\x7f/delete",
    };
    books[4] = "/ /starts with a blank";
    std::string text = RecentBooksText(books);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::ptrdiff_t(books.size() + 1))
        << "one line each";
    EXPECT_EQ(RecentBooksOfText(text), books);

    std::vector<std::string> many;
    for (int i = 0; i < 14; i++)
        many.push_back("/books/" + std::to_string(i) + ".pbk");
    std::vector<std::string> kept = RecentBooksOfText(RecentBooksText(many));
    ASSERT_EQ(kept.size(), kMostRecentBooks);
    EXPECT_EQ(kept.front(), many.front());

    EXPECT_EQ(RecentBooksOfText("/a.pbk\n/b.pbk\n"), std::vector<std::string>{})
        << "a file without the first line is not one of these";
    EXPECT_EQ(RecentBooksOfText("vindara-recent-books 1\nrelative.pbk\n/bad%4\n/nul%00.pbk\n"
                                "/bad%zz.pbk\n/ok.pbk\n/ok.pbk\n\n/raw\rcr.pbk\n/last.pbk"),
              (std::vector<std::string>{"/ok.pbk", "/last.pbk"}));
}

TEST_F(RecentBooksMenu, BooksLoadedOrSavedAreOfferedNewestFirstAndAGoneOneIsNot) {
    EXPECT_EQ(View()->RecentMenu()->CountItems(), 0);
    EXPECT_FALSE(View()->RecentMenu()->IsEnabled()) << "greyed while there is none";
    std::string family = Book("Family.pbk");
    std::string latin = Book("caf\xe9.pbk");
    ChooseAndConfirm(MSG_LOAD, {family});
    ChooseAndConfirm(MSG_LOAD, {latin});
    EXPECT_EQ(Offered(), (std::vector<std::string>{latin, family}));
    EXPECT_TRUE(View()->RecentMenu()->IsEnabled());
    EXPECT_STREQ(View()->RecentMenu()->ItemAt(1)->Label(),
                 ("Family.pbk  (" + std::filesystem::path(family).parent_path().string() + ")")
                     .c_str());

    // Choosing one loads it, as the Load panel does, and makes it the newest.
    Choose(1);
    EXPECT_EQ(database->path, family);
    EXPECT_EQ(Offered(), (std::vector<std::string>{family, latin}));

    // Save As names a book too.
    std::string copy = HomePath("Copy.pbk");
    ChooseAndConfirm(MSG_SAVE_AS, {copy});
    EXPECT_EQ(Offered(), (std::vector<std::string>{copy, family, latin}));

    // A book that went is said to be gone when chosen, and offered no more.
    std::filesystem::remove(latin);
    alerts.clear();
    Choose(2);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].text.find("caf"), std::string::npos) << alerts[0].text;
    EXPECT_EQ(database->path, copy) << "the book open stays";
    EXPECT_EQ(Offered(), (std::vector<std::string>{copy, family}));
    // One that goes while it is listed is left out of the next list.
    std::filesystem::remove(family);
    ChooseAndConfirm(MSG_LOAD, {copy});
    EXPECT_EQ(Offered(), (std::vector<std::string>{copy}));

    // The list is kept for the next runs, bounded, in the user's settings folder.
    for (int i = 0; i < 12; i++)
        ChooseAndConfirm(MSG_LOAD, {Book("b" + std::to_string(i) + ".pbk")});
    EXPECT_EQ(Offered().size(), kMostRecentBooks);
    EXPECT_EQ(Offered().front(), HomePath("b11.pbk"));
    EXPECT_EQ(RecentBooks(), Offered());
    std::string file = ConfigHome("vindara/recent-books");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(RecentBooksOfText(ReadFile(file)), Offered());
}
