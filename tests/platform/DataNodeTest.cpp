/*
 * Holds the engine's JSON reader to nlohmann's parser: accepted texts must dump to the same
 * string, and malformed ones must throw DataError.
 */
#include "platform/reflect/DataNode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace hayloft {
namespace {

using nlohmann::ordered_json;

TEST(DataNodeTest, ReadsADocumentAsTheLibraryWould) {
    const char* texts[] = {
        R"({"b": 1, "a": [true, null, "x\u00e9", -2, 18446744073709551615, 1.5e3], "c": {}})",
        R"({"a": 1, "b": {"a": 2}, "a": 3})",  // The first place, and the last value.
        "// A comment\n[[], [{}], {\"a\": [1, [2, [3]]]}] /* another */",
        R"("only a text")",
        "  7  ",
    };
    for (const char* text : texts) {
        // ordered_json keeps keys in order, so equal dumps mean equal key order too. The last
        // argument lets the library skip comments.
        EXPECT_EQ(DataNode::Parse(text).Json().dump(), ordered_json::parse(text, nullptr, true, true).dump()) << text;
    }
}

TEST(DataNodeTest, RefusesWhatIsNotADocument) {
    const std::string texts[] = {
        "", "{", R"({"a" 1})", "[1,]", "[1] 2", "\"\xff\"", std::string(101, '[') + std::string(101, ']')};
    for (const std::string& text : texts) EXPECT_THROW(DataNode::Parse(text), DataError) << text;
    // Depth is the limit here: 100 nested arrays pass, 101 throw.
    EXPECT_NO_THROW(DataNode::Parse(std::string(100, '[') + std::string(100, ']')));
}

}  // namespace
}  // namespace hayloft
