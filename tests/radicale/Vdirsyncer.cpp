/*
 * Drives the vdirsyncer command line tool against one address book. The constructor makes a
 * temporary folder and writes the configuration that pairs a local folder of cards with the remote
 * book; the runs all use that configuration. Tests change the cards through Write and Remove, call
 * Sync, and look at the result through Files and FileWith. Each run replaces the output and the
 * timeout flag of the one before.
 */
#include "Vdirsyncer.h"

#include "DavServer.h"

#include <filesystem>
#include <stdexcept>
#include <stdlib.h>
#include <vector>

Vdirsyncer::Vdirsyncer(const std::string& bookUrl, const std::string& user,
                       const std::string& password) {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char name[] = "/tmp/vindara-vdirsyncer-XXXXXX";
    if (!mkdtemp(name)) throw std::runtime_error("vdirsyncer fixture: no temporary folder");
    folder = name;
    // The closing slash matters: Write and Remove append the file name directly.
    vdir = folder + "/contacts/";
    config = folder + "/config";
    std::filesystem::create_directories(vdir);
    // Conflicts are the server's; Vindara's own conflict handling is tested elsewhere.
    WriteWhole(config, "[general]\nstatus_path = \"" + folder +
                           "/status/\"\n\n"
                           "[pair book]\na = \"book_local\"\nb = \"book_remote\"\n"
                           "collections = null\nconflict_resolution = \"b wins\"\n\n"
                           "[storage book_local]\ntype = \"filesystem\"\npath = \"" +
                           vdir +
                           "\"\nfileext = \".vcf\"\n\n"
                           "[storage book_remote]\ntype = \"carddav\"\nurl = \"" +
                           bookUrl + "\"\nusername = \"" + user + "\"\npassword = \"" + password +
                           "\"\n");
}

Vdirsyncer::~Vdirsyncer() {
    std::filesystem::remove_all(folder);
}

bool Vdirsyncer::Run(const std::string& command) {
    // Its own home, so that nothing of the user's is read or written.
    std::string home = folder + "/home";
    std::filesystem::create_directories(home);
    std::string out = folder + "/output";
    std::vector<std::string> args = {"env",
                                     "HOME=" + home,
                                     "XDG_CONFIG_HOME=" + home,
                                     "XDG_DATA_HOME=" + home,
                                     "vdirsyncer",
                                     "-c",
                                     config,
                                     command};
    // The limit goes in front of the whole command, so with 5 it reads "timeout 5 env HOME=...
    // vdirsyncer ...".
    if (limit > 0) args.insert(args.begin(), {"timeout", std::to_string(limit)});
    int rc = RunProgram(args, out);
    output = ReadWhole(out);
    // timeout exits with 124 when the time ran out; without a limit, 124 is just another failure.
    timedOut = limit > 0 && rc == 124;
    return rc == 0;
}

bool Vdirsyncer::Discover() {
    discovered = Run("discover");
    return discovered;
}

bool Vdirsyncer::Sync() {
    // After a failed discovery nothing is synced, Output holds what discover printed, and the next
    // Sync tries discovery again.
    if (!discovered && !Discover()) return false;
    return Run("sync");
}

std::map<std::string, std::string> Vdirsyncer::Files() const {
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(vdir))
        if (entry.path().extension() == ".vcf")
            out[entry.path().filename()] = ReadWhole(entry.path());
    return out;
}

// Searches the raw text of the cards in order of file name and returns the first match. Text that
// a vCard line fold splits in two is not found.
std::string Vdirsyncer::FileWith(const std::string& text) const {
    for (const auto& [file, card] : Files())
        if (card.find(text) != std::string::npos) return file;
    return {};
}

void Vdirsyncer::Write(const std::string& file, const std::string& vcard) {
    WriteWhole(vdir + file, vcard);
}

void Vdirsyncer::Remove(const std::string& file) {
    std::filesystem::remove(vdir + file);
}
