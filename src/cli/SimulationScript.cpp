/*
 * Turns a simulation script into a list of ScriptCommand records and reads probe values back out
 * of a SimulationImage. ParseSimulationScript passes each text line to Tokenize, which yields
 * words separated by blanks and marks quoted text with a leading quote. ParseLine then checks the
 * verb and its arguments, using ParseProbe for operand names and the number, seconds, clock and
 * LCD readers for the rest. Parsing stops at the first bad line, so a script only runs once every
 * line reads. ProbeNumber and ProbeText later read parsed probes from an image, and TraceProbes
 * gives the fixed list of contacts a trace watches.
 */
#include "cli/SimulationScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "lang/CodePage1254.h"
#include "model/Calendar.h"
#include "model/Operands.h"
#include "sim/LcdComposer.h"
#include "sim/PanelActions.h"
#include "sim/SimulatedClock.h"
#include "sim/SimulationEngine.h"

namespace kt7::cli {

namespace {

// Characters per LCD line. ParseLcdText rejects a longer line and pads a shorter one to this
// width.
constexpr int kLcdLine = 16;
// Equals 1,099,511,627,776. Tick, wait and rclick counts above it are refused.
constexpr int64_t kMaxTicks = int64_t{1} << 40;  // far beyond any useful run, safe from overflow

// Compares byte by byte through std::tolower, so only single-byte letters fold. Strings of
// different length never match.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Accepts an optional sign and base-10 digits that fill the whole text. Trailing characters, or a
// value outside int64, make it fail.
bool ParseInteger(std::string_view text, int64_t& value) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars rejects a leading '+', so it is stepped over. "+5" reads as 5, and a lone
    // "+" leaves nothing and fails.
    if (*begin == '+') ++begin;
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// Unsigned form: one to six digits and nothing else, so the value is at most 999,999 and fits in
// int. Signs and blanks are refused before ParseInteger runs.
bool ParseDigits(std::string_view text, int& value) {
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    int64_t v = 0;
    if (!ParseInteger(text, v)) return false;
    value = static_cast<int>(v);
    return true;
}

// Splits on blanks; a double-quoted text is one word (without its quotes, marked by a leading '"').
// A '#' outside quotes ends the line.
bool Tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                error = "missing closing quote";
                return false;
            }
            // The kept opening quote marks the word as quoted text, so later checks can tell a
            // quoted "5" from a bare 5. Blanks and '#' between the quotes are kept, and an empty
            // "" yields a lone quote.
            words.push_back("\"" + line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            // An unquoted word ends at a blank or '#', so "on DIn1#note" gives DIn1 and the rest
            // is a comment. A '"' inside such a word stays part of it.
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' &&
                   line[end] != '#')
                ++end;
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

// Splits "DInFlt12" into "DInFlt" and 12.
bool SplitName(std::string_view name, std::string_view& prefix, int& number) {
    // Walks back over trailing digits. It fails when there are none ("lcd") or the whole name is
    // digits ("12"). Example: "Tmr007" gives "Tmr" and 7.
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    if (digits == 0 || digits == name.size()) return false;
    prefix = name.substr(0, digits);
    return ParseDigits(name.substr(digits), number);
}

// The resolution order matters: lcd first, then dotted properties, then whole-name matches for
// system flags and machine inputs, and only then a prefix plus number. The probe is reset first,
// so kind stays Contact for system flags and contact operands.
bool ParseProbe(const std::string& word, Probe& probe, std::string& error) {
    probe = Probe{};
    probe.name = word;
    if (EqualsIgnoringCase(word, "lcd")) {
        probe.kind = Probe::Kind::Lcd;
        return true;
    }
    // Only .state on SmA/SmB and .count on Tmr n or Cnt n are known. Any other dotted word fails
    // here and never reaches the name searches below.
    const size_t dot = word.find('.');
    if (dot != std::string::npos) {
        const std::string_view base(word.data(), dot), property(word.data() + dot + 1, word.size() - dot - 1);
        if (EqualsIgnoringCase(property, "state") &&
            (EqualsIgnoringCase(base, "SmA") || EqualsIgnoringCase(base, "SmB"))) {
            probe.kind = Probe::Kind::MachineState;
            // Here base is exactly three characters, so its third letter picks the machine:
            // "smb.state" gives kSmMachineB. For MachineState, number holds the machine index, not
            // a 1-based number.
            probe.number =
                std::tolower(static_cast<unsigned char>(base[2])) == 'a' ? kSmMachineA : kSmMachineB;
            return true;
        }
        std::string_view prefix;
        int number = 0;
        if (EqualsIgnoringCase(property, "count") && SplitName(base, prefix, number)) {
            const bool timer = EqualsIgnoringCase(prefix, "Tmr"), counter = EqualsIgnoringCase(prefix, "Cnt");
            if (timer || counter) {
                if (number < 1 || number > (timer ? kTimerCount : kCounterCount)) {
                    error = "no such element: " + std::string(base);
                    return false;
                }
                probe.kind = timer ? Probe::Kind::TimerCount : Probe::Kind::CounterCount;
                probe.number = number;
                return true;
            }
        }
        error = "unknown operand " + word;
        return false;
    }
    // Matches every system flag name whole before any digit splitting, so a flag name ending in
    // digits is not read as a prefix and a number.
    for (int32_t n = 1; n <= kSystemFlagCount; ++n) {
        if (EqualsIgnoringCase(word, SystemFlagName(n))) {
            probe.elementKind = kSys;
            probe.number = n;
            return true;
        }
    }
    // Machine inputs keep elementKind 0 for A and 1 for B and number 1 … kSmInputRowCount.
    // ProbeNumber uses both as indices.
    for (int machine = 0; machine < kSmMachineCount; ++machine) {
        for (int32_t n = 1; n <= kSmInputRowCount; ++n) {
            if (EqualsIgnoringCase(word, StateMachineInputName(machine == 0 ? 'A' : 'B', n))) {
                probe.kind = Probe::Kind::MachineInput;
                probe.elementKind = machine;
                probe.number = n;
                return true;
            }
        }
    }
    std::string_view prefix;
    int number = 0;
    if (!SplitName(word, prefix, number)) {
        error = "unknown operand " + word;
        return false;
    }
    // Range check shared by the prefix forms. The number is stored before the check, but a false
    // result fails the whole probe.
    auto check = [&](int count) {
        if (number >= 1 && number <= count) return true;
        error = "no such element: " + word;
        return false;
    };
    if (EqualsIgnoringCase(prefix, "Scr")) {
        probe.kind = Probe::Kind::ScreenShown;
        probe.number = number;
        // The accepted screens are 1 … kRunTimeScreenCount - 1. ProbeNumber indexes screens by
        // this number directly, without subtracting one.
        return check(kRunTimeScreenCount - 1);
    }
    if (EqualsIgnoringCase(prefix, "TmrTick")) {
        probe.kind = Probe::Kind::TimerTick;
        probe.number = number;
        return check(kTimerTickCount);
    }
    // Kinds with a count of zero are skipped, so they can never be named. The first kind whose
    // short name matches the prefix decides.
    for (const KindInfo& info : ContactKinds()) {
        if (info.count == 0 || !EqualsIgnoringCase(prefix, info.shortName)) continue;
        probe.elementKind = info.kind;
        probe.number = number;
        return check(info.count);
    }
    error = "unknown operand " + word;
    return false;
}

// Examples: "2.5" gives 25 ticks, ".5" gives 5, "3" gives 30 and "1.50" gives 15. "3.", "1.55",
// "-1" and "" all fail.
bool ParseSeconds(std::string_view text, int64_t& ticks) {
    // Decimal seconds with at most one digit after the point: ticks are tenths of a second.
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // A lone "." leaves both parts empty and is refused.
    if (whole.empty() && fraction.empty()) return false;
    int64_t seconds = 0;
    if (!whole.empty()) {
        for (char c : whole)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        // At most 11 whole digits keep seconds * 10 far below int64 overflow.
        if (whole.size() > 11 || !ParseInteger(whole, seconds)) return false;
    }
    int64_t tenths = 0;
    if (point != std::string_view::npos) {
        // A point needs at least one digit after it.
        if (fraction.empty()) return false;
        for (size_t i = 0; i < fraction.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(fraction[i]))) return false;
            if (i == 0)
                tenths = fraction[i] - '0';
            else if (fraction[i] != '0')
                return false;  // finer than one tick
        }
    }
    ticks = seconds * 10 + tenths;
    return true;
}

