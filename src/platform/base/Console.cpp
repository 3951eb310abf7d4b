#include "platform/base/Console.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "platform/base/Text.h"

namespace Platform {
namespace {

int errorCount = 0;

Console::Sink& CurrentSink() {
    static Console::Sink sink = Console::Print;
    return sink;
}

std::string WithoutMarkup(std::string_view message) {
    std::string text = ReplaceAll(message, "</color>", "");
    for (size_t open; (open = text.find("<color=")) != text.npos;) {
        const size_t close = text.find('>', open);
        if (close == text.npos)
            break;
        text.erase(open, close - open + 1);
    }
    return text;
}

// Some messages quote a whole document, which would push everything else off the terminal.
std::string Abridged(std::string text) {
    constexpr size_t LongestMessage = 2000;
    if (text.size() <= LongestMessage)
        return text;
    size_t end = LongestMessage;
    while (end > 0 && (text[end] & 0xC0) == 0x80) // not inside a character
        --end;
    return fmt::format("{}... ({} more bytes)", text.substr(0, end), text.size() - end);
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
    CurrentSink()(level, Abridged(WithoutMarkup(message)));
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
