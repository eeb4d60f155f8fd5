// The HTTP requests that sync makes, as plain values, and the one operation that sends them.
// The sync logic is written against HttpClient only, so it runs against a real server or a
// table of answers alike. Implementations send what they are given: no redirects followed, no
// retries, no logging of requests (they carry the password).
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct HttpRequest {
    std::string method; // GET, PUT, DELETE, PROPFIND, REPORT, MKCOL
    std::string url;    // absolute http or https URL
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The most bytes of answer body taken; a server that sends more fails the request.
    size_t limit = kSmallAnswer;

    static constexpr size_t kSmallAnswer = 1u << 20; // discovery, a PUT's or DELETE's answer
};

enum class HttpFailure {
    None,        // an answer came: see status
    Unreachable, // no connection: refused, unknown host, network down
    Timeout,     // connected, but no complete answer in time
    Untrusted,   // TLS: the certificate is not trusted (see certificate)
    Tls,         // TLS failed in another way
    NotSent,     // not sent: it would have taken the password somewhere else (see failureText)
    TooLarge,    // the answer's body was larger than the request's limit; none of it is kept
    Other,
};

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    std::string failureText; // the transport's words, for the message to the user
    // Untrusted: SHA-256 of the server's certificate, as colon-separated hex, and who it names.
    std::string certificate, certificateSubject;
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers; // names in lower case
    std::string body;

    std::string Header(const std::string& lowerName) const;
    bool Ok() const { return failure == HttpFailure::None && status >= 200 && status < 300; }
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Sends one request and waits for its answer; never throws.
    virtual HttpResponse Send(const HttpRequest& request) = 0;
};