// Reads the date through ReadIsoDate and reads "H:MM" or "HH:MM" by hand. It then checks the year
// range, the calendar day, and the hour and minute, in that order, and reports the first failure.
// Example: time "7:05" sets minuteOfDay to 7 * 60 + 5 = 425.
bool ParseClock(const std::string& date, const std::string& time, ScriptCommand& command,
                std::string& error) {
    CalendarDate day;
    int hour = 0, minute = 0;
    const bool dateOk = ReadIsoDate(date, day);
    const size_t colon = time.find(':');
    // A colon at index 1 or 2 allows one or two hour digits, and exactly two characters must
    // follow it. ParseDigits refuses signs, so "7:5" and "07:-1" fail.
    const bool timeOk = colon != std::string::npos && colon >= 1 && colon <= 2 && time.size() - colon == 3 &&
                        ParseDigits(time.substr(0, colon), hour) &&
                        ParseDigits(time.substr(colon + 1), minute);
    if (!dateOk || !timeOk) {
        error = "clock wants YYYY-MM-DD HH:MM";
        return false;
    }
    if (day.year < kClockFirstYear || day.year > kClockLastYear) {
        error = "clock year must be 2009 ... 2099";
        return false;
    }
    if (!IsCalendarDay(day)) {
        error = "no such date: " + date;
        return false;
    }
    // ParseDigits already excludes negative values, so only the upper bounds are checked.
    if (hour > 23 || minute > 59) {
        error = "no such time: " + time;
        return false;
    }
    command.year = day.year;
    command.month = day.month;
    command.day = day.day;
    command.minuteOfDay = hour * 60 + minute;
    return true;
}

