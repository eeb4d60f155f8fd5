#include "dos_beos.h"

#include "cut_rewrite_repair.h"
#include "outside_file.h"
#include "safe_replace.h"

#include <cstring>
#include <string>

namespace {

// Writes text with every CR left out.
void WithoutCr(FileSink& out, const std::string& text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const char* cr = static_cast<const char*>(memchr(p, '\r', end - p));
        const char* stop = cr ? cr : end;
        out.Append(p, stop - p);
        p = stop + 1;
    }
}

// Writes text with a CR before every LF.
void WithCrLf(FileSink& out, const std::string& text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const char* lf = static_cast<const char*>(memchr(p, '\n', end - p));
        if (!lf) {
            out.Append(p, end - p);
            break;
        }
        out.Append(p, lf - p);
        out.Append("\r\n", 2);
        p = lf + 1;
    }
}

bool Convert(const char* source, const char* destination,
             void (*convert)(FileSink&, const std::string&), std::string* why = nullptr) {
    std::string text;
    if (!ReadOutsideFile(source, kPhoneBookLimit, text, why)) return false;
    if (why) why->clear();
    return ReplaceFile(destination, [&](FileSink& out) { convert(out, text); }) ==
           ReplaceResult::Written;
}

} // namespace

// An export killed while it rewrote the file in place left it cut short: mended first, so
// that the import reads the whole file as it was before that export.
bool imports(const char* source, const char* destination, std::string* why) {
    RepairCutRewrite(source);
    return Convert(source, destination, WithoutCr, why);
}

bool exports(const char* source, const char* destination, std::string* why) {
    return Convert(source, destination, WithCrLf, why);
}
