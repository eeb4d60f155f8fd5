#include <Catalog.h>

#include <QFile>
#include <QString>
#include <QTranslator>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// The context every text of the program shares in the catalogs.
const char* const kContext = B_NOT_TRANSLATED("Vindara");

// The languages the environment asks for, most wanted first, each as given and then without
// its territory: LANGUAGE "fr:de", LANG "de_CH.UTF-8" give fr, de, de_CH, de.
std::vector<std::string> wantedLanguages() {
    std::vector<std::string> wanted;
    auto add = [&wanted](std::string entry) {
        entry = entry.substr(0, entry.find_first_of(".@"));
        if (entry.empty()) return;
        wanted.push_back(entry);
        size_t territory = entry.find('_');
        if (territory != std::string::npos) wanted.push_back(entry.substr(0, territory));
    };
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string all = list;
        for (size_t start = 0; start <= all.size();) {
            size_t end = all.find(':', start);
            if (end == std::string::npos) end = all.size();
            add(all.substr(start, end - start));
            start = end + 1;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            add(value);
            break;
        }
    }
    return wanted;
}

struct Catalog {
    std::mutex lock;
    QTranslator translator;
    std::string language = "en";
    // Each translation given out, by its English text; its bytes stay put for good.
    std::unordered_map<std::string, std::string> given;

    Catalog() {
        for (const std::string& wanted : wantedLanguages()) {
            if (wanted == "C" || wanted == "POSIX" || wanted == "en" || wanted.rfind("en_", 0) == 0)
                return;
            QString file =
                QStringLiteral(":/i18n/vindara_%1.qm").arg(QString::fromStdString(wanted));
            if (QFile::exists(file) && translator.load(file)) {
                language = wanted;
                return;
            }
        }
    }
};

Catalog& catalog() {
    static Catalog* shared = new Catalog; // texts given out stay readable until the very end
    return *shared;
}

} // namespace

const char* BTranslate(const char* text, const char* comment) {
    if (!text || !*text) return text;
    Catalog& c = catalog();
    std::lock_guard<std::mutex> hold(c.lock);
    if (c.translator.isEmpty()) return text;
    std::string key = comment ? std::string(text) + '\0' + comment : std::string(text);
    auto found = c.given.find(key);
    if (found != c.given.end()) return found->second.c_str();
    QString translated = c.translator.translate(kContext, text, comment);
    if (translated.isEmpty()) return text;
    return c.given.emplace(key, translated.toStdString()).first->second.c_str();
}

std::string BTranslateFormat(const char* text,
                             std::initializer_list<std::pair<const char*, std::string>> values) {
    std::string result = BTranslate(text);
    // One pass from the left, so that a value holding "%...%" is never replaced in its turn.
    std::string out;
    for (size_t at = 0; at < result.size();) {
        bool replaced = false;
        if (result[at] == '%') {
            for (const auto& [name, value] : values) {
                std::string placeholder = std::string("%") + name + "%";
                if (result.compare(at, placeholder.size(), placeholder) == 0) {
                    out += value;
                    at += placeholder.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += result[at++];
    }
    return out;
}

const char* BTranslationLanguage() {
    Catalog& c = catalog();
    std::lock_guard<std::mutex> hold(c.lock);
    return c.language.c_str();
}
