#include "platform/xapi/locale/locale_api.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/xapi/locale/locale_constants.h"
#include "runtime/cvar/cvar.h"

namespace xapi {
namespace {

class LocaleApiTest : public ::testing::Test {
protected:
    void TearDown() override {
        kiv::cvar::SetFlagByName("console_language", std::to_string(kLanguageEnglish));
        kiv::cvar::SetFlagByName("game_region", std::to_string(kGameRegionNorthAmerica));
    }
    static void Set(const char* language, const char* region) {
        ASSERT_TRUE(kiv::cvar::SetFlagByName("console_language", language));
        ASSERT_TRUE(kiv::cvar::SetFlagByName("game_region", region));
    }
};

TEST_F(LocaleApiTest, EnglishAndNorthAmericaByDefault) {
    EXPECT_EQ(XGetLanguage(), kLanguageEnglish);
    EXPECT_EQ(XGetGameRegion(), kGameRegionNorthAmerica);
}

TEST_F(LocaleApiTest, LanguageFromTheFlagElseByRegion) {
    const struct {
        const char* language;
        const char* region;
        uint32_t expected;
    } cases[] = {
        {"3", "255", 3},
        {"12", "257", 12},
        {"7", "766", 7},
        {"0", "257", kLanguageJapanese},   // not set: the Japanese region's language
        {"13", "257", kLanguageJapanese},  // out of range counts as not set
        {"0", "255", kLanguageEnglish},
        {"0", "766", kLanguageEnglish},
    };
    for (const auto& c : cases) {
        Set(c.language, c.region);
        EXPECT_EQ(XGetLanguage(), c.expected) << c.language << " in region " << c.region;
    }
    EXPECT_EQ(XGetGameRegion(), kGameRegionEurope);
}

}  // namespace
}  // namespace xapi
