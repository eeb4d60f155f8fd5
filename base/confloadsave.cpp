#include "confloadsave.h"

#include <cstdio>
#include <fstream>
#include <string>

#include <Node.h>

BPath VindaraPath;
BString SkinPath;
BString COM;

namespace {

std::string configPath() { return std::string(VindaraPath.Path()) + "/Config"; }

void setDefaults() {
    SkinPath = (std::string(VindaraPath.Path()) + "/Skins/Default").c_str();
    COM = "serial1";
}

std::string trimmed(const std::string& line) {
    const char* blanks = " \t\r\n\v\f";
    size_t first = line.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

// The next non-blank line, trimmed: each value fills a whole line, so a folder whose name
// holds a space survives, and a file written one word per line reads as before.
bool nextValue(std::istream& in, std::string& value) {
    std::string line;
    while (std::getline(in, line)) {
        value = trimmed(line);
        if (!value.empty()) return true;
    }
    return false;
}

} // namespace

void ConfLoad() {
    std::ifstream in(configPath(), std::ios::binary);
    if (!in) {
        setDefaults();
        return;
    }
    std::string skin, port;
    if (!nextValue(in, skin)) {
        setDefaults();
        return;
    }
    SkinPath = skin.c_str();
    if (nextValue(in, port)) COM = port.c_str();
    BNode node(skin.c_str());
    if (node.InitCheck() != B_OK) setDefaults();
}

void ConfSave() {
    std::string path = configPath();
    std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out << SkinPath.String() << '\n' << COM.String() << '\n';
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            return;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) std::remove(temporary.c_str());
}
