// The program's command line. An option names a command that runs without any window (and
// without a display) and ends the program; every other word is a document to open in the
// window, except tel: and callto: links, which are numbers to dial there.
//
// Adding a command: one line in the table of commandline.cpp (its option, the names of its
// operands, a line of help, the function that runs it).
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

// The terminal a command talks to.
struct Console {
    std::istream& in;
    std::ostream& out; // the one-line summary
    std::ostream& err; // what went wrong
};

struct CommandSpec;

struct CommandLine {
    const CommandSpec* command = nullptr;        // null: open the window
    std::vector<std::string> operands;           // the command's own words, as many as it takes
    std::map<std::string, std::string> settings; // "--vcard-version" -> "4.0"
    std::vector<std::string> documents;          // the window's files to open
    std::vector<std::string> links;              // the window's tel: and callto: links
    std::string error; // not empty: the words make no sense (and nothing else is set)
};

// A command: writes its summary to out and problems to err; returns the exit status.
using CommandRun = int (*)(const CommandLine& line, Console& console);

struct CommandSpec {
    const char* option;   // "--vcard-import"
    const char* operands; // "IN.vcf BOOK.pbk": one name per word it takes
    const char* help;     // one line for --help
    CommandRun run;
};

// words: the command line without the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& words);

// What --help prints.
std::string UsageText();

// Runs line.command; 2 with a message when line.error is set.
int RunCommand(const CommandLine& line, Console& console);
