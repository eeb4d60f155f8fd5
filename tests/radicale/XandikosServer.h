// A real xandikos for one test. It has no users of its own (it leaves that to a proxy in
// front), so it takes any password; its address books live in git repositories below the
// principal /user/.
#pragma once

#include "DavServer.h"

class XandikosServer : public DavServer {
public:
    XandikosServer();
    ~XandikosServer() override;

    const char* Name() const override { return "xandikos"; }
    void Start() override;
    std::string BookPath(const std::string& name = "book") const override {
        return "user/contacts/" + name + "/";
    }
    // The cards written into the address book's repository as one commit: thousands of PUTs,
    // each a commit of its own, would take minutes.
    void UploadBook(const std::string& vcards) override;
};
