// The command line: which words are commands, documents and links, the real program run
// without any display for each headless command, and --dial into a pseudo-terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>
#include <sys/xattr.h>

#include "ProgramFixture.h"
#include "PseudoTerminal.h"
#include "StoppedRewrite.h"
#include "TempFolder.h"
#include "commandline.h"
#include "headless.h"

namespace {

// One row of words and what they should be sorted into. In the rows with an error the other
// results are empty, the version included, even if the words named a valid one.
struct ParseCase {
    std::vector<std::string> words;
    const char* command; // option of the command, "" for the window
    std::vector<std::string> operands, documents, links;
    std::string error;
    std::string version; // --vcard-version as given
};

TEST(CommandLineParse, SortsWordsIntoCommandsDocumentsAndLinks) {
    const ParseCase cases[] = {
        {{}, "", {}, {}, {}, "", ""},
        {{"a.pbk", "b.pbk"}, "", {}, {"a.pbk", "b.pbk"}, {}, "", ""},
        // Documents handed over as URLs by a desktop (the menu entry takes %u, for tel: links).
        {{"file:///home/ann/My%20Book.pbk", "file://localhost/tmp/b%2.pbk", "file://host/x.pbk"},
         "",
         {},
         {"/home/ann/My Book.pbk", "/tmp/b%2.pbk", "file://host/x.pbk"},
         {},
         "",
         ""},
        {{"tel:+33-1-23-45-67", "x.pbk", "CALLTO://555"},
         "",
         {},
         {"x.pbk"},
         {"tel:+33-1-23-45-67", "CALLTO://555"},
         "",
         ""},
        {{"--help"}, "--help", {}, {}, {}, "", ""},
        {{"--version"}, "--version", {}, {}, {}, "", ""},
        {{"--vcard-import", "in.vcf", "book.pbk"},
         "--vcard-import",
         {"in.vcf", "book.pbk"},
         {},
         {},
         "",
         ""},
        {{"--vcard-export", "b.pbk", "o.vcf", "--vcard-version", "4.0"},
         "--vcard-export",
         {"b.pbk", "o.vcf"},
         {},
         {},
         "",
         "4.0"},
        {{"--vcard-version", "3.0", "--vcard-export", "b.pbk", "o.vcf"},
         "--vcard-export",
         {"b.pbk", "o.vcf"},
         {},
         {},
         "",
         "3.0"},
        {{"--dial", "tel:555"}, "--dial", {"tel:555"}, {}, {}, "", ""},
        {{"--", "--help", "tel:1"}, "", {}, {"--help", "tel:1"}, {}, "", ""},
        {{"-", "-x"}, "", {}, {"-", "-x"}, {}, "", ""},
        {{"--frobnicate"}, "", {}, {}, {}, "unknown option --frobnicate", ""},
        {{"--vcard-import", "in.vcf"}, "", {}, {}, {}, "--vcard-import needs IN.vcf BOOK.pbk", ""},
        {{"--vcard-export", "b", "o", "--vcard-version", "2.1"},
         "",
         {},
         {},
         {},
         "--vcard-version does not take \"2.1\"",
         ""},
        {{"--vcard-export", "b", "o", "--vcard-version"},
         "",
         {},
         {},
         {},
         "--vcard-version needs a VERSION",
         ""},
        {{"--help", "--version"}, "", {}, {}, {}, "--version cannot come with --help", ""},
        {{"--dial", "1", "x.pbk"}, "", {}, {}, {}, "--dial takes no further files", ""},
        {{"--vcard-version", "4.0", "x.pbk"},
         "",
         {},
         {},
         {},
         "--vcard-version goes with a command",
         ""},
    };
    for (const ParseCase& c : cases) {
        // The words joined by spaces name the row in a failure message.
        std::string words;
        for (const std::string& w : c.words)
            words += w + " ";
        SCOPED_TRACE(words);
        CommandLine line = ParseCommandLine(c.words);
        EXPECT_EQ(line.error, c.error);
        // A null command stands for the window, written "" in the table. The std::string on the
        // right makes this a comparison of text, not of two pointers.
        EXPECT_EQ(line.command ? line.command->option : "", std::string(c.command));
        EXPECT_EQ(line.operands, c.operands);
        EXPECT_EQ(line.documents, c.documents);
        EXPECT_EQ(line.links, c.links);
        // The setting is absent unless the words gave it, so the end of the map is checked before
        // its value is read, and absence counts as "".
        auto version = line.settings.find("--vcard-version");
        EXPECT_EQ(version == line.settings.end() ? "" : version->second, c.version);
    }
}

// What one run left behind. The status is -1 if the program could not be started or did not exit
// by itself, for instance when a signal ended it.
struct Outcome {
    int status;
    std::string out, err;
};

// The built program, run with no display at all: DISPLAY and WAYLAND_DISPLAY unset and Qt told
// to use X, so that anything opening a window would fail. It speaks English unless language
// sets the variables of another ("LANG=de_DE.UTF-8").
class Headless : public TempFolder {
protected:
    // Runs in the test's folder, so files can be named without a path and the messages show those
    // short names. The arguments go to a shell as they are: words with spaces need their own
    // quotes. The language comes after LANG=C.UTF-8, and of two settings of one variable the later
    // wins. XDG_CONFIG_HOME points into the folder, which keeps the person's own settings out.
    // Standard input is empty, and standard error goes to a file because popen gives back standard
    // output alone.
    Outcome Vindara(const std::string& arguments, const std::string& language = "") {
        std::string command = "cd '" + folder.string() +
                              "' && env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u "
                              "LC_MESSAGES LANG=C.UTF-8 " +
                              language + " QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME='" + File("config") +
                              "' '" VINDARA_BUILD_DIR "/vindara' " + arguments + " </dev/null 2>'" +
                              File("err") + "'";
        FILE* pipe = popen(command.c_str(), "r");
        Outcome run{-1, "", ""};
        if (!pipe) return run;
        char buffer[4096];
        size_t n;
        // Reads to the end before pclose. Closing early could cut the program off in the middle of
        // its output.
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            run.out.append(buffer, n);
        int status = pclose(pipe);
        // pclose gives a wait status, not the exit code, so a normal exit is checked for before
        // the code is taken out.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Read after pclose, when the program has ended and the file is complete.
        run.err = Read(File("err"));
        return run;
    }
    static std::string Type(const std::string& path) {
        char value[256];
        ssize_t n = getxattr(path.c_str(), "user.mime_type", value, sizeof value);
        return n < 0 ? "<none>" : std::string(value, n);
    }
};

// Zed stands before Abe on purpose: the book written from these cards has them the other way
// round, in order of name. Zed's number has no type and becomes "h", Abe's is of type work and
// becomes "w".
const char* const kTwoCards = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zed\r\nTEL:2\r\nEND:VCARD\r\n"
                              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Abe\r\nTEL;TYPE=work:1\r\n"
                              "NOTE:hi\r\nEND:VCARD\r\n";

TEST_F(Headless, HelpAndVersionNeedNoDisplay) {
    Outcome help = Vindara("--help");
    EXPECT_EQ(help.status, 0);
    // The text comes from the same function the program is built with, so new wording in the help
    // does not break this test.
    EXPECT_EQ(help.out, UsageText());
    EXPECT_EQ(help.err, "");
    Outcome version = Vindara("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Vindara 1.0.0\n");
}

TEST_F(Headless, ImportCreatesATypedBookAndAddsNothingTheSecondTime) {
    ProgramFixture::WriteFile(File("in.vcf"), kTwoCards);
    Outcome make = Vindara("--vcard-import in.vcf book.pbk");
    ASSERT_EQ(make.status, 0) << make.err;
    EXPECT_EQ(make.out, "book.pbk: 2 contacts added.\n");
    // A contact takes five lines: name, number, place letter, note in brackets, and a blank line.
    // Without a note the fourth line is empty too, which is why Zed ends in three line breaks.
    EXPECT_EQ(ProgramFixture::ReadFile(File("book.pbk")), "Abe\n1\nw\n[hi]\n\nZed\n2\nh\n\n\n");
    // The type has to be set along with the contents, as the window refuses a book of any other
    // type.
    EXPECT_EQ(Type(File("book.pbk")), "text/Vindara");

    // The same cards again: both are found in the book, so they are counted as skipped, the status
    // is still 0 and the bytes stay the same.
    Outcome again = Vindara("--vcard-import in.vcf book.pbk");
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, "book.pbk: 0 contacts added, 2 skipped as already in the phone book.\n");
    EXPECT_EQ(ProgramFixture::ReadFile(File("book.pbk")), "Abe\n1\nw\n[hi]\n\nZed\n2\nh\n\n\n");
}

