/*
 * Builds scene objects from JSON templates and checks the components that come out, or the error
 * that stops them. The fixture registers its component types and adds its template files before a
 * test body runs, because the content refers to both by name. Build then places the content under
 * Root, where Find reaches the results by path.
 */
#include "platform/content/Template.h"

#include <fstream>

#include "platform/content/Resources.h"
#include "platform/reflect/TypeRegistry.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Lamp : Component {
    // The JSON word "default" has to arrive as default_, since the plain word is a C++ keyword.
    NAMED_MEMBER_ENUM(MOOD, dim, bright = 10, default_);

    static void Describe(Type<Lamp>& type) {
        type.Field("mood", &Lamp::mood);
        type.Field("watts", &Lamp::watts);
        type.Field("hook", &Lamp::hook).OrOwn().Required();
    }

    MOOD mood = MOOD::dim;
    std::vector<int> watts;
    Ref<Transform> hook;
};

// Inherits Describe, so it has the fields of Lamp under another component name.
struct Lantern : Lamp {};

class TemplateTest : public WorldTest {
protected:
    TemplateTest() {
        World::Get<TypeRegistry>().Add<Lamp, Lantern>();
        // A base with one argument that it needs and one that falls back to bright. Hook lies
        // outside Arm, so Light's link has to look further than its own branch.
        AddFile("post.json", R"({"needs": ["watts"], "params": {"mood": "bright"}, "children": {"Hook": {}, "Arm": {
            "children": {"Light": {"components": {"Lamp": {"mood": "$mood", "watts": "$watts", "hook": "Hook"}}}}}}})");
        // hen and egg name each other as base, so building either would never end by itself.
        AddFile("hen.json", R"({"base": "egg"})");
        AddFile("egg.json", R"({"children": {"Chick": {"base": "hen"}}})");
    }
};

TEST_F(TemplateTest, BasesTakeArgumentsAndOverridesAndKeepTheirOwnLinks) {
    Build(R"({"children": {
        "Plain": {"base": "post", "with": {"watts": [5]}},
        "Fancy": {"base": "post", "with": {"watts": [7], "mood": "default"},
                  "inside": {"Light": {"components": {"Lantern": {"watts+": [9]}}}}}}})");
    EXPECT_EQ(Find<Lamp>("Plain/Light").mood, Lamp::MOOD::bright);
    const Lantern& lantern = Find<Lantern>("Fancy/Light");
    // A Lantern is a Lamp too, so two here would mean that the override was added beside the
    // base's component.
    EXPECT_EQ(lantern.Object().GetComponents<Lamp>().size(), 1u);
    EXPECT_EQ(lantern.mood, Lamp::MOOD::default_);
    // "watts+" appends: 7 comes from the argument, 9 from the override.
    EXPECT_THAT(lantern.watts, ElementsAre(7, 9));
    // Plain has a Hook as well; the link must stay within its own copy of post.
    EXPECT_EQ(lantern.hook->Object().Path(), "Root/Fancy/Hook");
}

TEST_F(TemplateTest, BadContentIsNamedByObjectAndField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"components": {"Lump": {}}})", "Root/A: components: unknown component \"Lump\""},
        {R"({"components": {"Lamp": {"mud": 1}}})", "Root/A: Lamp.mud: unknown field"},
        {R"({"components": {"Lamp": {"mood": "sad"}}})", "Root/A: Lamp.mood: \"sad\" is not one of: dim bright"},
        {R"({"components": {"Lamp": {"watts": [1.5]}}})", "Root/A: Lamp.watts: expected a whole number"},
        {R"({"components": {"Lamp": {"hook": "Nail"}}})", "Root/A: Lamp.hook: \"Nail\" leads to no object"},
        {R"({"components": {"Lamp": {"hook": null}}})", "Root/A: Lamp.hook: is required"},
        {R"({"components": {"Lamp": {"hook": "X"}}, "children": {"L": {"children": {"X": {}}}, "R": {"children": {"X": {}}}}})",
         "could be Root/A/L/X or Root/A/R/X"},
        {R"({"postion": [0, 0]})", "Root/A: postion: unknown key"},
        {R"({"base": "post"})", "post needs \"watts\""},
        {R"({"base": "post", "with": {"watts": [], "volts": 1}})", "none takes \"volts\""},
        {R"({"base": "hen"})", "loop: hen > egg > hen"},
    };
    // The object is spliced in as child A, hence Root/A in the messages.
    for (const auto& [object, message] : cases) {
        const std::string json = R"({"children": {"A": )" + object + "}}";
        EXPECT_THAT([&] { Build(json); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST_F(TemplateTest, NoPathLeavesTheContentAndABadBundleIsOneErrorLine) {
    std::ofstream(TestFolder() / "secret.txt") << "hidden";
    EXPECT_FALSE(Resources::LoadText("../secret"));
    // An ordinary name loads, so LoadText does not simply refuse everything.
    EXPECT_TRUE(Resources::LoadText("hen"));

    for (const std::string& location : {"file://" + Resources::Folder().string() + "/missing.zip",
                                        "file://" + Resources::Folder().string() + "/../..",
                                        "jar:file://" + TestFolder().string() + "/secret.txt!assets/cow.zip"}) {
        EXPECT_FALSE(Resources::OpenBundle(location));
        EXPECT_EQ(TakeErrors().size(), 1u) << location;
    }
}

}  // namespace
}  // namespace hayloft