// Expected LCD text: "line 1|line 2", each line at most 16 characters, padded with blanks.
bool ParseLcdText(const std::string& written, std::string& expected, std::string& error) {
    // The text is converted to code page 1254 first, so each character is one byte and the
    // 16-character limit counts characters rather than UTF-8 bytes.
    const std::string bytes = Utf8ToCp1254(written);
    const size_t bar = bytes.find('|');
    std::string first = bytes.substr(0, bar);
    // Without a bar, the second line is empty and ends up all blanks. A second bar stays inside
    // line two.
    std::string second = bar == std::string::npos ? std::string() : bytes.substr(bar + 1);
    if (first.size() > kLcdLine || second.size() > kLcdLine) {
        error = "an LCD line has at most 16 characters";
        return false;
    }
    // Example: "Hi|There" becomes "Hi" plus 14 blanks, "|", then "There" plus 11 blanks. This is
    // the form expectedText is compared in.
    first.resize(kLcdLine, ' ');
    second.resize(kLcdLine, ' ');
    expected = first + "|" + second;
    return true;
}

// A bare word can never begin with '"', because Tokenize always treats a quote as the start of
// quoted text.
bool IsQuoted(const std::string& word) {
    return !word.empty() && word[0] == '"';
}

// words is never empty here, since ParseSimulationScript skips empty lines. Each branch sets
// command.kind before checking arguments. Verbs are matched case-sensitively, unlike operand
// names.
bool ParseLine(const std::vector<std::string>& words, ScriptCommand& command, std::string& error) {
    using Kind = ScriptCommand::Kind;
    const std::string& verb = words[0];
    const size_t arguments = words.size() - 1;
    auto wants = [&](size_t low, size_t high) {
        if (arguments >= low && arguments <= high) return true;
        error = verb + ": wrong number of arguments";
        return false;
    };
    // Quoted text is allowed only as the wanted value of expect. Any other quoted argument fails
    // the line before the verb is looked at.
    for (size_t i = 1; i < words.size(); ++i) {
        if (IsQuoted(words[i]) && !(verb == "expect" && i == 2)) {
            error = verb + ": unexpected quoted text";
            return false;
        }
    }
    if (verb == "start") {
        command.kind = Kind::Start;
        return wants(0, 0);
    }
    if (verb == "on" || verb == "off") {
        command.kind = verb == "on" ? Kind::On : Kind::Off;
        if (!wants(1, 1) || !ParseProbe(words[1], command.probe, error)) return false;
        const int32_t kind = command.probe.elementKind;
        // Only panel inputs can be switched: Contact probes of kind DIn, Key or NetIn. System
        // flags and the other probe kinds fail.
        if (command.probe.kind != Probe::Kind::Contact || (kind != kDIn && kind != kKey && kind != kNetIn)) {
            error = verb + ": only DIn, Key and NetIn inputs can be switched";
            return false;
        }
        return true;
    }
    if (verb == "rclick") {
        command.kind = Kind::RightClick;
        if (!wants(1, 2) || !ParseProbe(words[1], command.probe, error)) return false;
        // Only DIn numbers up to kFastCounterCount feed fast counters. Without a press count,
        // count keeps its default of 1.
        if (command.probe.kind != Probe::Kind::Contact || command.probe.elementKind != kDIn ||
            command.probe.number > kFastCounterCount) {
            error = "rclick: only the DIn1 and DIn2 buttons count fast-counter edges";
            return false;
        }
        if (arguments == 2 &&
            (!ParseInteger(words[2], command.count) || command.count < 1 || command.count > kMaxTicks)) {
            error = "rclick: the number of presses must be a positive integer";
            return false;
        }
        return true;
    }
    if (verb == "pswd") {
        command.kind = Kind::Password;
        if (!wants(1, 1)) return false;
        std::string_view prefix;
        int number = 0;
        // Accepts "Pswd3" or a bare "3". For anything else, number is reset to 0, because
        // SplitName may already have written a number from another prefix such as "Key3".
        const bool named = SplitName(words[1], prefix, number) && EqualsIgnoringCase(prefix, "Pswd");
        if (!named && !ParseDigits(words[1], number)) number = 0;
        if (number < 1 || number > kPasswordFlagCount) {
            error = "pswd: the password flag must be 1 ... 4";
            return false;
        }
        command.count = number;
        return true;
    }
    if (verb == "analog") {
        command.kind = Kind::Analog;
        if (!wants(2, 2)) return false;
        // The index becomes analogBar: 0 and 1 are PTC, 2 … 5 are AnIn. That is why bar < 2 picks
        // the PTC limits below.
        static constexpr const char* kBars[] = {"PTC1", "PTC2", "AnIn1", "AnIn2", "AnIn3", "AnIn4"};
        int bar = -1;
        for (int i = 0; i < 6; ++i)
            if (EqualsIgnoringCase(words[1], kBars[i])) bar = i;
        if (bar < 0) {
            error = "analog: the track bar must be PTC1, PTC2 or AnIn1 ... AnIn4";
            return false;
        }
        int64_t value = 0;
        const bool ptc = bar < 2;
        const int low = ptc ? kPtcMinimum : kAnInMinimum, high = ptc ? kPtcMaximum : kAnInMaximum;
        if (!ParseInteger(words[2], value) || value < low || value > high) {
            error = "analog: " + words[1] + " takes " + std::to_string(low) + " ... " + std::to_string(high);
            return false;
        }
        command.analogBar = bar;
        command.value = static_cast<int>(value);
        return true;
    }
    if (verb == "clock") {
        command.kind = Kind::Clock;
        return wants(2, 2) && ParseClock(words[1], words[2], command, error);
    }
    if (verb == "tick") {
        command.kind = Kind::Tick;
        if (!wants(0, 1)) return false;
        // Without an argument, count keeps its default of 1. "tick 0" is accepted.
        if (arguments == 1 &&
            (!ParseInteger(words[1], command.count) || command.count < 0 || command.count > kMaxTicks)) {
            error = "tick: the number of ticks must be a whole number 0 or above";
            return false;
        }
        return true;
    }
    if (verb == "wait") {
        // wait shares the Tick command kind. Its count comes from ParseSeconds in tenths of a
        // second.
        command.kind = Kind::Tick;
        if (!wants(1, 1)) return false;
        if (!ParseSeconds(words[1], command.count) || command.count > kMaxTicks) {
            error = "wait: seconds must be a number 0 or above in steps of 0.1";
            return false;
        }
        return true;
    }
    if (verb == "expect") {
        command.kind = Kind::Expect;
        if (!wants(2, 2) || !ParseProbe(words[1], command.probe, error)) return false;
        const std::string& wanted = words[2];
        if (command.probe.kind == Probe::Kind::Lcd) {
            if (!IsQuoted(wanted)) {
                error = "expect lcd: the text must be in double quotes";
                return false;
            }
            // wanted already starts with its quote marker, so appending one quote gives back the
            // text as it was written.
            command.expectedWritten = wanted + "\"";
            // The marker is dropped before the text is checked and padded.
            return ParseLcdText(wanted.substr(1), command.expectedText, error);
        }
        if (IsQuoted(wanted)) {
            error = "expect: unexpected quoted text";
            return false;
        }
        command.expectedWritten = wanted;
        // Counts and machine states take any integer, negative ones included. Every other probe
        // takes only 0 or 1.
        const bool isCount = command.probe.kind == Probe::Kind::TimerCount ||
                             command.probe.kind == Probe::Kind::CounterCount ||
                             command.probe.kind == Probe::Kind::MachineState;
        if (!ParseInteger(wanted, command.expectedNumber) ||
            (!isCount && command.expectedNumber != 0 && command.expectedNumber != 1)) {
            error =
                "expect " + words[1] + ": wanted value must be " + (isCount ? "a whole number" : "0 or 1");
            return false;
        }
        return true;
    }
    if (verb == "print") {
        command.kind = Kind::Print;
        if (arguments == 0) {
            error = "print: name at least one operand";
            return false;
        }
        // Every operand must read; one bad name fails the whole print line.
        for (size_t i = 1; i < words.size(); ++i) {
            Probe probe;
            if (!ParseProbe(words[i], probe, error)) return false;
            command.probes.push_back(probe);
        }
        return true;
    }
    error = "unknown command '" + verb + "'";
    return false;
}

}  // namespace

