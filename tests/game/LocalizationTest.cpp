/*
 * Checks how text tables are read, how English fills their gaps and how the device's language
 * becomes a language code. Files are added by each test itself, and the language comes from an
 * Application provided after a restart.
 */
#include "game/Localization.h"
#include "platform/system/Application.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

class LocalizationTest : public WorldTest {
protected:
    void UseDeviceLanguage(const std::string& language) {
        Restart();
        World::Provide(std::make_unique<Application>(Application::Device{.language = language}));
    }
};

TEST_F(LocalizationTest, ATableGivesTheLinesThatCanBeRead) {
    // The byte order mark, the carriage return and the missing last line end do no harm, and the
    // first of two equal keys wins. Lines without a quoted key or with invalid UTF-8 are left out.
    // The slashes inside the link count as a comment and cut off its closing quote, so the key
    // stays with an empty value.
    AddFile("table.txt",
            "\xEF\xBB\xBF\"first\" = \"Grüße\"\r\n"
            "// \"comment\" = \"no\"\n"
            "\"breaks\"=\"a\\nb\\tc\"  // why\n"
            "\"first\" = \"again\"\n"
            "no key = here\n"
            "\"unclosed = 1\n"
            "\"link\" = \"http://example.org\"\n"
            "\"bytes\" = \"\xC3(\xFF\"\n"
            "\"last\" = \"end\"");
    Localization::Dictionary table;
    Localization::FillDictionary("table", table);
    EXPECT_EQ(table,
              (Localization::Dictionary{{"first", "Grüße"}, {"breaks", "a\nb\tc"}, {"link", ""}, {"last", "end"}}));
}

TEST_F(LocalizationTest, EnglishStandsInForWhatALanguageLacks) {
    UseDeviceLanguage("zh");
    // Holds a single key. The others come from English if the flag allows it, and a key that
    // neither has gives "[NULL]" even then.
    AddFile("Localization/zh/popups-zh.txt", R"("rate_ok" = "own")");
    EXPECT_EQ(Localization::getLocalizedString("rate_ok", true), "own");
    EXPECT_EQ(Localization::getLocalizedString("rate_later", true), "Later");
    EXPECT_EQ(Localization::getLocalizedString("rate_later", false), "[NULL]");
    EXPECT_EQ(Localization::getLocalizedString("unknown", true), "[NULL]");
}

TEST_F(LocalizationTest, TheDeviceLanguageBecomesACode) {
    // An unsupported language gives English, and so does "..", which would otherwise become a step
    // in a file path. An empty language stays empty.
    const std::pair<const char*, const char*> cases[] = {{"uk", "uk"},      {"nb", "no"}, {"hi", "en"},
                                                         {"zh-Hans", "en"}, {"..", "en"}, {"", ""}};
    for (const auto& [device, code] : cases) {
        UseDeviceLanguage(device);
        EXPECT_EQ(Localization::GetSystemLanguages(), code) << device;
    }
}

}  // namespace
}  // namespace hayloft
