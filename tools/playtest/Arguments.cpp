/*
 * Takes a line of script apart from left to right. The unread remainder is the only state: a
 * reader cuts its piece off the front and leaves the rest to the next. Word and Text first go
 * through AtEnd, which also trims the blanks, so they start on a real character. Input that does
 * not fit ends in a SyntaxError.
 */
#include "playtest/Arguments.h"

#include <utility>

#include <fmt/format.h>

#include "platform/base/Text.h"

namespace Playtest {
using namespace Platform;

namespace {

Json ParseJson(std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError& error) {
        throw SyntaxError(fmt::format("cannot read {}: {}", text, error.what()));
    }
}

} // namespace

bool Arguments::AtEnd() {
    _rest = Trim(_rest);
    return _rest.empty();
}

void Arguments::ExpectEnd() {
    if (!AtEnd())
        throw SyntaxError(fmt::format("unexpected '{}'", _rest));
}

bool Arguments::NextIsText() {
    return !AtEnd() && _rest.front() == '"';
}

std::string Arguments::Word() {
    if (AtEnd())
        throw SyntaxError("the line ends too early");
    const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
    _rest.remove_prefix(word.size());
    return std::string(word);
}

// Reads ahead on a copy, so a word that does not match stays unread for the next attempt. Whole
// words are compared: "waiting" does not satisfy "wait".
bool Arguments::Accept(std::string_view word) {
    Arguments ahead = *this;
    if (ahead.AtEnd() || ahead.Word() != word)
        return false;
    *this = ahead;
    return true;
}

std::string Arguments::OneOf(std::initializer_list<std::string_view> words) {
    for (std::string_view word : words)
        if (Accept(word))
            return std::string(word);
    throw SyntaxError(fmt::format("expected one of: {}", fmt::join(words, " ")));
}

std::string Arguments::Text() {
    if (!NextIsText())
        throw SyntaxError("expected a text in double quotes");
    size_t end = 1;
    // A backslash takes the next character with it, so an escaped quote does not end the text: in
    // "a\"b" the scan visits 1, 2, 4 and stops at 5.
    while (end < _rest.size() && _rest[end] != '"')
        end += _rest[end] == '\\' ? 2 : 1;
    // With no closing quote, substr stops at the end of the line and the JSON parser rejects the
    // piece.
    const std::string_view quoted = _rest.substr(0, end + 1);
    _rest.remove_prefix(quoted.size());
    return ParseJson(quoted).AsText();
}

float Arguments::Number() {
    const std::string word = Word();
    if (const std::optional<float> number = ParseFloat(word))
        return *number;
    throw SyntaxError(fmt::format("'{}' is no number", word));
}

float Arguments::Seconds() {
    const float seconds = Number();
    if (seconds < 0)
        throw SyntaxError("seconds cannot be negative");
    return seconds;
}

Json Arguments::Value() {
    // An unquoted value ends at the first blank, unlike in Document, which takes all that is left.
    return NextIsText() ? Json(Text()) : ParseJson(Word());
}

Json Arguments::Document() {
    return ParseJson(std::exchange(_rest, {}));
}

} // namespace Playtest