// Line numbers count every line from 1, blank and comment lines included, so errors point at the
// script as written. Commands are appended to the given vector, and those read before a failing
// line stay in it.
bool ParseSimulationScript(const std::string& script, std::vector<ScriptCommand>& commands,
                           ScriptError& error) {
    std::istringstream in(script);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        std::vector<std::string> words;
        std::string message;
        if (!Tokenize(text, words, message)) {
            error = {line, message};
            return false;
        }
        // Blank and comment-only lines produce no command.
        if (words.empty()) continue;
        ScriptCommand command;
        command.line = line;
        command.text = text;
        if (!ParseLine(words, command, message)) {
            error = {line, message};
            return false;
        }
        commands.push_back(std::move(command));
    }
    return true;
}

// Turns the 1-based script numbers into indices. Most kinds subtract one, ScreenShown indexes
// screens by its number, MachineState uses the stored machine index, and MachineInput takes the
// machine from elementKind. Lcd reads 0; its text comes from ProbeText.
int64_t ProbeNumber(const SimulationImage& image, const Probe& probe) {
    switch (probe.kind) {
        case Probe::Kind::Contact:
            return ContactValue(image, probe.elementKind, probe.number);
        case Probe::Kind::ScreenShown:
            return image.screens[probe.number].shown;
        case Probe::Kind::MachineInput:
            return image.machines[probe.elementKind].inputs[probe.number - 1].value;
        case Probe::Kind::TimerTick:
            return image.timerTicks[probe.number - 1].value;
        case Probe::Kind::TimerCount:
            return image.timers[probe.number - 1].count;
        case Probe::Kind::CounterCount:
            return image.counters[probe.number - 1].count;
        case Probe::Kind::MachineState:
            return image.machines[probe.number].state;
        case Probe::Kind::Lcd:
            return 0;
    }
    return 0;
}

