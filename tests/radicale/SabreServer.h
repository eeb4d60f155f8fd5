// A real sabre/dav (Debian's php-sabre-dav) under PHP's own web server, with its CardDAV
// tables in SQLite and the user alice in its database backend, which asks for Digest (MD5,
// qop=auth). With both, the server asks for Basic beside Digest and takes either.
// Address books live below addressbooks/alice/.
#pragma once

#include "DavServer.h"

class SabreServer : public DavServer {
public:
    explicit SabreServer(bool alsoBasic);
    ~SabreServer() override;

    const char* Name() const override { return alsoBasic ? "sabre-both" : "sabre-digest"; }
    void Start() override;
    std::string BookPath(const std::string& name = "book") const override {
        return "addressbooks/alice/" + name + "/";
    }
    void UploadBook(const std::string& vcards) override;
    // The scheme of each request's Authorization ("Digest", "Basic" or "-"), in order, but for
    // the fixture's own requests (PutCard, Cards, ...).
    std::vector<std::string> Schemes() const;

private:
    bool alsoBasic;
};
