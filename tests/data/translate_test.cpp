// The texts of data/ and sync/: English without a translator, the program's translation with
// one, and the values put in where the translation places them.
#include "translate.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// A translator as the program's catalog is one: a text it knows gives its translation, any
// other the text itself; the translations stay readable for good.
const char* German(const char* text) {
    static const std::map<std::string, std::string> known = {
        {"%count% contact added", "%count% Kontakt hinzugefügt"},
        {"%count% contacts added", "%count% Kontakte hinzugefügt"},
        {"cannot read %file%: %why%", "%file% kann nicht gelesen werden: %why%"},
        {"it is a folder", "es ist ein Ordner"},
    };
    auto found = known.find(text);
    return found == known.end() ? text : found->second.c_str();
}

struct Installed {
    explicit Installed(Translator t) { SetTranslator(t); }
    ~Installed() { SetTranslator(nullptr); }
};

} // namespace

TEST(Translate, EnglishWithoutATranslatorAndTheTranslationWithOne) {
    EXPECT_STREQ(Translate("it is a folder"), "it is a folder");
    EXPECT_EQ(TranslateCount(1, "%count% contact added", "%count% contacts added"),
              "1 contact added");
    Installed german(German);
    EXPECT_STREQ(Translate("it is a folder"), "es ist ein Ordner");
    EXPECT_STREQ(Translate("a text it does not know"), "a text it does not know");
    struct Case {
        long long n;
        const char* expected;
    } counts[] = {{0, "0 Kontakte hinzugefügt"},
                  {1, "1 Kontakt hinzugefügt"},
                  {2, "2 Kontakte hinzugefügt"},
                  {1000000, "1000000 Kontakte hinzugefügt"}};
    for (const Case& c : counts)
        EXPECT_EQ(TranslateCount(c.n, "%count% contact added", "%count% contacts added"),
                  c.expected);
}

TEST(Translate, ValuesGoWhereTheTranslationPutsThemAndAreNeverReadAsPlaceholders) {
    Installed german(German);
    EXPECT_EQ(TranslateFormat("cannot read %file%: %why%",
                              {{"file", "a.vcf"}, {"why", Translate("it is a folder")}}),
              "a.vcf kann nicht gelesen werden: es ist ein Ordner");
    // A file named like a placeholder stays as it is; a placeholder without a value too.
    EXPECT_EQ(TranslateFormat("cannot read %file%: %why%", {{"file", "%why%"}, {"why", "x"}}),
              "%why% kann nicht gelesen werden: x");
    EXPECT_EQ(TranslateFormat("cannot read %file%: %why%", {{"file", "b"}}),
              "b kann nicht gelesen werden: %why%");
    EXPECT_EQ(TranslateCount(3, "%count% of %total%", "%count% of %total%", {{"total", "9"}}),
              "3 of 9");
}
