// Texts for a person from the folders that see no platform/locale (data/, sync/): written in
// English and marked where they are written, as Catalog.h's texts are, and collected with them
// by tools/l10n. They are translated through the function the program installs at start
// (SetTranslator in app/main.cpp, with the platform's BTranslate), so that these folders stay
// plain C++; with none installed (tests, tools) every text stays English.
//
//   TRANSLATE("it is a folder")                     the text, translated where it stands
//   TRANSLATE_MARK("Sending changes")               only marked; TRANSLATE_NOCOLLECT(variable)
//                                                   translates it where it is shown
//   TranslateFormat("cannot read %file%", {{"file", path}})   a text that holds values
//   TranslateCount(n, "%count% contact added", "%count% contacts added")   one of two texts by
//                                                   a count, which fills %count%
//   NOT_TRANSLATED("tel:")                          a literal that is no text (a protocol's or a
//                                                   file format's word) and stays as it is
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

using TextValues = std::initializer_list<std::pair<const char*, std::string>>;

// The program's translation of a text; its result stays readable for good.
using Translator = const char* (*)(const char* text);
void SetTranslator(Translator translator);

const char* Translate(const char* text);
// The translation of text with every "%name%" of each value replaced by its bytes.
std::string TranslateFormat(const char* text, TextValues values);
// The translation of one (n is 1) or many, with "%count%" as n and the values put in.
std::string TranslateCount(long long n, const char* one, const char* many, TextValues values = {});

#define TRANSLATE(text) Translate(text)
#define TRANSLATE_MARK(text) (text)
#define TRANSLATE_NOCOLLECT(text) Translate(text)
#define NOT_TRANSLATED(text) (text)
