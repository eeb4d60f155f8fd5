// The program's texts in the person's language. Every text a person sees is written in English
// in the code and marked where it is written, so that tools/l10n collects it for the
// translators (resources/translations/vindara_LANG.ts, made into the program by lrelease):
//
//   B_TRANSLATE("Save")            the text, translated where it stands
//   B_TRANSLATE_MARK("Save")       only marked, in a table of texts; where such a text is shown
//   B_TRANSLATE_NOCOLLECT(label)   it is translated through the variable holding it
//   B_TRANSLATE_COMMENT("Edit", "button")  a text that needs a translation of its own in one
//                                  place (the skin's narrow buttons); B_TRANSLATE_MARK_COMMENT
//                                  marks one in a table, BTranslate(text, comment) shows it
//   B_NOT_TRANSLATED("Skins")      a literal that looks like a text but is none (a file's or a
//                                  folder's name, a word of a protocol) and stays as it is
//
// A text that holds values names each with a placeholder ("Note for %name%") and the caller puts
// the values in (BTranslateFormat), so that a translation places them where its language needs.
//
// The language comes from the environment as the desktop sets it: each of LANGUAGE's entries
// (a colon-separated list), then LC_ALL, LC_MESSAGES and LANG, the first set of those three
// (de_DE.UTF-8 tries de_DE, then de). A locale of C or POSIX, English, or a language the program
// has no translation for shows the English texts. Any thread may translate.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

// The translation of text (for the use the comment names, when given), or text itself where
// there is none; it stays readable for good.
const char* BTranslate(const char* text, const char* comment = nullptr);
// The translation of text with every "%name%" of each value replaced by its bytes.
std::string BTranslateFormat(const char* text,
                             std::initializer_list<std::pair<const char*, std::string>> values);
// The language whose texts are shown: "de", "fr", or "en" for the texts as written.
const char* BTranslationLanguage();

#define B_TRANSLATE(text) BTranslate(text)
#define B_TRANSLATE_MARK(text) (text)
#define B_TRANSLATE_NOCOLLECT(text) BTranslate(text)
#define B_TRANSLATE_COMMENT(text, comment) BTranslate(text, comment)
#define B_TRANSLATE_MARK_COMMENT(text, comment) (text)
#define B_NOT_TRANSLATED(text) (text)
