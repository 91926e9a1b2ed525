#include "game/framework/Utilities.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

Json Sample() {
    Json tree = Json::object();
    tree["a"] = 1;
    tree["b"] = Json::array({2, 3});
    tree["c"] = "x";
    tree["d"] = true;
    return tree;
}

TEST(ConvertToJsonString, WritesCompactTextInInsertionOrder) {
    EXPECT_EQ(Glyphor::Utilities::ConvertToJsonString(Sample(), false),
              R"({"a":1,"b":[2,3],"c":"x","d":true})");
    EXPECT_EQ(Glyphor::Utilities::ConvertToJsonString(Sample(), true),
              R"({\"a\":1,\"b\":[2,3],\"c\":\"x\",\"d\":true})");
}

TEST(ConvertToJsonString, ValueForms) {
    Json twoObjects = Json::array({Json{{"k", 1}}, Json{{"k", false}}});
    Json nested = Json::object();
    nested["outer"]["inner"] = Json::array({"s"});
    struct Case {
        Json tree;
        bool escape;
        std::string text;
    };
    const Case cases[] = {
        {Json::object(), false, "{}"},
        {Json::array(), false, "[]"},
        {Json::array({0, 1, 2}), false, "[0,1,2]"},
        {twoObjects, false, R"([{"k":1},{"k":false}])"},
        {-5, false, "-5"},
        {0, false, "0"},
        {Json(std::uint64_t{18446744073709551615u}), false, "18446744073709551615"},
        {Json(std::int64_t{-9223372036854775807 - 1}), false, "-9223372036854775808"},
        {"say \"hi\" \\ \n", false, "\"say \"hi\" \\ \n\""},
        {"\xc3\xa9t\xc3\xa9", false, "\"\xc3\xa9t\xc3\xa9\""},
        {nested, true, R"({\"outer\":{\"inner\":[\"s\"]}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Glyphor::Utilities::ConvertToJsonString(c.tree, c.escape), c.text) << c.text;
    }
}

TEST(ConvertToJsonString, KeysKeepTheirFirstPlace) {
    Json tree = Json::object();
    for (const char* key : {"rowCount", "colCount", "type", "letters", "words"}) tree[key] = 0;
    tree["rowCount"] = 7;
    EXPECT_EQ(Glyphor::Utilities::ConvertToJsonString(tree, false),
              R"({"rowCount":7,"colCount":0,"type":0,"letters":0,"words":0})");
}

TEST(ConvertToJsonString, BothCopiesWriteTheSameBytes) {
    Json tree = Sample();
    tree["e"] = Json::array({Sample(), "y"});
    EXPECT_EQ(zentu::Utilities::ConvertToJsonString(tree, false),
              Glyphor::Utilities::ConvertToJsonString(tree, false));
    EXPECT_EQ(zentu::Utilities::ConvertToJsonString(tree, true),
              Glyphor::Utilities::ConvertToJsonString(tree, true));
}

TEST(ConvertToJsonString, RefusesNullAnywhere) {
    Json tree = Sample();
    tree["b"].push_back(nullptr);
    EXPECT_THROW(Glyphor::Utilities::ConvertToJsonString(tree, false), std::invalid_argument);
    EXPECT_THROW(Glyphor::Utilities::ConvertToJsonString(Json(), false), std::invalid_argument);
}

}  // namespace
