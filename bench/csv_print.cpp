// Spreadsheets and paper at 100,000 contacts: importing a Google Contacts CSV file beside
// importing the same contacts as vCards, exporting the book as CSV, and drawing the phone list
// into a PDF file.
#include "BenchMain.h"
#include "PhoneListPages.h"
#include "PrintedContacts.h"
#include "csv_book.h"
#include "data.h"
#include "vcard_book.h"

#include <PrintJob.h>

#include <benchmark/benchmark.h>
#include <random>
#include <string>

namespace {

constexpr int kContacts = 100000;

struct Person_ {
    std::string first, last, mobile, email, work, note;
};

// The same 100,000 people as the vCard import benchmark writes them: a mobile number and an
// e-mail address each, every fifth with a work number and a note.
const std::vector<Person_>& People() {
    static std::vector<Person_> people = [] {
        static const char* first[] = {"Anna", "Bob",  "Carl", "Dora", "Emil", "Frida",
                                      "Gus",  "Hana", "Ivo",  "Jana", "Karl", "Lena",
                                      "Milo", "Nina", "Otto", "Petra"};
        static const char* last[] = {"Andersson", "Berg",    "Carlsson", "Dahl",
                                     "Ek",        "Falk",    "Gran",     "Holm",
                                     "Isaksson",  "Jonsson", "Karlsson", "Lind"};
        std::mt19937 rng(2026);
        std::vector<Person_> out;
        for (int i = 0; i < kContacts; i++) {
            Person_ p;
            p.first = first[rng() % 16];
            p.last = std::string(last[rng() % 12]) + std::to_string(i);
            p.mobile = "+46 7" + std::to_string(10000000 + rng() % 90000000);
            p.email = p.first + "." + p.last + "@example.org";
            if (i % 5 == 0) {
                p.work = "+46 8 " + std::to_string(100000 + rng() % 900000);
                p.note = "Met at the fair, call after six";
            }
            out.push_back(p);
        }
        return out;
    }();
    return people;
}

const std::string& GoogleCsv() {
    static std::string text = [] {
        std::string t = "Name,Given Name,Family Name,Notes,E-mail 1 - Type,E-mail 1 - Value,"
                        "Phone 1 - Type,Phone 1 - Value,Phone 2 - Type,Phone 2 - Value\r\n";
        for (const Person_& p : People())
            t += p.first + " " + p.last + "," + p.first + "," + p.last + ",\"" + p.note +
                 "\",* Other," + p.email + ",Mobile," + p.mobile + "," +
                 (p.work.empty() ? "," : "Work," + p.work) + "\r\n";
        return t;
    }();
    return text;
}

const std::string& Cards() {
    static std::string text = [] {
        std::string t;
        for (const Person_& p : People()) {
            t += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + p.first + " " + p.last + "\r\nN:" + p.last +
                 ";" + p.first + ";;;\r\nTEL;TYPE=cell:" + p.mobile + "\r\nEMAIL:" + p.email + "\r\n";
            if (!p.work.empty())
                t += "TEL;TYPE=work,voice:" + p.work + "\r\nNOTE:Met at the fair\\, call after six\r\n";
            t += "END:VCARD\r\n";
        }
        return t;
    }();
    return text;
}

void BM_CsvImport(benchmark::State& state) {
    const std::string& text = GoogleCsv();
    int added = 0;
    for (auto _ : state) {
        Data book;
        added = ImportCsv(book, text).added;
        state.PauseTiming();
        book.Free();
        state.ResumeTiming();
    }
    state.counters["contacts"] = added;
    state.counters["MB"] = double(text.size()) / 1e6;
}
BENCHMARK(BM_CsvImport)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same contacts from vCards, for the comparison.
void BM_CsvImport_BesideVCards(benchmark::State& state) {
    const std::string& text = Cards();
    int added = 0;
    for (auto _ : state) {
        Data book;
        added = ImportVCards(book, text).added;
        state.PauseTiming();
        book.Free();
        state.ResumeTiming();
    }
    state.counters["contacts"] = added;
    state.counters["MB"] = double(text.size()) / 1e6;
}
BENCHMARK(BM_CsvImport_BesideVCards)->Unit(benchmark::kMillisecond)->UseRealTime();

Data& Book() {
    static Data book;
    if (book.count == 0) ImportCsv(book, GoogleCsv());
    return book;
}

void BM_CsvExport(benchmark::State& state) {
    Data& book = Book();
    size_t bytes = 0;
    for (auto _ : state)
        bytes = BookAsCsv(book, {}).size();
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond)->UseRealTime();

// The phone list of 100,000 contacts drawn into a PDF file in memory (notes left out, as by
// default), from the copy of the contacts the print thread gets.
void BM_PhoneListPdf(benchmark::State& state) {
    EnsureQtApplication();
    Data& book = Book();
    PrintedContacts contacts;
    for (int32_t i = 0; i < book.count; i++)
        contacts.Add(*book.people[i]);
    std::atomic<bool> cancel{false};
    size_t bytes = 0;
    for (auto _ : state) {
        BPrintJob job("Phone book");
        job.SetPdfOutput();
        job.BeginJob();
        DrawPhoneList(job, contacts, {"bench.pbk", false}, cancel, [](size_t) {});
        job.CommitJob();
        bytes = job.PdfBytes().size();
    }
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_PhoneListPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
