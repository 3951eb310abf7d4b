#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/JsonDocument.h"

namespace Playtest {

// A script or an option that cannot be read.
class SyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one line of a script from left to right. Whatever does not fit throws SyntaxError.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) {}

    bool AtEnd();
    void ExpectEnd();
    bool NextIsText();

    std::string Word();
    // Takes the next word only if it is this one.
    bool Accept(std::string_view word);
    std::string OneOf(std::initializer_list<std::string_view> words);
    // In double quotes, with JSON escapes.
    std::string Text();
    float Number();
    // Not negative.
    float Seconds();
    float SecondsOr(float fallback) { return AtEnd() ? fallback : Seconds(); }
    // A number, true, false, null or a text.
    Platform::Json Value();
    // The rest of the line.
    Platform::Json Document();

private:
    std::string_view _rest;
};

} // namespace Playtest
