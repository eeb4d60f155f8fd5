// The phone books opened or saved lately, newest first, kept for the next runs in the user's
// settings folder ($XDG_CONFIG_HOME/vindara/recent-books, a file of its own, so that the
// settings file's readers never meet its lines). At most kMostRecentBooks; paths are bytes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

constexpr size_t kMostRecentBooks = 10;

// The books as the file lists them now, those whose file is gone left out. A copy running
// beside this one may have added some since the last call.
std::vector<std::string> RecentBooks();
// Puts the book first (made absolute), then keeps the file: the books another copy added in
// the meantime stay.
void RememberRecentBook(const std::string& path);
// Takes the book out of the list (it could not be opened).
void ForgetRecentBook(const std::string& path);
// Counts this process's changes of the list, so that a menu knows when to show it anew.
unsigned RecentBooksChanges();

// The file's text for these books, and the books of a file's text (bounded, lines that are
// not whole paths skipped), for the tests of its form.
std::string RecentBooksText(const std::vector<std::string>& books);
std::vector<std::string> RecentBooksOfText(const std::string& text);
