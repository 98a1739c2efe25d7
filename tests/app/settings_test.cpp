/*
 * Writes small settings files into the player's data folder and loads them. A setting that the
 * file leaves out must keep its default, and a file that is wrong or absent must throw an
 * EngineError.
 */
#include "app/settings.h"

#include "engine/platform/files.h"
#include "support/game_test.h"

using testing::HasSubstr;

class SettingsTest : public GameTest {
 protected:
  Settings Load(const std::string& yaml) {
    const std::filesystem::path file = options.playerDataFolder / "mine.yaml";
    Files::Write(file, yaml);
    return LoadSettings(file);
  }
};

TEST_F(SettingsTest, AFileChangesOnlyWhatItNames) {
  const Settings settings = Load("serverHost: promo.example\nprivacyUrlEn: https://example.org/privacy");
  EXPECT_EQ(settings.serverHost, "promo.example");
  // The file names neither the port nor the Korean page, so both are defaults, and the page comes
  // out as a full file URL.
  EXPECT_EQ(settings.serverPort, 2021);
  EXPECT_EQ(settings.englishPages.privacy, "https://example.org/privacy");
  EXPECT_THAT(settings.koreanPages.privacy, testing::MatchesRegex("file:///.*/Pages/privacy_ko.html"));
}

TEST_F(SettingsTest, AWrongSettingIsRefusedWithItsLine) {
  for (const std::string& wrong :
       std::vector<std::string>{"serverHots: a", "serverHost: http://a/", "serverPort: 70000", "serverPort: many",
                                "versionCode: -1", "storeAddress: ftp://a/", "serviceUrlKo: Pages/none.html",
                                "privacyUrlEn: " + std::string(5000, 'x')}) {  // too long a name for the system
    EXPECT_THAT([&] { Load("bannerId: a\n" + wrong); }, testing::ThrowsMessage<EngineError>(HasSubstr("mine.yaml:2")))
        << wrong;
  }
  EXPECT_THROW(LoadSettings(options.playerDataFolder / "absent.yaml"), EngineError);
}
