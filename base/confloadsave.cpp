#include "confloadsave.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <FindDirectory.h>
#include <Node.h>

#include "file_names.h"
#include "file_sink.h"
#include "outside_file.h"
#include "path_text.h"
#include "user_folders.h"

BPath VindaraPath;
BString SkinPath;
BString COM;
BString DialWith;
WindowLayout MainLayout;

namespace {

// The line that names the program chosen to dial, after the port's.
const std::string kDialWithKey = "dial-with: ";

constexpr const char* kWindowKey = "vindara-window ";
constexpr const char* kColumnsKey = "vindara-columns ";

// Numbers of a line, each within [low, high]; false when one is not a number or out of bounds.
bool numbersOf(const std::string& text, float low, float high, size_t most,
               std::vector<float>& numbers) {
    numbers.clear();
    const char* at = text.c_str();
    while (*at) {
        char* end = nullptr;
        float value = std::strtof(at, &end);
        if (end == at || !(value >= low && value <= high) || numbers.size() == most) return false;
        numbers.push_back(value);
        at = end;
        while (*at == ' ' || *at == '\t')
            at++;
    }
    return true;
}

// A line of the window's layout; false when it is none.
bool readLayout(const std::string& value) {
    std::vector<float> numbers;
    if (value.rfind(kWindowKey, 0) == 0) {
        if (numbersOf(value.substr(std::strlen(kWindowKey)), 50, 16384, 2, numbers) &&
            numbers.size() == 2) {
            MainLayout.width = numbers[0];
            MainLayout.height = numbers[1];
        }
        return true;
    }
    if (value.rfind(kColumnsKey, 0) == 0) {
        if (numbersOf(value.substr(std::strlen(kColumnsKey)), 0, 16384, 16, numbers))
            MainLayout.columns = numbers;
        return true;
    }
    return false;
}

std::string layoutLines() {
    std::string text;
    auto number = [](float value) { return std::to_string(int(std::lround(value))); };
    if (MainLayout.width > 0 && MainLayout.height > 0)
        text += kWindowKey + number(MainLayout.width) + " " + number(MainLayout.height) + "\n";
    if (!MainLayout.columns.empty()) {
        text += kColumnsKey;
        for (size_t i = 0; i < MainLayout.columns.size(); i++)
            text += (i ? " " : "") + number(MainLayout.columns[i]);
        text += "\n";
    }
    return text;
}

void setDefaults() {
    DialWith = "";
    SkinPath = (std::string(VindaraPath.Path()) + "/Skins/Default").c_str();
    COM = ""; // the first port the machine lists, chosen once the ports are known
}

// Whether the file can be replaced: a new file can be made beside it and renamed over it.
bool replaceable(const std::string& path) {
    std::string target;
    return FinalTarget(path.c_str(), target) && access(FolderOf(target).c_str(), W_OK) == 0;
}

std::string trimmed(const std::string& line) {
    const char* blanks = " \t\r\n\v\f";
    size_t first = line.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

// The next non-blank line, trimmed: each value fills a whole line, so a folder whose name
// holds a space survives, and a file written one word per line reads as before.
bool nextValue(const std::string& text, size_t& at, std::string& value) {
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        value = trimmed(text.substr(at, end - at));
        at = end + 1;
        if (!value.empty()) return true;
    }
    return false;
}

// Replaces the file (the one a link names, when it is a link) by the text: a new file with a
// name of its own beside it, complete and flushed, is renamed over it.
bool replaceFile(const std::string& path, const std::string& text) {
    std::string target;
    if (!FinalTarget(path.c_str(), target)) return false;
    struct stat old;
    bool there = stat(target.c_str(), &old) == 0;
    if (there && !S_ISREG(old.st_mode)) return false; // a pipe or a folder is not ours to replace
    std::string folder = FolderOf(target);
    std::string pattern = folder + "/.Config-XXXXXX";
    int fd = mkstemp(pattern.data());
    if (fd < 0) return false;
    mode_t mode = there ? old.st_mode & 07777 : 0644;
    bool written =
        fchmod(fd, mode) == 0 && WriteAllTo(fd, text.data(), text.size()) && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    if (!written || rename(pattern.c_str(), target.c_str()) != 0) {
        unlink(pattern.c_str());
        return false;
    }
    return true;
}

// The file to read: beside the program when it is there, unless it cannot be written and the
// user's own exists, which then holds the choices made since.
std::string settingsToRead(const std::string& beside, const std::string& user) {
    if (PathExists(beside) && (replaceable(beside) || user.empty() || !PathExists(user)))
        return beside;
    return user;
}

// The two places of the settings file.
std::string ConfigBesideProgram() {
    return std::string(VindaraPath.Path()) + "/Config";
}

std::string UserConfig() {
    BPath settings;
    if (find_directory(B_USER_SETTINGS_DIRECTORY, &settings) != B_OK) return "";
    return std::string(settings.Path()) + "/vindara/Config";
}

} // namespace

void ConfLoad() {
    MainLayout = WindowLayout();
    std::string beside = ConfigBesideProgram();
    std::string user = UserConfig();
    std::string readFrom = settingsToRead(beside, user);
    std::string text;
    if (readFrom.empty() || !ReadOutsideFile(readFrom.c_str(), kSmallTextLimit, text)) {
        setDefaults();
        return;
    }
    size_t at = 0;
    std::string skin;
    if (!nextValue(text, at, skin)) {
        setDefaults();
        return;
    }
    SkinPath = skin.c_str();
    DialWith = "";
    // Blank lines are skipped, so an empty port does not take the next line's place: the
    // program chosen to dial is the line that says so.
    bool portRead = false;
    std::string value;
    while (nextValue(text, at, value)) {
        if (value.starts_with(kDialWithKey)) {
            DialWith = value.substr(kDialWithKey.size()).c_str();
        } else if (readLayout(value)) {
            continue;
        } else if (!portRead) {
            COM = value.c_str();
            portRead = true;
        }
    }
    BNode node(skin.c_str());
    if (node.InitCheck() != B_OK) setDefaults();
}

void ConfSave() {
    std::string text = std::string(SkinPath.String()) + '\n' + COM.String() + '\n';
    if (DialWith.Length() > 0) text += kDialWithKey + DialWith.String() + '\n';
    text += layoutLines();
    std::string beside = ConfigBesideProgram();
    std::string user = UserConfig();
    std::string first = settingsToRead(beside, user);
    for (const std::string& place : {first, first == beside ? user : beside}) {
        if (place.empty()) continue;
        if (place == user && !MakeFolders(FolderOf(user))) continue;
        if (replaceFile(place, text)) return;
    }
}
