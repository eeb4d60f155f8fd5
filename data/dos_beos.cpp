/*
 * Converts a phone book's line ends in memory on its way to or from a DOS file. Export streams the
 * converted runs straight into the replacing file, while import mends the source before reading
 * and converting it.
 */
#include "dos_beos.h"

#include "cut_rewrite_repair.h"
#include "outside_file.h"
#include "phonebook_file.h"
#include "safe_replace.h"

#include <cstring>

namespace {

// Hands out text with a CR before every LF, in runs, to append(bytes, size).
template <typename Append> void CrLf(std::string_view text, Append&& append) {
    // Copies whole runs between LFs: "a\nb" goes out as "a", CR LF, "b". A CR already before an LF
    // is kept, so CR LF becomes CR CR LF.
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const char* lf = static_cast<const char*>(memchr(p, '\n', size_t(end - p)));
        if (!lf) {
            append(p, size_t(end - p));
            break;
        }
        append(p, size_t(lf - p));
        append("\r\n", 2);
        p = lf + 1;
    }
}

} // namespace

std::string WithCrLf(std::string_view text) {
    std::string out;
    // The extra sixteenth covers lines averaging 16 bytes or more; with shorter ones the string
    // simply grows.
    out.reserve(text.size() + text.size() / 16);
    CrLf(text, [&](const char* bytes, size_t size) { out.append(bytes, size); });
    return out;
}

std::string WithoutCr(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const char* cr = static_cast<const char*>(memchr(p, '\r', size_t(end - p)));
        const char* stop = cr ? cr : end;
        out.append(p, size_t(stop - p));
        p = stop + 1;
    }
    return out;
}

bool WriteDosBook(const Data& store, const char* destination) {
    std::string text = PhoneBookFile::Text(store);
    return ReplacePrivateFile(destination, [&](FileSink& out) {
               CrLf(text, [&](const char* bytes, size_t size) { out.Append(bytes, size); });
           }) == ReplaceResult::Written;
}

bool ReadDosBook(const char* source, std::string& text, std::string* why) {
    RepairCutRewrite(source);
    std::string bytes;
    // Read into a local, so text keeps its old value on failure.
    if (!ReadOutsideFile(source, kPhoneBookLimit, bytes, why)) return false;
    text = WithoutCr(bytes);
    return true;
}
