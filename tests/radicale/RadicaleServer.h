// A real Radicale for one test: htpasswd (bcrypt) users alice and bob, optionally TLS with a
// certificate of its own.
#pragma once

#include "DavServer.h"

class RadicaleServer : public DavServer {
public:
    explicit RadicaleServer(bool tls = false);
    ~RadicaleServer() override;

    const char* Name() const override { return "Radicale"; }
    void Start() override;
    std::string BookPath(const std::string& name = "book") const override {
        return std::string(kUser) + "/" + name + "/";
    }
    // One PUT of the whole file on the collection.
    void UploadBook(const std::string& vcards) override;
    // One GET of the collection.
    std::map<std::string, std::string> Cards(const std::string& book = "book") override;

private:
    std::string config;
};
