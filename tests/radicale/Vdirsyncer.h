// vdirsyncer, the other client a Linux user runs beside Vindara: one address book on a real
// server paired with a folder of .vcf files (a vdir), all in a temporary folder of its own.
// A test changes the folder as khard or any editor would, then lets vdirsyncer sync it.
#pragma once

#include <map>
#include <string>

class Vdirsyncer {
public:
    // bookUrl: the address book itself; user and password as the server wants them.
    Vdirsyncer(const std::string& bookUrl, const std::string& user, const std::string& password);
    ~Vdirsyncer();
    Vdirsyncer(const Vdirsyncer&) = delete;
    Vdirsyncer& operator=(const Vdirsyncer&) = delete;

    // `vdirsyncer discover`, which Sync runs first when it was not run.
    bool Discover();
    // One `vdirsyncer sync`; false with its output in Output() when it failed.
    bool Sync();
    const std::string& Output() const { return output; }
    // Each run is stopped after seconds (0: never); TimedOut says whether the last one was.
    void SetTimeLimit(int seconds) { limit = seconds; }
    bool TimedOut() const { return timedOut; }

    // The cards in the folder, by file name.
    std::map<std::string, std::string> Files() const;
    // The file whose card holds text (empty when none does).
    std::string FileWith(const std::string& text) const;
    void Write(const std::string& file, const std::string& vcard);
    void Remove(const std::string& file);
    const std::string& Vdir() const { return vdir; }

private:
    bool Run(const std::string& command);

    std::string folder, vdir, config, output;
    bool discovered = false;
    int limit = 0;
    bool timedOut = false;
};
