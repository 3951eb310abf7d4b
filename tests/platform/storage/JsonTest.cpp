/*
 * Checks how structs with listed fields are written as JSON and read back, and what becomes of
 * text that is malformed or does not fit. Claim, with its list of Nugget, is the sample that most
 * tests read into. The strict path, Json::Parse and FromJsonText, throws a JsonError that names
 * the place. The tolerant path takes two steps that share one list of losses: Json::ParseTolerant
 * keeps a document with odd cells in it, then SalvageFromJson fills the struct from what is
 * usable.
 */
#include "platform/storage/Json.h"

#include <cmath>
#include <cstring>
#include <gmock/gmock.h>
#include <map>
#include <random>

namespace {

using namespace Platform;

// The gap between Tin (0) and Gold (5) matters: a test reads 4 and expects it to be refused, and a
// written 5 shows that the value is used, not the position.
NAMED_ENUM(Metal, Tin, Gold = 5);

struct Nugget {
    Metal metal = Metal::Tin;
    float weight = 1;
    JSON_FIELDS(metal, weight)
};

// The field names are capitalised here and lower case in Nugget. The defaults differ from zero in
// places, such as a Depth of 3, so that a field left alone by the reader can be told from one that
// was cleared.
struct Claim {
    std::string Owner = "nobody";
    int Depth = 3;
    bool Flooded = false;
    std::optional<float> Price;
    Vec2 Place{};
    Color Flag;
    std::vector<Nugget> Finds;
    // As a map key the enum is written by its name, "Gold", while as a plain value it is written
    // as its number, 5.
    std::map<Metal, int> Stock;
    // Starts with two slots and none in use. After one Add(7) it is written as _array [7,0] with a
    // _count of 1, so the spare slot is in the text too.
    FastArray<int> Shafts{2};
    JSON_FIELDS(Owner, Depth, Flooded, Price, Place, Flag, Finds, Stock, Shafts)
};

// Gives the message as text, so a case that wrongly succeeds shows up as "no error" in the
// comparison. An exception of another type is not caught here and fails the calling test.
std::string ErrorOf(std::string_view text, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
    try {
        FromJsonText<Claim>(text, unknownKeys);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Json, WritesFieldsInOrderAndReadsThemBack) {
    Claim claim;
    // Holds a letter beyond ASCII, quotes and a line break: the first is written as it is, the
    // others are escaped.
    claim.Owner = "Zo\u00eb \"Z\"\n";
    claim.Finds = {{Metal::Gold, 0.1f}};
    claim.Stock[Metal::Gold] = -2147483647;
    claim.Shafts.Add(7);

    const std::string text = ToJsonText(claim);

    // The float 0.1f has to come out as 0.1; widened to a double and written in full it would be
    // 0.10000000149011612.
    EXPECT_EQ(text, "{\"Owner\":\"Zo\u00eb \\\"Z\\\"\\n\","
                    R"("Depth":3,"Flooded":false,"Price":null,"Place":{"x":0,"y":0},"Flag":{"r":1,"g":1,"b":1,"a":1},)"
                    R"("Finds":[{"metal":5,"weight":0.1}],"Stock":{"Gold":-2147483647},)"
                    R"("Shafts":{"_array":[7,0],"_count":1}})");
    // Goes through the indented form and back to the compact one, so the line breaks and spaces of
    // the former must not change what is read.
    EXPECT_EQ(ToJsonText(FromJsonText<Claim>(ToJsonText(claim, /*indented=*/true))), text);
}

TEST(Json, ReadsWhatSpreadsheetsAndPeopleWrite) {
    // Keys match whatever their case, null leaves the default, a quoted number may have spaces
    // around it, 1 counts as true, and the unknown key is passed over because UnknownKeys::Ignore
    // is the default of this call.
    const auto claim = FromJsonText<Claim>(R"({"OWNER": null, "depth": " 12.0 ", "Flooded": 1, "Price": "2.5",
        "Place": [1, 2], "Flag": "#FF000080", "Finds": [{"metal": "gold"}], "Unheard": []})");

    EXPECT_EQ(claim.Owner, "nobody");
    EXPECT_EQ(claim.Depth, 12);
    EXPECT_TRUE(claim.Flooded);
    EXPECT_EQ(claim.Price, 2.5f);
    EXPECT_EQ(claim.Place, Vec2(1, 2));
    // The last two of the eight hex digits are the opacity: 0x80 is 128, hence 128 / 255.
    EXPECT_EQ(claim.Flag, Color::Hex(0xFF0000, 128 / 255.0f));
    EXPECT_EQ(claim.Finds.at(0).metal, Metal::Gold);
}

TEST(Json, ErrorsNameThePlace) {
    // The numbers sit just past a limit: 2147483648 is one more than an int holds, and 1e39 is
    // above the largest float, about 3.4e38. A _count of 2 over a single entry would reach outside
    // the array. Faults at the root have no path to name, and a syntax error gives its line
    // instead. The 100000 brackets must end in an error about depth, not in a stack overflow.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Finds": [{}, {"weight": ""}]})", "Finds[1].weight: expected a number, found \"\""},
        {R"({"Finds": [{"metal": "Lead"}]})", "Finds[0].metal: \"Lead\" is not one of"},
        {R"({"Finds": [{"metal": 4}]})", "Finds[0].metal: 4 is not one of"},
        {R"({"Finds": {}})", "Finds: expected a list"},
        {R"({"Depth": 1.5})", "Depth: expected a whole number"},
        {R"({"Depth": 2147483648})", "Depth: 2147483648 is out of range"},
        {R"({"Price": 1e39})", "Price: 1e+39 is out of range"},
        {R"({"Place": [1, 2, 3]})", "Place: expected the numbers [x, y]"},
        {R"({"Shafts": {"_array": [1], "_count": 2}})", "Shafts: _count is outside"},
        {R"({"Shafts": {"_array": [1], "_count": -1}})", "Shafts: _count is outside"},
        {"null", "expected an object"},
        {"{\n\"Depth\": 3", "line 2"},
        {std::string(100000, '['), "nested deeper"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT(ErrorOf(text), testing::HasSubstr(message));
}

TEST(Json, ContentMayHoldCommentsButNoMistypedKeys) {
    // A key that begins with // passes as a comment even where unknown keys are refused.
    EXPECT_EQ(ErrorOf(R"({"// Depth": "in feet", "Depth": 1})", UnknownKeys::Refuse), "no error");
    // StartsWith, not HasSubstr: the message has to open with the full path of the mistyped key,
    // list index included.
    EXPECT_THAT(ErrorOf(R"({"Finds": [{"wieght": 1}]})", UnknownKeys::Refuse), testing::StartsWith("Finds[0].wieght"));
}

TEST(Json, WhateverIsWrittenParses) {
    // The byte 0xC3 opens a UTF-8 sequence of two bytes that is cut off here, so it is written as
    // the replacement character U+FFFD. NaN and infinity have no form in JSON and become null.
    const Json read = Json::Parse(Json().Add("cut \xC3").Add(std::nanf("")).Add(HUGE_VAL).Dump());
    EXPECT_EQ(read[0].AsText(), "cut \uFFFD");
    EXPECT_TRUE(read[1].IsNull() && read[2].IsNull());
}

// However a number was written, it can be written again in as few characters, so that what a file held fits again.
TEST(Json, NumbersCanBeWrittenNoLongerThanTheyWereRead) {
    // Besides plain spellings, these include a subnormal (4.9e-324), the largest double,
    // 9007199254740993, which is 2^53 + 1 and falls between two doubles, and integers at or past
    // the 64-bit limits.
    std::vector<std::string> texts = {"1e300",
                                      "15e299",
                                      "1.5e300",
                                      "1E+300",
                                      "-1e-05",
                                      "0.001",
                                      "1e-3",
                                      "5000",
                                      "5e3",
                                      "-0",
                                      "-0.0",
                                      "0.1",
                                      "1e15",
                                      "1e22",
                                      "4.9e-324",
                                      "1.7976931348623157e308",
                                      "9007199254740993",
                                      "1e-320",
                                      "100",
                                      "12.5e0",
                                      "99999999999999999e10",
                                      "18446744073709551615",
                                      "0.000001",
                                      "123e-2",
                                      "-9223372036854775809",
                                      "123456789012345678901"};
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t bits = random();
        double number = 0;
        std::memcpy(&number, &bits, sizeof number);
        // Even rounds use the raw bits as a double, which reaches all magnitudes but gives mostly
        // long fractions. Odd rounds make short numbers: up to five digits times a power of ten
        // from -32 to 31. With 12345 and bits that give 34, the power is 2 and the number 1234500.
        if (i % 2)
            number = static_cast<double>(bits % 100'000) * std::pow(10.0, static_cast<int>(bits >> 40 & 63) - 32);
        // Raw bits can also form NaN or infinity, which JSON cannot spell.
        if (!std::isfinite(number))
            continue;
        // The same number as its shortest form, with an exponent, with 17 significant digits and
        // with six fixed decimals. The last two differ widely in length, and the fixed form can
        // round a tiny number to 0.000000.
        for (const std::string& text : {fmt::format("{}", number), fmt::format("{:e}", number),
                                        fmt::format("{:.17g}", number), fmt::format("{:f}", number)})
            texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const Json read = Json::Parse(text);
        const std::string written = read.DumpShortest();
        EXPECT_LE(written.size(), text.size()) << text << " is written " << written;
        // Guards the other side: a shorter text is no use if it reads as a different number.
        EXPECT_EQ(Json::Parse(written), read) << text << " is written " << written;
    }
    // 1e+300 loses its plus sign and 5000 becomes 5e3, one character less, while 0.5 stays because
    // 5e-1 would be longer.
    EXPECT_EQ(Json::Parse(R"([ 1e+300, {"a": 5000, "b": 0.5} ])").DumpShortest(), R"([1e300,{"a":5e3,"b":0.5}])");
}

// Lists within lists, `inner` at the heart, and a list in all.
std::string Nested(int depth, std::string_view inner = "") {
    // Nested(2, "7") gives [[7]].
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

// What a script or a hand may leave in a file: each cell that is not JSON costs itself alone, and says why. It reads
// as the same text would with a stand-in where the cell was.
TEST(Json, ACellThatIsNotJsonCostsOnlyItself) {
    constexpr std::string_view Whole = R"({"Owner": "Ann", "Depth": 7, "Price": 2.5, "Finds": [{"weight": 2}, )"
                                       R"({"weight": 3}], "Stock": {"Gold": 4, "Tin": 1}, )"
                                       R"("Shafts": {"_array": [5, 6], "_count": 2}})";
    // In the Whole text, cell is replaced by odd for the text under test and by standIn for the
    // valid text it must read like; lost is part of the one line reported. With 2.5 turned into
    // 1e400, the claim must equal one whose Price is null. An empty standIn means that the entry
    // drops out, and an array that loses its second entry is expected with a _count of 1.
    const struct {
        std::string cell, odd, standIn, lost;
    } Cases[] = {
        {R"("Depth": 7)", R"("Depth": NaN)", R"("Depth": null)", "Depth: NaN is not a number that JSON can hold"},
        {R"("Depth": 7)", R"("Depth": -Infinity)", R"("Depth": null)", "Depth: -Infinity is not a number"},
        {"2.5", "-NaN", "null", "Price: -NaN is not a number"},
        {"2.5", "Infinity", "null", "Price: Infinity is not a number"},
        {"2.5", "1e400", "null", "Price: 1e400 is past the range of a number"},
        {"2.5", "-12.5E+999", "null", "Price: -12.5E+999 is past the range"},
        {"2.5", "10e9223372036854775807", "null", "Price: 10e9223372036854775807 is past the range"},
        {"2.5", "1e99999999999999999999999", "null", "Price: 1e99999999999999999999999 is past the range"},
        {R"("Ann")", R"("Ann\ud800")", "null", R"(Owner: the text holds a lone surrogate \ud800)"},
        {R"("Ann")", R"("\udc00\ud83d\ude00")", "null", R"(Owner: the text holds a lone surrogate \udc00)"},
        {R"("Ann")", "\"Ann\xff\"", "null", "Owner: the text holds a byte that is not UTF-8 (0xff)"},
        {R"("Ann")", "\"\xed\xa0\x80\"", "null", R"(Owner: the text holds a lone surrogate \ud800)"},
        {R"("Ann")", "\"\xed\x9f\"", "null", "Owner: the text holds a byte that is not UTF-8 (0xed)"},
        {R"({"weight": 3})", R"({"weight": NaN})", R"({"weight": null})", "Finds[1].weight: NaN"},
        {R"(, {"weight": 3})", ", -Infinity", "", "Finds[1]: -Infinity"},
        {R"(, "Tin": 1)", R"(, "Tin": 1e999)", "", "Stock.Tin: 1e999 is past"},
        {R"(, "Tin": 1)", ", \"T\xffin\": 1", "", "its name is not UTF-8: the text holds a byte"},
        {R"([5, 6], "_count": 2)", R"([5, Infinity], "_count": 2)", R"([5, 0], "_count": 1)",
         "Shafts._array[1]: Infinity"},
        // Too deep to hold, whatever it holds
        {R"("Depth": 7)", R"("Depth": )" + Nested(64, R"("]}\"", {"a": [1]})"), R"("Depth": null)",
         "Depth: expected a number, found a list"},
        {R"([5, 6], "_count": 2)", "[5, " + Nested(70) + R"(], "_count": 2)", R"([5, 0], "_count": 1)",
         "Shafts._array[1]: expected a number, found a list"},
        // A trailing comma costs nothing, and leaves no cell
        {R"({"weight": 3}])", R"({"weight": 3} , ])", R"({"weight": 3}])", "Finds[2]: a comma with nothing after it"},
        {R"("_count": 2}})", R"("_count": 2,}})", R"("_count": 2}})", "Shafts: a comma with nothing after it"},
        {R"("_count": 2}})", R"("_count": 2}, })", R"("_count": 2}})", "a comma with nothing after it"},
    };
    const auto with = [&Whole](std::string_view cell, std::string_view odd) {
        std::string text(Whole);
        // Replaces the first match. A cell that does not occur in Whole makes replace throw
        // std::out_of_range, so a mistyped case cannot pass unnoticed.
        return text.replace(text.find(cell), cell.size(), odd);
    };
    for (const auto& [cell, odd, standIn, lostLine] : Cases) {
        SCOPED_TRACE(odd);
        const std::string text = with(cell, odd);
        EXPECT_THROW(Json::Parse(text), JsonError);
        std::vector<std::string> lost;
        const Json document = Json::ParseTolerant(text, &lost);
        const auto readsWhole = [&document] {
            try {
                FromJson<Claim>(document);
                return true;
            } catch (const JsonError&) {
                return false;
            }
        };
        // Has to run before the salvage, which adds to the same list. After parsing, the list
        // holds an entry just for a trailing comma, and such a document reads without an error. An
        // odd cell is not listed yet, but makes the plain FromJson throw.
        EXPECT_NE(readsWhole(), lost.empty()) << "unless it salvages, or it holds a trailing comma";
        EXPECT_EQ(ToJsonText(SalvageFromJson<Claim>(document, lost)),
                  ToJsonText(FromJsonText<Claim>(with(cell, standIn))));
        // ElementsAre with one matcher also demands that nothing else was reported lost.
        EXPECT_THAT(lost, testing::ElementsAre(testing::HasSubstr(lostLine)));
        // Even with an odd cell inside, the document has to be written as text that the strict
        // parser takes.
        EXPECT_NO_THROW(Json::Parse(document.Dump()));
    }
}

// Where the text is JSON, both parsers read the same; where it is not, in any other way, both refuse it.
TEST(Json, TheTolerantParserReadsJsonAsTheStrictOneDoes) {
    // At the edges of what is valid: 1e-400 is too small for a double yet accepted,
    // 18446744073709551616 is one past the unsigned 64-bit range, one text begins with a byte
    // order mark, one repeats a key, and 64 levels are the deepest allowed.
    for (const std::string& text : std::vector<std::string>{
             "0", "-0", "1e-400", "-2.5e-3", "18446744073709551615", "18446744073709551616", "-9223372036854775809",
             "\xEF\xBB\xBF[true, false, null]", R"({"a": {"b": []}, "a": "\u00e9\ud83d\ude00 \"\\\/\b\f\n\r\t"})",
             " [ [], {}, [{}], \"caf\xc3\xa9\"] ", Nested(64), "0.01e-9223372036854775807",
             "-1e-99999999999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Json::ParseTolerant(text), Json::Parse(text));
        // For doubles 0 == -0 holds, so comparing the written text as well can show a difference
        // that the values hide.
        EXPECT_EQ(Json::ParseTolerant(text).Dump(), Json::Parse(text).Dump());
    }
    // The two texts with a zero byte are given their length, since a string made from the literal
    // alone would end at that byte. The last three show that brackets and strings are still
    // checked at and beyond the depth limit: two have a closing bracket too many, and in the third
    // the escaped quote leaves the string open, so that it swallows the brackets after it.
    for (const std::string& text : std::vector<std::string>{"",
                                                            "[1,,2]",
                                                            "[,]",
                                                            "{,}",
                                                            R"({"a" 1})",
                                                            "nan",
                                                            "NaNa",
                                                            "+1",
                                                            "01",
                                                            "1.",
                                                            ".5",
                                                            "1e",
                                                            "[1] x",
                                                            R"("\x")",
                                                            R"("\u12")",
                                                            "\"cut",
                                                            "\"\x01\"",
                                                            "[1",
                                                            "{\"a\": 1",
                                                            "{1: 2}",
                                                            std::string(R"({"a":1})"
                                                                        "\0junk",
                                                                        12),
                                                            std::string("[1]\0", 4),
                                                            Nested(65).substr(1),
                                                            Nested(65, "]"),
                                                            Nested(65, R"("\")")}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Json::Parse(text), JsonError);
        EXPECT_THROW(Json::ParseTolerant(text), JsonError);
    }
    // A value too deep for the strict one costs the tolerant one only that value.
    const std::string tooDeep = R"({"a": )" + Nested(64) + R"(, "b": 2})";
    // The object is itself a level, so the 64 lists inside it make 65, one too many.
    EXPECT_THROW(Json::Parse(tooDeep), JsonError);
    const Json read = Json::ParseTolerant(tooDeep);
    const Json* deepest = &read["a"];
    // read["a"] is the outermost of the 64 lists, so 63 steps inward reach the innermost, which is
    // the one past the limit and carries the problem.
    for (int level = 1; level < 64; ++level)
        deepest = &(*deepest)[0];
    EXPECT_EQ(deepest->Problem(), "it is nested deeper than 64 levels");
    // The key after the deep value is still read, so the parser found where that value ends.
    EXPECT_EQ(read["b"].AsNumber(), 2);
    EXPECT_NO_THROW(Json::Parse(read.Dump()));
}

} // namespace
