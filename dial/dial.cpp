#include "dial.h"

#include <Catalog.h>
#include <OS.h>
#include <SerialPort.h>
#include <chrono>
#include <memory>
#include <sys/stat.h>

#include "alerts.h"

namespace {

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Every digit of the number, in order; everything else is left out.
std::string dialDigits(const std::string& tel) {
    std::string digits;
    digits.reserve(tel.size());
    for (char c : tel)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

// The first run of characters that are not white space; empty when there is none.
std::string firstWord(const std::string& tel) {
    size_t begin = 0;
    while (begin < tel.size() && isWhiteSpace(tel[begin]))
        begin++;
    size_t end = begin;
    while (end < tel.size() && !isWhiteSpace(tel[end]))
        end++;
    return tel.substr(begin, end - begin);
}

void configure(BSerialPort& port) {
    port.SetDataBits(B_DATA_BITS_8);
    port.SetStopBits(B_STOP_BITS_1);
    port.SetParityMode(B_NO_PARITY);
    port.SetDataRate(B_19200_BPS);
    port.SetFlowControl(B_HARDWARE_CONTROL);
}

// Writes the whole command or reports why not.
bool send(BSerialPort& port, const std::string& command) {
    return port.Write(command.data(), command.size()) == static_cast<ssize_t>(command.size());
}

void tell(const DialArgs& args, const std::string& text) {
    if (args.tell)
        args.tell(text);
    else
        ShowInfoAlert(text.c_str());
}

void tellFailure(const std::string& what, const DialArgs& args, const std::string& reason) {
    std::string where = args.port.empty() ? "" : " on " + args.port;
    tell(args, what + where + ":\n" + reason);
}

// How long the modem has to answer "AT" before the call is given up: long enough for any modem
// that is there, short enough that a port without one is told at once.
constexpr int kProbeWaitMs = 2000;
// What of the modem's answer is looked at: the echo of "AT" and a result line fit many times.
constexpr size_t kProbeAnswerLimit = 256;

enum class ProbeAnswer { kOk, kRefused, kNone };

// The result a line of the modem's answer gives; kNone for the echo or anything else. Verbose
// results ("OK", "ERROR") and numeric ones ("0", "4") are both understood.
ProbeAnswer resultOf(const std::string& line) {
    if (line == "OK" || line == "0") return ProbeAnswer::kOk;
    if (line == "ERROR" || line == "4") return ProbeAnswer::kRefused;
    return ProbeAnswer::kNone;
}

// Sends "AT" and waits, at most kProbeWaitMs, for the line that answers it. The wait ends at
// the first result line; nothing the modem says after it is read.
ProbeAnswer probe(BSerialPort& port) {
    if (!send(port, "AT\r")) return ProbeAnswer::kNone;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kProbeWaitMs);
    std::string line;
    size_t heard = 0;
    while (heard < kProbeAnswerLimit) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        char c;
        ssize_t got = port.Read(&c, 1, static_cast<int>(left.count()));
        if (got <= 0) break;
        heard++;
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        ProbeAnswer answer = resultOf(line);
        if (answer != ProbeAnswer::kNone) return answer;
        line.clear();
    }
    return ProbeAnswer::kNone;
}

// The port is busy mostly because an earlier call still waits for its "Ok".
const char* const kBusy = B_TRANSLATE_MARK("The modem is busy with another call");

// What the dial alert says when there is no port to dial on.
const char* const kNoPort = B_TRANSLATE_MARK(
    "The number could not be dialled:\nNo port is chosen: this computer lists no serial port.");

} // namespace

std::string FirstSerialPort() {
    char name[256] = "";
    if (BSerialPort::CountDevices() == 0 ||
        BSerialPort::GetDeviceName(0, name, sizeof name) != B_OK)
        return "";
    return name;
}

std::string PortToDial(const std::string& chosen) {
    if (chosen.find('/') != std::string::npos) {
        struct stat info;
        if (stat(chosen.c_str(), &info) == 0) return chosen;
    } else if (!chosen.empty()) {
        char name[256];
        for (int32 i = 0; i < BSerialPort::CountDevices(); i++)
            if (BSerialPort::GetDeviceName(i, name, sizeof name) == B_OK && chosen == name)
                return chosen;
    }
    return FirstSerialPort();
}

std::string ComposingText(const std::string& tel, const std::string& contact, bool outside) {
    std::string number = outside ? dialDigits(tel) : firstWord(tel);
    if (contact.empty())
        return BTranslateFormat("Composing %number%\nTake the Phone and press Ok",
                                {{"number", number}});
    return BTranslateFormat("Composing %number% (%name%)\nTake the Phone and press Ok",
                            {{"number", number}, {"name", contact}});
}

std::string WhyNotDialable(const std::string& tel) {
    size_t digits = dialDigits(tel).size();
    if (digits <= kMaxDialDigits) return "";
    return BTranslateFormat(
        "The number could not be dialled:\nIt has %count% digits; at most %most% can be dialled.",
        {{"count", std::to_string(digits)}, {"most", std::to_string(kMaxDialDigits)}});
}

int32 Dial(void* record) {
    std::unique_ptr<DialArgs> args(static_cast<DialArgs*>(record));
    std::string refusal = WhyNotDialable(args->tel);
    if (!refusal.empty()) {
        tell(*args, refusal);
        return B_ERROR;
    }
    std::string dialCommand = "ATDT" + dialDigits(args->tel) + "\r";
    if (args->port.empty()) {
        tell(*args, B_TRANSLATE_NOCOLLECT(kNoPort));
        return B_ERROR;
    }
    BSerialPort port;
    configure(port);
    status_t opened = port.Open(args->port.c_str());
    if (opened != B_OK) {
        tellFailure(B_TRANSLATE("The number could not be dialled"), *args,
                    opened == B_BUSY ? B_TRANSLATE_NOCOLLECT(kBusy) : port.ErrorText());
        return B_ERROR;
    }
    // Nothing waits once the modem dials; only a call that cannot happen is stopped here.
    switch (probe(port)) {
    case ProbeAnswer::kNone:
        tell(*args, BTranslateFormat("No modem answers on %port%.", {{"port", args->port}}));
        return B_ERROR;
    case ProbeAnswer::kRefused:
        tell(*args,
             BTranslateFormat("The modem on %port% refused the call.", {{"port", args->port}}));
        return B_ERROR;
    case ProbeAnswer::kOk:
        break;
    }
    // A dial command cut short gets no hang-up after it: the modem would read the two as one.
    if (!send(port, dialCommand)) {
        tellFailure(B_TRANSLATE("The number could not be dialled"), *args, port.ErrorText());
        return B_ERROR;
    }
    tell(*args, ComposingText(args->tel, args->contact, args->outside));
    bool hungUp = send(port, "ATH0\r");
    if (!hungUp)
        tellFailure(B_TRANSLATE("The modem could not be hung up"), *args, port.ErrorText());
    port.Close();
    return hungUp ? B_OK : B_ERROR;
}

thread_id StartDial(const char* tel, const char* port, const char* contact, bool outside) {
    auto* args =
        new DialArgs{tel ? tel : "", port ? port : "", contact ? contact : "", outside, {}};
    thread_id thread = spawn_thread(Dial, "", 0, args);
    if (thread < 0) {
        delete args;
        return thread;
    }
    resume_thread(thread);
    return thread;
}
