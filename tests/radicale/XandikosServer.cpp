/*
 * Runs xandikos on a data folder inside the fixture's folder. Cards are uploaded past the server,
 * straight into the book's git repository.
 */
#include "XandikosServer.h"

#include <filesystem>
#include <stdexcept>

XandikosServer::XandikosServer() : DavServer(false) {
    Start();
}

XandikosServer::~XandikosServer() {
    Stop();
}

void XandikosServer::Start() {
    // eatmydata turns the program's syncs to disk into no-ops, which saves time on throwaway data.
    Launch({"eatmydata", "xandikos", "-d", folder + "/data", "--autocreate", "-l", "127.0.0.1",
            "-p", std::to_string(port)});
}

void XandikosServer::UploadBook(const std::string& vcards) {
    std::string repo = folder + "/data/" + BookPath();
    for (const auto& [uid, card] : CardsByUid(vcards))
        WriteWhole(repo + uid + ".vcf", card);
    std::string git = "git -C '" + repo + "' ";
    // The identity is given here so that the commit needs no git settings of the user's. git
    // commit fails when nothing changed, so an empty upload or the same cards again throws.
    int rc = system((git + "add -A && " + git +
                     "-c user.name=test -c user.email=test@127.0.0.1 commit -q -m upload")
                        .c_str());
    if (rc != 0) throw std::runtime_error("xandikos fixture: git commit failed");
}
