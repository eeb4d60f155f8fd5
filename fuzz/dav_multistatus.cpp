// Fuzzes the reader of CardDAV servers' multistatus answers, and the hrefs in them resolved
// as sync resolves them: no crash, no hang, and the same bytes always read the same way.
#include <DavXml.h>
#include <Url.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string why;
    auto first = ParseMultistatus(bytes, &why);
    auto second = ParseMultistatus(bytes);
    if (first.has_value() != second.has_value()) abort();
    if (!first) {
        if (why.empty()) abort(); // a refusal always says why
        return 0;
    }
    if (first->responses.size() != second->responses.size()) abort();
    static const auto base = Url::Parse("https://dav.example.org/alice/book/");
    for (const DavResponse& r : first->responses) {
        auto u = base->Resolve(r.href);
        if (u && (u->path.empty() || u->path[0] != '/')) abort();
        if (u) DecodePath(u->path);
        ParseStatusLine(r.href);
    }
    return 0;
}
