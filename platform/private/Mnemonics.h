// Private to the platform: the keyboard mnemonics of a menu bar's menus and of a menu's items,
// chosen from the labels themselves, so that every label keeps its text (a translated one too)
// and still gets an Alt key. Not for shortcuts with Ctrl, which the program chooses.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

namespace mnemonics {

// The labels as Qt shows them: each '&' of the text doubled, and one '&' before the character
// that opens the entry. Each label takes, in this order of preference, the first letter of a
// word, any letter or digit, or any other visible character, that no earlier label of the same
// list took (ignoring case); a label with nothing left keeps no mnemonic.
inline QStringList Marked(const std::vector<QString>& labels) {
    QStringList marked;
    QString taken;
    auto isFree = [&](QChar c) { return !c.isSpace() && !taken.contains(c.toLower()); };
    for (const QString& label : labels) {
        int chosen = -1;
        for (int i = 0; i < label.size() && chosen < 0; i++)
            if (label[i].isLetter() && (i == 0 || !label[i - 1].isLetterOrNumber()) &&
                isFree(label[i]))
                chosen = i;
        for (int i = 0; i < label.size() && chosen < 0; i++)
            if (label[i].isLetterOrNumber() && isFree(label[i])) chosen = i;
        for (int i = 0; i < label.size() && chosen < 0; i++)
            if (label[i].isPrint() && label[i] != '&' && isFree(label[i])) chosen = i;
        QString text;
        for (int i = 0; i < label.size(); i++) {
            if (i == chosen) text += '&';
            text += label[i];
            if (label[i] == '&') text += '&';
        }
        if (chosen >= 0) taken += label[chosen].toLower();
        marked << text;
    }
    return marked;
}

} // namespace mnemonics