TEST_F(Headless, ExportWritesEveryContactInTheVersionAsked) {
    ProgramFixture::WriteFile(File("book.pbk"), "Abe\n1\nw\n[hi]\n\nZed\n2\nh\n\n\n");
    for (const char* version : {"3.0", "4.0"}) {
        SCOPED_TRACE(version);
        // For 3.0 no option is given, so that pass also checks that 3.0 is the default.
        std::string flag = version == std::string("4.0") ? " --vcard-version 4.0" : "";
        Outcome run = Vindara("--vcard-export book.pbk out.vcf" + flag);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out,
                  "Exported 2 contacts to out.vcf as vCard " + std::string(version) + ".\n");
        std::string text = ProgramFixture::ReadFile(File("out.vcf"));
        // "BEGIN:VCARD" and its line end are 13 bytes, and "VERSION:3.0" with its line end 13
        // more, which makes 26. The version must be the line right after BEGIN.
        EXPECT_EQ(text.substr(0, 26), "BEGIN:VCARD\r\nVERSION:" + std::string(version) + "\r\n");
        EXPECT_NE(text.find("FN:Abe\r\n"), std::string::npos);
        EXPECT_NE(text.find("FN:Zed\r\n"), std::string::npos);
        EXPECT_NE(text.find("NOTE:hi\r\n"), std::string::npos);
    }
}

