#include <cctype>
#include <charconv>
#include <climits>
#include <fmt/format.h>
#include <utility>

#include "platform/storage/JsonBuilder.h"

// The tolerant reading of JSON. A file that a script or a hand has touched may hold cells that JSON has no room for,
// although the rest of it is JSON: each such cell is marked and passed over, so that what a reader loses is that cell.
namespace Platform {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the UTF-8 sequence at the start of `bytes`, or 0 where none starts there.
std::size_t Utf8SequenceLength(std::string_view bytes) {
    const auto byte = [bytes](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u; };
    const auto isContinuation = [&byte](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    const unsigned first = byte(0), second = byte(1);
    if (first >= 0xC2 && first <= 0xDF)
        return isContinuation(1) ? 2 : 0;
    // The second byte's range rules out long forms, surrogates and code points past U+10FFFF.
    const bool isSecondInRange = first == 0xE0   ? second >= 0xA0 && second <= 0xBF
                                 : first == 0xED ? second >= 0x80 && second <= 0x9F
                                 : first == 0xF0 ? second >= 0x90 && second <= 0xBF
                                 : first == 0xF4 ? second >= 0x80 && second <= 0x8F
                                                 : isContinuation(1);
    if (first >= 0xE0 && first <= 0xEF)
        return isSecondInRange && isContinuation(2) ? 3 : 0;
    if (first >= 0xF0 && first <= 0xF4)
        return isSecondInRange && isContinuation(2) && isContinuation(3) ? 4 : 0;
    return 0;
}

// Where the first sequence that is not UTF-8 starts, or npos.
std::size_t FirstFlaw(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length =
            static_cast<unsigned char>(text[at]) < 0x80 ? 1 : Utf8SequenceLength(text.substr(at));
        if (length == 0)
            return at;
        at += length;
    }
    return std::string_view::npos;
}

// Of text that is not UTF-8: its first lone surrogate, in the bytes that an escape of one leaves, or byte of no
// character.
std::string DescribeFlaw(std::string_view text) {
    const std::size_t at = FirstFlaw(text);
    if (at == std::string_view::npos)
        return {};
    const auto byte = [flaw = text.substr(at)](std::size_t i) {
        return i < flaw.size() ? static_cast<unsigned char>(flaw[i]) : 0u;
    };
    if (byte(0) == 0xED && byte(1) >= 0xA0 && byte(1) <= 0xBF && (byte(2) & 0xC0) == 0x80)
        return fmt::format("the text holds a lone surrogate \\u{:04x}",
                           0xD000 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F));
    return fmt::format("the text holds a byte that is not UTF-8 (0x{:02x})", byte(0));
}

// Also for a lone surrogate, which so keeps its three bytes, as a text that is not UTF-8.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Of a number that a double cannot hold: whether it is too large for one, rather than too close to 0.
bool IsTooLarge(std::string_view number) {
    long long exponent = 0;
    if (const std::size_t e = number.find_first_of("eE"); e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        const bool isNegative = digits.starts_with('-');
        if (digits.starts_with('-') || digits.starts_with('+'))
            digits.remove_prefix(1);
        // Past any count of digits that a text can hold, an exponent means the same whatever its size; held there, the
        // sum below cannot overflow.
        constexpr long long Farthest = LLONG_MAX / 4;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc())
            exponent = Farthest;
        exponent = std::min(exponent, Farthest);
        exponent = isNegative ? -exponent : exponent;
        number = number.substr(0, e);
    }
    if (number.starts_with('-'))
        number.remove_prefix(1);
    const auto point = static_cast<long long>(std::min(number.find('.'), number.size()));
    const std::size_t first = number.find_first_not_of("0.");
    if (first == std::string_view::npos)
        return false;
    // The power of ten of the first digit that is not 0.
    const long long place =
        std::cmp_less(first, point) ? point - static_cast<long long>(first) - 1 : point - static_cast<long long>(first);
    return place + exponent > 0;
}

// Reads with a stack of its own, and tells the builder what it finds, as nlohmann's parser would.
class TolerantParser {
public:
    TolerantParser(std::string_view text, JsonBuilder& builder, std::vector<std::string>* remarks)
        : _text(text), _builder(builder), _remarks(remarks) {}

