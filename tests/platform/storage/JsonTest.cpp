#include "platform/storage/Json.h"

#include <gmock/gmock.h>
#include <map>

namespace {

using namespace Platform;

NAMED_ENUM(Metal, Tin, Gold = 5);

struct Nugget {
    Metal metal = Metal::Tin;
    float weight = 1;
    JSON_FIELDS(metal, weight)
};

struct Claim {
    std::string Owner = "nobody";
    int Depth = 3;
    bool Flooded = false;
    std::optional<float> Price;
    Vec2 Place{};
    Color Flag;
    std::vector<Nugget> Finds;
    std::map<Metal, int> Stock;
    FastArray<int> Shafts{2};
    JSON_FIELDS(Owner, Depth, Flooded, Price, Place, Flag, Finds, Stock, Shafts)
};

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
    claim.Owner = "Zo\u00eb \"Z\"\n";
    claim.Finds = {{Metal::Gold, 0.1f}};
    claim.Stock[Metal::Gold] = -2147483647;
    claim.Shafts.Add(7);

    const std::string text = ToJsonText(claim);

    EXPECT_EQ(text, "{\"Owner\":\"Zo\u00eb \\\"Z\\\"\\n\","
                    R"("Depth":3,"Flooded":false,"Price":null,"Place":{"x":0,"y":0},"Flag":{"r":1,"g":1,"b":1,"a":1},)"
                    R"("Finds":[{"metal":5,"weight":0.1}],"Stock":{"Gold":-2147483647},)"
                    R"("Shafts":{"_array":[7,0],"_count":1}})");
    EXPECT_EQ(ToJsonText(FromJsonText<Claim>(ToJsonText(claim, /*indented=*/true))), text);
}

TEST(Json, ReadsWhatSpreadsheetsAndPeopleWrite) {
    const auto claim = FromJsonText<Claim>(R"({"OWNER": null, "depth": " 12.0 ", "Flooded": 1, "Price": "2.5",
        "Place": [1, 2], "Flag": "#FF000080", "Finds": [{"metal": "gold"}], "Unheard": []})");

    EXPECT_EQ(claim.Owner, "nobody");
    EXPECT_EQ(claim.Depth, 12);
    EXPECT_TRUE(claim.Flooded);
    EXPECT_EQ(claim.Price, 2.5f);
    EXPECT_EQ(claim.Place, Vec2(1, 2));
    EXPECT_EQ(claim.Flag, Color::Hex(0xFF0000, 128 / 255.0f));
    EXPECT_EQ(claim.Finds.at(0).metal, Metal::Gold);
}

TEST(Json, ErrorsNameThePlace) {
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
    EXPECT_EQ(ErrorOf(R"({"// Depth": "in feet", "Depth": 1})", UnknownKeys::Refuse), "no error");
    EXPECT_THAT(ErrorOf(R"({"Finds": [{"wieght": 1}]})", UnknownKeys::Refuse), testing::StartsWith("Finds[0].wieght"));
}

TEST(Json, WhateverIsWrittenParses) {
    const Json read = Json::Parse(Json().Add("cut \xC3").Add(std::nanf("")).Add(HUGE_VAL).Dump());
    EXPECT_EQ(read[0].AsText(), "cut \uFFFD");
    EXPECT_TRUE(read[1].IsNull() && read[2].IsNull());
}

} // namespace