std::string ProbeText(const SimulationImage& image, const Probe& probe) {
    // The trailing blanks of both LCD lines are kept inside the quotes.
    if (probe.kind == Probe::Kind::Lcd) return "\"" + LcdTextUtf8(image) + "\"";
    return std::to_string(ProbeNumber(image, probe));
}

const std::vector<Probe>& TraceProbes() {
    // Built once, on the first call, and shared afterwards. C++ initialises a function-local
    // static only once.
    static const std::vector<Probe> probes = [] {
        static constexpr int32_t kOrder[] = {kDIn, kDInFlt, kKey,  kKeyFlt, kNetIn,  kDQ,
                                             kAux, kTmr,    kCnt,  kCntCmp, kFstCnt, kAnCmp,
                                             kSmA, kSmB,    kPswd, kCfgFlg, kRTCWA,  kRTCYA};
        std::vector<Probe> list;
        for (int32_t kind : kOrder) {
            const KindInfo* info = ContactKindInfo(kind);
            // A kind without info adds nothing. Every other kind adds numbers 1 … count, named as
            // ContactShortName names them.
            for (int32_t n = 1; info != nullptr && n <= info->count; ++n)
                list.push_back({Probe::Kind::Contact, kind, n, ContactShortName(kind, n)});
            // The first system flag is placed right after the NetIn inputs, giving it a fixed
            // place in the trace order.
            if (kind == kNetIn) list.push_back({Probe::Kind::Contact, kSys, 1, SystemFlagName(1)});
        }
        return list;
    }();
    return probes;
}

}  // namespace kt7::cli