    // Reads one value, and then, unless `isRestIgnored`, nothing but white space.
    void Parse(bool isRestIgnored) {
        if (_text.starts_with("\xEF\xBB\xBF")) // a byte order mark
            _at = 3;
        ReadValue();
        while (!_open.empty()) {
            SkipSpace();
            const char closer = _open.back().isObject ? '}' : ']';
            if (Take(',')) {
                SkipSpace();
                if (Peek() == closer) {
                    // It stands for no cell, so it leaves none.
                    if (_remarks)
                        _remarks->push_back(_builder.PathOfNext() + "a comma with nothing after it");
                } else {
                    if (_open.back().isObject)
                        ReadName();
                    ReadValue();
                }
            } else if (Take(closer)) {
                Close();
            } else {
                Fail(fmt::format("expected ',' or '{}'", closer));
            }
        }
        SkipSpace();
        if (!isRestIgnored && _at < _text.size())
            Fail("expected the end of the text");
    }

private:
    struct Container {
        bool isObject = false;
        std::string nameProblem; // of the member being read
    };

    char Peek() const { return _at < _text.size() ? _text[_at] : '\0'; }

    bool Take(char c) {
        const bool isThere = Peek() == c;
        _at += isThere;
        return isThere;
    }

    // A word of the text that ends there.
    bool TakeWord(std::string_view word) {
        if (!_text.substr(_at).starts_with(word))
            return false;
        const char next = _at + word.size() < _text.size() ? _text[_at + word.size()] : '\0';
        if (std::isalnum(static_cast<unsigned char>(next)))
            return false;
        _at += word.size();
        return true;
    }

    void SkipSpace() {
        while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')
            ++_at;
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw JsonError(fmt::format("parse error at byte {}: {}", _at, reason));
    }

    // A value, or as many containers as open there, each with its first element or member.
    void ReadValue() {
        for (;;) {
            SkipSpace();
            const char c = Peek();
            if (c != '{' && c != '[') {
                ReadScalar();
                return AfterValue();
            }
            if (_open.size() == Json::MaxDepth) {
                SkipNested();
                _builder.Unreadable(fmt::format("it is nested deeper than {} levels", Json::MaxDepth));
                return AfterValue();
            }
            ++_at;
            const bool isObject = c == '{';
            if (isObject)
                _builder.start_object(0);
            else
                _builder.start_array(0);
            _open.push_back({isObject});
            SkipSpace();
            if (Take(isObject ? '}' : ']'))
                return Close();
            if (isObject)
                ReadName();
        }
    }

    // Past the container that opens here, without reading it: a value too deep to hold costs only itself. What it holds
    // matters only for where it ends.
    void SkipNested() {
        std::string closers;
        do {
            const char c = Peek();
            if (_at >= _text.size())
                Fail("a value nested too deep has no end");
            ++_at;
            if (c == '{' || c == '[') {
                closers += c == '{' ? '}' : ']';
            } else if (c == '}' || c == ']') {
                if (c != closers.back())
                    Fail(fmt::format("expected '{}'", closers.back()));
                closers.pop_back();
            } else if (c == '"') {
                while (_at < _text.size() && _text[_at] != '"')
                    _at += _text[_at] == '\\' ? 2 : 1;
                if (!Take('"'))
                    Fail("the text has no closing quote");
            }
        } while (!closers.empty());
    }

    void Close() {
        if (_open.back().isObject)
            _builder.end_object();
        else
            _builder.end_array();
        _open.pop_back();
        AfterValue();
    }

    void AfterValue() {
        if (!_open.empty() && !_open.back().nameProblem.empty())
            _builder.MarkLast("its name is not UTF-8: " + std::exchange(_open.back().nameProblem, {}));
    }

    void ReadName() {
        SkipSpace();
        if (!Take('"'))
            Fail("expected a name in double quotes");
        std::string name;
        if (!ReadText(name))
            _open.back().nameProblem = DescribeFlaw(name);
        _builder.key(name);
        SkipSpace();
        if (!Take(':'))
            Fail("expected ':'");
    }

    void ReadScalar() {
        if (Take('"')) {
            std::string text;
            if (ReadText(text))
                _builder.string(text);
            else
                _builder.NotUtf8(std::move(text));
        } else if (TakeWord("true")) {
            _builder.boolean(true);
        } else if (TakeWord("false")) {
            _builder.boolean(false);
        } else if (TakeWord("null")) {
            _builder.null();
        } else if (const std::string_view word = TakeNotANumber(); !word.empty()) {
            _builder.Unreadable(fmt::format("{} is not a number that JSON can hold", word));
        } else if (Peek() == '-' || IsDigit(Peek())) {
            ReadNumber();
        } else {
            Fail("expected a value");
        }
    }

    // What JSON has no word for, but Python and JavaScript write.
    std::string_view TakeNotANumber() {
        for (const std::string_view word : {"NaN", "-NaN", "Infinity", "-Infinity"})
            if (TakeWord(word))
                return word;
        return {};
    }