// A book without contacts is a file of no bytes, and so is its export. Importing that export is
// not an error: it has a message of its own, status 0, and the book is not changed.
TEST_F(Headless, AnEmptyBookTravelsAsAnEmptyFile) {
    ProgramFixture::WriteFile(File("empty.pbk"), "");
    Outcome out = Vindara("--vcard-export empty.pbk empty.vcf");
    ASSERT_EQ(out.status, 0) << out.err;
    EXPECT_EQ(ProgramFixture::ReadFile(File("empty.vcf")), "");
    ProgramFixture::WriteFile(File("book.pbk"), "Abe\n1\nw\n\n\n");
    Outcome in = Vindara("--vcard-import empty.vcf book.pbk");
    EXPECT_EQ(in.status, 0);
    EXPECT_EQ(in.out, "book.pbk: no contacts in empty.vcf.\n");
    EXPECT_EQ(in.err, "");
    EXPECT_EQ(ProgramFixture::ReadFile(File("book.pbk")), "Abe\n1\nw\n\n\n");
}

// The book's last save, in place because it has two names, was killed half way: the export
// gives the contacts from before that save and says that they were brought back.
TEST_F(Headless, ExportOfABookWhoseSaveWasCutShortGivesTheOldContacts) {
    ProgramFixture::WriteFile(File("book.pbk"), "Abe\n1\nw\n[hi]\n\nZed\n2\nh\n\n\n");
    // Both names now lead to one and the same file. Replacing book.pbk by a new file would part
    // them, leaving the old contents under other.pbk.
    ASSERT_EQ(link(File("book.pbk").c_str(), File("other.pbk").c_str()), 0);
    ASSERT_TRUE(KillARewriteHalfWay(File("book.pbk"), "Cut\n1\nh\n\n\n"));
    // Asks by the other name than the one being saved, so the interrupted save must be found from
    // either.
    Outcome run = Vindara("--vcard-export other.pbk out.vcf");
    ASSERT_EQ(run.status, 0) << run.err;
    // The notice goes to standard error while the status stays 0: the export did succeed, and
    // standard output keeps its usual single line.
    EXPECT_EQ(run.err, "vindara: The last save of other.pbk was cut short, so the phone book is "
                       "back as it was before that save.\n");
    EXPECT_EQ(run.out, "Exported 2 contacts to out.vcf as vCard 3.0.\n");
    // Read by the first name: the book itself is whole again, not just the contacts in the export.
    EXPECT_EQ(ProgramFixture::ReadFile(File("book.pbk")), "Abe\n1\nw\n[hi]\n\nZed\n2\nh\n\n\n");
}

