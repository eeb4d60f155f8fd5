// The phone book on paper: File > Export PDF ... draws the phone list on its own thread (read
// back with pdftotext: order, letter headings, numbers, HOME and WORK, notes, the footer), the
// selected rows alone, Cancel, and File > Print ... opening the desktop's print dialog.
#include "ProgramFixture.h"

#include <cstdio>
#include <filesystem>

#include <FilePanel.h>
#include <Window.h>

#include <QApplication>
#include <QPrintDialog>
#include <QTimer>

#include "EventLoop.h"
#include "commands.h"
#include "data.h"
#include <TestingHooks.h>

namespace {

class Print : public RunningProgram {
protected:
    // The text of the PDF file, page by page (form feeds between pages), as pdftotext reads it.
    static std::string TextOf(const std::string& pdf) {
        std::string out;
        FILE* pipe = popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r");
        if (!pipe) return out;
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
        return out;
    }
    // Exports to path and waits for the print thread to end.
    void ExportPdf(const std::string& path) {
        ChooseAndConfirm(MSG_EXPORT_PDF, {path});
        EXPECT_EQ(FilePanelsShownForTesting()[0].mode, B_SAVE_PANEL);
        ASSERT_TRUE(WaitUntil([&] { return Progress() == nullptr; }, 60000));
    }
    BWindow* Progress() {
        for (BWindow* w : OtherWindows())
            if (std::string(w->Title()) == "Printing") return w;
        return nullptr;
    }
    static size_t Find(const std::string& text, const std::string& what, size_t from = 0) {
        size_t at = text.find(what, from);
        EXPECT_NE(at, std::string::npos) << what;
        return at == std::string::npos ? text.size() : at;
    }
};

TEST_F(Print, AnExportedPdfIsAPhoneListInOrderWithHeadingsAndAFooter) {
    FillStore({{"Anna Berg", "+46 8 123 45", 'w', "call after 6"},
               {"Arne Dahl", "0701", 'h', ""},
               {"bob ek", "555-0100", 'h', "second\nthird"},
               {"Zoe Lind", "112", 'w', ""}});
    std::string pdf = HomePath("list.pdf");
    ExportPdf(pdf);
    EXPECT_TRUE(alerts.empty());
    std::string text = TextOf(pdf);
    // The store's order (capitals first), a heading where the first letter changes.
    size_t a = Find(text, "A\n"), anna = Find(text, "Anna Berg", a), arne = Find(text, "Arne Dahl", anna),
           z = Find(text, "Z\n", arne), zoe = Find(text, "Zoe Lind", z), b = Find(text, "B\n", zoe),
           bob = Find(text, "bob ek", b);
    EXPECT_LT(bob, text.size());
    EXPECT_NE(text.find("+46 8 123 45", anna), std::string::npos);
    EXPECT_EQ(text.substr(text.find("Anna Berg"), 200).find("WORK") != std::string::npos, true);
    EXPECT_EQ(text.find("call after 6"), std::string::npos) << "notes are printed only when asked";
    EXPECT_NE(text.find("Untitled"), std::string::npos) << "the footer names the book";
    EXPECT_NE(text.find("Page 1"), std::string::npos);
    EXPECT_EQ(std::filesystem::status(pdf).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    Send(MSG_PRINT_NOTES);
    ExportPdf(pdf);
    text = TextOf(pdf);
    EXPECT_LT(Find(text, "call after 6"), Find(text, "Arne Dahl"));
    EXPECT_LT(Find(text, "Arne Dahl"), Find(text, "second"));
    EXPECT_LT(Find(text, "second"), Find(text, "third"));
}

TEST_F(Print, SeveralSelectedRowsArePrintedAlone) {
    FillStore({{"Abe", "1", 'h', ""}, {"Bea", "2", 'w', ""}, {"Cat", "3", 'h', ""}});
    ClickRow(0);
    ClickRow(2, true);
    std::string pdf = HomePath("two.pdf");
    ExportPdf(pdf);
    std::string text = TextOf(pdf);
    EXPECT_NE(text.find("Abe"), std::string::npos);
    EXPECT_NE(text.find("Cat"), std::string::npos);
    EXPECT_EQ(text.find("Bea"), std::string::npos);
}

// Many pages go on while the window answers; Cancel ends them and writes nothing.
TEST_F(Print, ALongListCanBeCancelledAndWritesNothing) {
    FillNumbered(200000);
    std::string pdf = HomePath("long.pdf");
    ChooseAndConfirm(MSG_EXPORT_PDF, {pdf});
    ASSERT_NE(Progress(), nullptr);
    Send(MSG_FIND); // the main window still handles its messages
    Progress()->PostMessage(MSG_PRINT_CANCEL);
    ASSERT_TRUE(WaitUntil([&] { return Progress() == nullptr; }, 60000));
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(alerts.empty());
}

// The desktop's print dialog opens, offering the selection when rows are selected; cancelled,
// nothing is printed.
TEST_F(Print, PrintOpensThePrintDialog) {
    FillStore({{"Abe", "1", 'h', ""}, {"Bea", "2", 'w', ""}});
    ClickRow(0);
    ClickRow(1, true);
    bool shown = false, selection = false;
    QTimer::singleShot(200, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        shown = dialog != nullptr;
        if (!dialog) return;
        selection = dialog->testOption(QAbstractPrintDialog::PrintSelection) &&
                    dialog->printRange() == QAbstractPrintDialog::Selection;
        dialog->reject();
    });
    Send(MSG_PRINT);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(selection);
    EXPECT_EQ(Progress(), nullptr);
    EXPECT_TRUE(alerts.empty());
}

} // namespace
