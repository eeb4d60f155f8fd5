// The phone book on paper: its contacts in order with their numbers and HOME or WORK, a letter
// heading where the first letter of the names changes, each note's lines under its contact when
// asked, and a footer with the book's name and the page number; two columns where the page is
// wide enough (A4 and Letter are). Drawn on any thread, from a copy of the contacts.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class BPrintJob;
class PrintedContacts;

struct PhoneListOptions {
    std::string title; // the footer's: the book's name
    bool notes = false;
};

// Draws the contacts on the job's pages, which BeginJob has opened; progress is told the number
// of contacts drawn now and then. False when cancel was set on the way (the pages are then
// unfinished, for the job to cancel).
bool DrawPhoneList(BPrintJob& job, const PrintedContacts& contacts, const PhoneListOptions& options,
                   const std::atomic<bool>& cancel, const std::function<void(size_t)>& progress);

// The heading a name goes under: its first letter in capitals, "#" for a digit or sign.
std::string HeadingOf(std::string_view name);