TEST_F(Headless, FailuresSayWhyAndLeaveFilesAsTheyWere) {
    ProgramFixture::WriteFile(File("book.pbk"), "Abe\n1\nw\n\n\n");
    ProgramFixture::WriteFile(File("photo.jpg"), "\xFF\xD8\xFF\xE0 not a card");
    // An existing target, so that the export from missing.pbk would show if it emptied or replaced
    // the file before failing.
    ProgramFixture::WriteFile(File("out.vcf"), "old");
    std::filesystem::create_directory(File("folder.vcf"));
    // Status 1 means that the command was understood but failed, 2 that the command line itself
    // was wrong, which adds the hint about --help. The err field holds the start of the message,
    // as the reason after the colon may come from the system.
    struct Case {
        std::string arguments;
        int status;
        std::string err;
    } cases[] = {
        {"--vcard-import photo.jpg book.pbk", 1,
         "vindara: photo.jpg is not a vCard file; nothing was written\n"},
        {"--vcard-import folder.vcf book.pbk", 1, "vindara: cannot read folder.vcf: "},
        {"--vcard-import photo.jpg photo.jpg", 1, "vindara: cannot add to photo.jpg: "},
        {"--vcard-export missing.pbk out.vcf", 1, "vindara: cannot read missing.pbk: "},
        {"--vcard-export book.pbk nofolder/out.vcf", 1,
         "vindara: cannot write nofolder/out.vcf; it is as it was\n"},
        {"--vcard-export book.pbk", 2,
         "vindara: --vcard-export needs BOOK.pbk OUT.vcf\nTry \"vindara --help\".\n"},
        {"--nonsense", 2, "vindara: unknown option --nonsense\nTry \"vindara --help\".\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        Outcome run = Vindara(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
        // Some expected texts stop at a colon and a space. If no reason followed them, the output
        // would end in that space.
        EXPECT_NE(run.err.back(), ' ');
    }
    EXPECT_EQ(ProgramFixture::ReadFile(File("book.pbk")), "Abe\n1\nw\n\n\n");
    EXPECT_EQ(ProgramFixture::ReadFile(File("out.vcf")), "old");
}

// The real program dials from a terminal: its question, then one line, and nothing on standard
// error (no word from the toolkit about the serial port's thread either).
TEST_F(Headless, DialAsAProcessSaysOnlyItsOwnLines) {
    PseudoTerminal modem(kModemOk);
    ASSERT_TRUE(modem.IsOpen());
    // The settings hold the skin first and the port second. The skin has to be a folder that
    // exists, or the port would be dropped with it and there would be nothing to dial on.
    std::filesystem::create_directories(File("config") + "/vindara");
    ProgramFixture::WriteFile(File("config") + "/vindara/Config", std::string(VINDARA_BUILD_DIR) +
                                                                      "/Skins/Default\n" +
                                                                      modem.Path() + "\n");
    // The single quotes keep the number one word for the shell. Standard input is empty here, and
    // its end serves as well as Enter for the call to go on and hang up.
    Outcome run = Vindara("--dial '+33 1 23 45 67 89'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Composing 33123456789 - take the phone and press Enter\n"
                       "Dialled 33123456789 on " +
                           modem.Path() + " and hung up.\n");
    EXPECT_EQ(run.err, "");
    // "AT" checks that the modem answers, "ATDT" dials, and "ATH0" hangs up. The plus sign and the
    // spaces of the number are not sent.
    const std::string call = "AT\rATDT33123456789\rATH0\r";
    EXPECT_EQ(modem.Read(call.size()), call);
}

// A spreadsheet in, the book out again: what the import adds, that a second import adds nothing,
// and that the export reads back as the same book.
TEST_F(Headless, CsvImportAddsTheRowsAndExportGivesThemBack) {
    // The sheet starts with a byte order mark, which must not become part of the "Name" heading. A
    // comma and a line break stand inside quoted cells, and WORK and HOME become "w" and "h" in
    // the book.
    ProgramFixture::WriteFile(File("in.csv"), "\xEF\xBB\xBFName,Phone,Location,Note\r\n"
                                              "\"Smith, Anna\",+33 1 23,WORK,\"two\nlines\"\r\n"
                                              "Zo\xC3\xAB,0612,HOME,\r\n");
    Outcome make = Vindara("--csv-import in.csv book.pbk");
    ASSERT_EQ(make.status, 0) << make.err;
    EXPECT_EQ(make.out, "book.pbk: 2 contacts added.\n");
    // The note keeps its line break inside the brackets, so Anna takes six lines here instead of
    // five.
    const std::string book = "Smith, Anna\n+33 1 23\nw\n[two\nlines]\n\nZo\xC3\xAB\n0612\nh\n\n\n";
    EXPECT_EQ(ProgramFixture::ReadFile(File("book.pbk")), book);
    EXPECT_EQ(Type(File("book.pbk")), "text/Vindara");
    Outcome again = Vindara("--csv-import in.csv book.pbk");
    EXPECT_EQ(again.out, "book.pbk: 0 contacts added, 2 skipped as already in the phone book.\n");

    Outcome out = Vindara("--csv-export book.pbk out.csv");
    ASSERT_EQ(out.status, 0) << out.err;
    EXPECT_EQ(out.out, "Exported 2 contacts to out.csv as CSV.\n");
    // The same bytes as in.csv apart from the mark at the start: just the cells with a comma or a
    // line break are quoted, and 0612 keeps its zero.
    EXPECT_EQ(ProgramFixture::ReadFile(File("out.csv")),
              "Name,Phone,Location,Note\r\n\"Smith, Anna\",+33 1 23,WORK,\"two\nlines\"\r\n"
              "Zo\xC3\xAB,0612,HOME,\r\n");
    // Into a new book, because importing into the old one would skip both rows and prove nothing.
    ASSERT_EQ(Vindara("--csv-import out.csv back.pbk").status, 0);
    EXPECT_EQ(ProgramFixture::ReadFile(File("back.pbk")), book);

    // Exports hold contacts: they are the user's alone, whatever the umask.
    for (const char* file : {"out.csv", "out.vcf"}) {
        // The name picks the command. out.csv is there from the export above while out.vcf is new,
        // so both replacing and creating a file are covered.
        ASSERT_EQ(Vindara(std::string(file).find("csv") != std::string::npos
                              ? "--csv-export book.pbk out.csv"
                              : "--vcard-export book.pbk out.vcf")
                      .status,
                  0);
        // The mask leaves the read, write and run bits of owner, group and others. Of these, the
        // owner's read and write must be the ones set, which is mode 0600.
        EXPECT_EQ(std::filesystem::status(File(file)).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << file;
    }
    // Neither heading is one of a contact's, so the rows cannot be placed and the whole file is
    // refused.
    ProgramFixture::WriteFile(File("colors.csv"), "Color,Size\r\nred,4\r\n");
    Outcome refused = Vindara("--csv-import colors.csv book.pbk");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "vindara: colors.csv names no column of a contact (such as Name or "
                           "Phone); nothing was written\n");
    EXPECT_EQ(Vindara("--csv-export book.pbk nofolder/out.csv").err,
              "vindara: cannot write nofolder/out.csv; it is as it was\n");
    EXPECT_EQ(ProgramFixture::ReadFile(File("book.pbk")), book);
}

// Under another language the summaries, the errors and the help are the person's; the files
// written, which other programs read, are the same bytes as in English.
TEST_F(Headless, SpeaksTheEnvironmentsLanguageAndWritesTheSameFiles) {
    // Four cards: Zed, Abe, one with just a note, and Cy with a photo. That gives 3 added, 1
    // skipped and 1 photo not kept, so a singular and a plural form appear in one summary.
    ProgramFixture::WriteFile(File("in.vcf"), std::string(kTwoCards) +
                                                  "BEGIN:VCARD\r\nVERSION:3.0\r\nNOTE:no one"
                                                  "\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:"
                                                  "3.0\r\nFN:Cy\r\nTEL:3\r\nPHOTO;ENCODING="
                                                  "b:AAAA\r\nEND:VCARD\r\n");
    // One good row and one of empty cells, for the singular "1 Kontakt" and the skipped row.
    ProgramFixture::WriteFile(File("in.csv"), "Name,Phone\r\nDee,4\r\n,\r\n");
    ProgramFixture::WriteFile(File("photo.jpg"), "\xFF\xD8\xFF\xE0 not a card");
    std::filesystem::create_directory(File("folder.vcf"));
    // LANGUAGE is a list in order of preference and goes before LANG, so the second setting must
    // give French although LANG asks for German.
    const std::string german = "LANG=de_DE.UTF-8", french = "LANGUAGE=fr:de LANG=de_DE.UTF-8";
    // The rows run in this order and build on each other: de.pbk gets 3 contacts from the cards
    // and 1 from the sheet, the second card import adds none, and the exports then count 4. Moving
    // a row changes the numbers expected after it.
    struct Case {
        std::string language, arguments;
        int status;
        std::string out, err; // out: a part of what it prints
    } cases[] = {
        {german, "--vcard-import in.vcf de.pbk", 0,
         "de.pbk: 3 Kontakte hinzugefügt, 1 Karte ohne Name oder Nummer übersprungen. 1 Foto "
         "wurde nicht behalten.\n",
         ""},
        {french, "--vcard-import in.vcf fr.pbk", 0,
         "fr.pbk: 3 contacts ajoutés, 1 fiche sans nom ni numéro ignorée. 1 photo n’a pas été "
         "gardée.\n",
         ""},
        {"", "--vcard-import in.vcf en.pbk", 0,
         "en.pbk: 3 contacts added, 1 card without a name or number skipped. 1 photo was not "
         "kept.\n",
         ""},
        {german, "--csv-import in.csv de.pbk", 0,
         "de.pbk: 1 Kontakt hinzugefügt, 1 Zeile ohne Name oder Nummer übersprungen.\n", ""},
        {german, "--vcard-import in.vcf de.pbk", 0,
         "de.pbk: 0 Kontakte hinzugefügt, 3 übersprungen, weil schon im Telefonbuch, 1 Karte", ""},
        {german, "--vcard-export de.pbk de.vcf", 0,
         "4 Kontakte als vCard 3.0 nach de.vcf exportiert.\n", ""},
        {french, "--csv-export de.pbk de.csv", 0, "4 contacts exportés vers de.csv en CSV.\n", ""},
        {german, "--help", 0,
         "Aufruf: vindara [DATEI.pbk | DATEI.vcf | tel:NUMMER | callto:NUMMER]...\n", ""},
        {german, "--help", 0,
         "\n  --vcard-import IN.vcf BOOK.pbk     die Kontakte aus IN zu BOOK hinzufügen (BOOK wird "
         "angelegt, wenn es fehlt)\n",
         ""},
        {french, "--help", 0, "\nOptions des commandes :\n", ""},
        {german, "--version", 0, "Vindara 1.0.0\n", ""},
        {german, "--nonsense", 2, "",
         "vindara: unbekannte Option --nonsense\nSiehe „vindara --help“.\n"},
        {french, "--vcard-export de.pbk", 2, "",
         "vindara: --vcard-export demande BOOK.pbk OUT.vcf\nEssayez « vindara --help ».\n"},
        {german, "--vcard-import folder.vcf de.pbk", 1, "",
         "vindara: folder.vcf kann nicht gelesen werden: es ist ein Ordner\n"},
        {german, "--vcard-import photo.jpg de.pbk", 1, "",
         "vindara: photo.jpg ist keine vCard-Datei; es wurde nichts geschrieben\n"},
        {german, "--csv-export de.pbk nofolder/out.csv", 1, "",
         "vindara: nofolder/out.csv kann nicht geschrieben werden; die Datei ist unverändert\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language + " " + c.arguments);
        Outcome run = Vindara(c.arguments, c.language);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
        // An empty text is found in any output, so the search above proves nothing for the failing
        // rows. For them the output itself must be empty.
        if (c.out.empty()) EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
    // The books, the vCards and the spreadsheet are the bytes the English program writes.
    EXPECT_EQ(ProgramFixture::ReadFile(File("fr.pbk")), ProgramFixture::ReadFile(File("en.pbk")));
    // Exports the German-made book once more in English, giving a pair of files from the same
    // contacts to compare.
    ASSERT_EQ(Vindara("--vcard-export de.pbk en.vcf").status, 0);
    ASSERT_EQ(Vindara("--csv-export de.pbk en.csv").status, 0);
    EXPECT_EQ(ProgramFixture::ReadFile(File("de.vcf")), ProgramFixture::ReadFile(File("en.vcf")));
    EXPECT_EQ(ProgramFixture::ReadFile(File("de.csv")), ProgramFixture::ReadFile(File("en.csv")));
    // The headings are 24 characters and the line end 2. They stay English, and so readable for
    // other programs, even though de.csv was written by a French run.
    EXPECT_EQ(ProgramFixture::ReadFile(File("de.csv")).substr(0, 26),
              "Name,Phone,Location,Note\r\n");
}

// The export goes through a spreadsheet program and back (CSV to its own format, that to CSV)
// without losing a character: numbers stay text, line breaks and quotes stay in their cells.
TEST_F(Headless, ACsvExportSurvivesASpreadsheetProgram) {
    // This test needs a program from outside, so without it the test is skipped and does not fail.
    if (system("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "LibreOffice (libreoffice-calc-nogui) is not installed";
    // Each contact holds something a spreadsheet might spoil: quotes and a comma in a name, a
    // number starting with zero, a note over two lines, characters beyond Latin, separators in a
    // note, and "=1+1", which read as a formula would come back as 2.
    const std::string book = "Anna \"Nan\" Smith, Jr.\n+33 (0)1 23 45\nw\n[call after 6\nEmail: "
                             "a@example.org]\n\nZo\xC3\xAB \xF0\x9F\x98\x80\n0612 000\nh\n\n\n"
                             "\xE7\x8E\x8B\xE8\x8A\xB3\n=1+1\nh\n[; ,]\n\n";
    ProgramFixture::WriteFile(File("book.pbk"), book);
    ASSERT_EQ(Vindara("--csv-export book.pbk out.csv").status, 0);
    // Every column is read as text, as a person chooses in the import dialog for phone numbers.
    std::string office = "cd '" + folder.string() + "' && soffice -env:UserInstallation=file://" +
                         File("office") + " --headless ";
    // The spreadsheet program gets a profile inside the test's folder, so the person's own
    // settings neither affect the result nor are changed by it.
    ASSERT_EQ(system((office + "--infilter='CSV:44,34,76,1,1/2/2/2/3/2/4/2' --convert-to ods "
                               "out.csv >/dev/null 2>&1")
                         .c_str()),
              0);
    // Checks for the file itself, as a status of 0 does not show that one was written.
    ASSERT_TRUE(std::filesystem::exists(File("out.ods")));
    // Moves the first export out of the way. The second conversion writes out.csv again, and with
    // the old one still there a conversion that wrote nothing would go unnoticed.
    std::filesystem::rename(File("out.csv"), File("first.csv"));
    ASSERT_EQ(system((office + "--convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1' out.ods "
                               ">/dev/null 2>&1")
                         .c_str()),
              0);
    Outcome back = Vindara("--csv-import out.csv back.pbk");
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(back.out, "back.pbk: 3 contacts added.\n");
    // Comparing the whole book covers the names, numbers, places, notes and their order at once.
    EXPECT_EQ(ProgramFixture::ReadFile(File("back.pbk")), book);
}

using HeadlessDial = ProgramFixture;

// Runs the command inside the test, with string streams in place of the terminal, and a
// pseudo-terminal as the modem.
TEST_F(HeadlessDial, DialsALinkIntoTheModemAndHangsUpAfterEnter) {
    // Every digit dialled is shown: a tab (%09) in the link does not hide the ones after it.
    const struct {
        // In the first link the plus sign and dashes are left out and ";ext=8" is not dialled. In
        // the second, 112, 00, 900, 555 and 1234 join into 112009005551234, the same digits the
        // person is shown before pressing Enter.
        const char* link;
        std::string digits;
    } links[] = {{"tel:+33-1-23-45-67;ext=8", "3312345678"},
                 {"tel:112%09%0900-900-555-1234", "112009005551234"}};
    for (const auto& c : links) {
        SCOPED_TRACE(c.link);
        PseudoTerminal modem(kModemOk);
        ASSERT_TRUE(modem.IsOpen());
        // Written anew for each link, because the new pseudo-terminal has its own path.
        WriteFile(ProgramPath("Config"), ProgramPath("Skins/Default") + "\n" + modem.Path() + "\n");
        // The Enter that the command waits for between dialling and hanging up.
        std::istringstream in("\n");
        std::ostringstream out, err;
        Console console{in, out, err};
        CommandLine line = ParseCommandLine({"--dial", c.link});
        EXPECT_EQ(RunCommand(line, console), 0) << err.str();
        const std::string call = "AT\rATDT" + c.digits + "\rATH0\r";
        EXPECT_EQ(modem.Read(call.size()), call);
        EXPECT_EQ(out.str(), "Composing " + c.digits + " - take the phone and press Enter\n" +
                                 "Dialled " + c.digits + " on " + modem.Path() + " and hung up.\n");
        EXPECT_EQ(err.str(), "");
    }
}

TEST_F(HeadlessDial, AModemThatDoesNotAnswerOrANumberTooLongIsToldAndNothingDialled) {
    // The modem is tried with "AT" before any number is sent, so a silent or refusing one hears
    // nothing more. The length is checked earlier still: with 41 digits, one over the limit of 40,
    // the modem hears nothing at all. PORT stands for the terminal's path, known once it is open.
    const struct {
        std::string answer;
        std::string number;
        std::string told; // after "vindara: "
        std::string heard;
    } cases[] = {
        {kModemSilent, "555", "No modem answers on PORT.", "AT\r"},
        {kModemError, "555", "The modem on PORT refused the call.", "AT\r"},
        {kModemOk, "tel:" + std::string(41, '1'),
         "The number could not be dialled:\nIt has 41 digits; at most 40 can be dialled.", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        PseudoTerminal modem(c.answer);
        ASSERT_TRUE(modem.IsOpen());
        WriteFile(ProgramPath("Config"), ProgramPath("Skins/Default") + "\n" + modem.Path() + "\n");
        std::istringstream in("\n");
        std::ostringstream out, err;
        Console console{in, out, err};
        EXPECT_EQ(RunCommand(ParseCommandLine({"--dial", c.number}), console), 1);
        std::string told = c.told;
        // The last row has no PORT in its text, and replace() at a position that was not found
        // would throw.
        if (told.find("PORT") != std::string::npos)
            told.replace(told.find("PORT"), 4, modem.Path());
        EXPECT_EQ(err.str(), "vindara: " + told + "\n");
        // Enter is ready on the input, but the request to take the phone must not appear when no
        // call is made.
        EXPECT_EQ(out.str(), "");
        // Asks for more bytes than expected, so that a dialling command sent after "AT" would be
        // seen.
        EXPECT_EQ(modem.Read(100, 300), c.heard);
    }
}

TEST_F(HeadlessDial, ANumberThatCannotBeDialledSaysWhy) {
    // The skin is valid, so the port line is kept and the failure comes from the device, which
    // does not exist.
    WriteFile(ProgramPath("Config"), ProgramPath("Skins/Default") + "\n/nonexistent/modem\n");
    std::istringstream in("\n");
    std::ostringstream out, err;
    Console console{in, out, err};
    EXPECT_EQ(RunCommand(ParseCommandLine({"--dial", "555"}), console), 1);
    EXPECT_EQ(out.str(), "");
    // "vindara: " is 9 characters. The reason after it is left open, and just the way it is
    // introduced is checked.
    EXPECT_EQ(err.str().substr(0, 9), "vindara: ");
}

} // namespace
