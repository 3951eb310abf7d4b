#include "platform/base/Console.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <memory>
#include <utility>

#include <fmt/format.h>

namespace Platform {
namespace {

int errorCount = 0;

Console::Sink& CurrentSink() {
    static Console::Sink sink = Console::Print;
    return sink;
}

constexpr std::string_view Closing = "</color>", Opening = "<color=";

// In one pass, so that a line full of tags costs no more than a plain one. An opening tag that never closes stays.
std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t open; (open = text.find('<')) != text.npos;) {
        plain.append(text.substr(0, open));
        text.remove_prefix(open);
        size_t tag = text.starts_with(Closing) ? Closing.size() : 0;
        if (text.starts_with(Opening))
            tag = text.find('>') + 1; // 0 when it never closes
        if (tag == 0) {               // a "<" of the text itself
            plain += '<';
            tag = 1;
        }
        text.remove_prefix(tag);
    }
    return plain.append(text);
}

// Whether the end of a cut line is a tag that lost its end.
bool IsCutTag(std::string_view tail) {
    return tail.starts_with(Opening) || Opening.starts_with(tail) || Closing.starts_with(tail);
}

// Some messages quote a whole document, which would push everything else off the terminal. The line is cut before
// anything else is done with it, between two characters and outside a tag.
std::string Printable(std::string_view message) {
    constexpr size_t LongestMessage = 2000;
    if (message.size() <= LongestMessage)
        return WithoutMarkup(message);
    size_t end = LongestMessage;
    while (end > 0 && (message[end] & 0xC0) == 0x80) // not inside a character
        --end;
    std::string_view kept = message.substr(0, end);
    if (const size_t open = kept.rfind('<');
        open != kept.npos && kept.find('>', open) == kept.npos && IsCutTag(kept.substr(open)))
        kept = kept.substr(0, open);
    return fmt::format("{}... ({} more bytes)", WithoutMarkup(kept), message.size() - kept.size());
}

// How often the line has come while it stayed among the latest few different ones.
int CountRepeats(std::string_view line) {
    constexpr size_t Remembered = 16;
    static std::deque<std::pair<std::string, int>> recent;
    for (auto& [text, count] : recent)
        if (text == line)
            return ++count;
    if (recent.size() == Remembered)
        recent.pop_front();
    return recent.emplace_back(line, 1).second;
}

} // namespace

void Console::Write(LogLevel level, std::string_view message) {
    errorCount += level == LogLevel::Error;
    CurrentSink()(level, Printable(message));
}

int Console::ErrorCount() {
    return errorCount;
}

Console::Sink Console::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Console::Print(LogLevel level, std::string_view line) {
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    constexpr int ShownInFull = 3;
    const int count = CountRepeats(line);
    const bool isPowerOfTwo = (count & (count - 1)) == 0;
    if (count > ShownInFull && !isPowerOfTwo)
        return;
    const std::string repeats = count > ShownInFull ? fmt::format(" ({} times)", count) : "";
    const std::string text = fmt::format("{}{}{}\n", Prefixes[static_cast<int>(level)], line, repeats);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void Console::LogCurrentException(std::string_view source) {
    try {
        throw;
    } catch (const std::exception& error) {
        LogError(fmt::format("Exception in {}: {}", source, error.what()));
    } catch (...) {
        LogError(fmt::format("Exception in {}", source));
    }
}

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

} // namespace Platform