    void ReadNumber() {
        const std::size_t start = _at;
        const auto takeDigits = [this] {
            if (!IsDigit(Peek()))
                Fail("expected a digit");
            while (IsDigit(Peek()))
                ++_at;
        };
        Take('-');
        if (!Take('0'))
            takeDigits();
        bool isWhole = true;
        if (Take('.')) {
            isWhole = false;
            takeDigits();
        }
        if (Take('e') || Take('E')) {
            isWhole = false;
            if (!Take('+'))
                Take('-');
            takeDigits();
        }
        const std::string_view number = _text.substr(start, _at - start);
        const char* first = number.data();
        const char* last = first + number.size();
        // As nlohmann reads them, so that both parsers give the same numbers.
        if (std::int64_t whole = 0; isWhole && std::from_chars(first, last, whole).ec == std::errc())
            return (void)_builder.number_integer(whole);
        if (std::uint64_t whole = 0; isWhole && std::from_chars(first, last, whole).ec == std::errc())
            return (void)_builder.number_unsigned(whole);
        double value = 0;
        if (std::from_chars(first, last, value).ec == std::errc())
            return (void)_builder.number_float(value, {});
        if (IsTooLarge(number))
            return _builder.Unreadable(fmt::format("{:.40} is past the range of a number", number));
        _builder.number_float(number.starts_with('-') ? -0.0 : 0.0, {});
    }

    // After the opening quote; gives whether the text is UTF-8.
    bool ReadText(std::string& out) {
        for (;;) {
            const auto c = static_cast<unsigned char>(Peek());
            if (_at >= _text.size())
                Fail("the text has no closing quote");
            if (c == '"') {
                ++_at;
                return FirstFlaw(out) == std::string_view::npos;
            }
            if (c < 0x20)
                Fail("a control character in text");
            if (c == '\\') {
                ReadEscape(out);
            } else if (c < 0x80) {
                out += static_cast<char>(c);
                ++_at;
            } else if (const std::size_t length = Utf8SequenceLength(_text.substr(_at)); length > 0) {
                out.append(_text.substr(_at, length));
                _at += length;
            } else {
                out += static_cast<char>(c);
                ++_at;
            }
        }
    }

    void ReadEscape(std::string& out) {
        ++_at;
        const char escape = Peek();
        ++_at;
        constexpr std::string_view Escapes = "\"\"\\\\//b\bf\fn\nr\rt\t";
        for (std::size_t i = 0; i < Escapes.size(); i += 2)
            if (escape == Escapes[i])
                return (void)(out += Escapes[i + 1]);
        if (escape != 'u')
            Fail("an unknown escape in text");
        unsigned code = ReadHex();
        const bool isHigh = code >= 0xD800 && code < 0xDC00;
        if (isHigh && _text.substr(_at).starts_with("\\u")) {
            const std::size_t before = _at;
            _at += 2;
            if (const unsigned low = ReadHex(); low >= 0xDC00 && low < 0xE000)
                return AppendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
            _at = before;
        }
        AppendUtf8(out, code);
    }

    unsigned ReadHex() {
        unsigned code = 0;
        const std::string_view digits = _text.substr(_at, 4);
        if (digits.size() < 4 || std::from_chars(digits.data(), digits.data() + 4, code, 16).ptr != digits.end())
            Fail("expected four hex digits after \\u");
        _at += 4;
        return code;
    }

    std::string_view _text;
    JsonBuilder& _builder;
    std::vector<std::string>* _remarks;
    std::size_t _at = 0;
    std::vector<Container> _open;
};

} // namespace

std::string Json::Problem() const {
    switch (_flaw) {
    case Flaw::None: return {};
    case Flaw::Null: return _text;
    case Flaw::NotUtf8: return DescribeFlaw(_text);
    }
    return {};
}

Json Json::ParseTolerant(std::string_view text, std::vector<std::string>* remarks) {
    JsonBuilder builder;
    TolerantParser(text, builder, remarks).Parse(/*isRestIgnored=*/false);
    return std::move(builder.Root);
}

Json Json::ParseObjectWithin(std::string_view text, std::vector<std::string>* remarks) {
    const std::size_t start = text.find('{');
    if (start == std::string_view::npos)
        throw JsonError("it holds no object");
    JsonBuilder builder;
    TolerantParser(text.substr(start), builder, remarks).Parse(/*isRestIgnored=*/true);
    return std::move(builder.Root);
}

} // namespace Platform
