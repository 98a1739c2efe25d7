#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

namespace {

class PlatformTest : public EngineTest {
 protected:
  std::filesystem::path file = options.playerDataFolder / "preferences.json";
};

TEST_F(PlatformTest, PreferencesAreOnDiskByTheEndOfTheFrameAndComeBack) {
  Preferences::SetString("name", "수리");
  Preferences::SetString("notText", "\xff");
  Preferences::SetInt("level", 3);
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  Step();
  EXPECT_THAT(Files::Read(file), testing::Optional(testing::HasSubstr("수리")));

  Restart();
  EXPECT_EQ(Preferences::GetString("name"), "수리");
  EXPECT_EQ(Preferences::GetInt("level"), 3);
  EXPECT_FALSE(Preferences::HasKey("gone"));
  EXPECT_EQ(Preferences::GetInt("name", -1), -1);
  EXPECT_EQ(Preferences::GetString("level", "none"), "none");
}

TEST_F(PlatformTest, DamagedPreferencesAreSetAside) {
  for (const char* damaged : {R"({"level": 3)", "[3]", ""}) {
    Files::Write(file, damaged);
    Restart();
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_EQ(Files::Read(options.playerDataFolder / "preferences.damaged.json"), damaged);
  }
}

TEST_F(PlatformTest, PreferencesThatCannotBeWrittenLastForTheRunAndAreSavedLater) {
  // A file in the folder's place stops even a user whom permissions do not.
  const std::filesystem::path blocked = options.playerDataFolder / "blocked";
  Files::Write(blocked, "");
  Preferences::Open(blocked);
  Preferences::SetInt("level", 3);
  Step();
  EXPECT_EQ(Preferences::GetInt("level"), 3);

  std::filesystem::remove(blocked);
  Preferences::Save();
  Preferences::Open(blocked);
  EXPECT_EQ(Preferences::GetInt("level"), 3);
}

TEST_F(PlatformTest, AWriteNeverTouchesTheOldBytesAndLeavesNoLitter) {
  const std::filesystem::path oldBytes = options.playerDataFolder / "link";
  ASSERT_TRUE(Files::Write(file, "old"));
  std::filesystem::create_hard_link(file, oldBytes);
  ASSERT_TRUE(Files::Write(file, "new"));
  EXPECT_EQ(Files::Read(file), "new");
  EXPECT_EQ(Files::Read(oldBytes), "old");

  std::filesystem::create_directory(options.playerDataFolder / "folder");
  EXPECT_FALSE(Files::Write(options.playerDataFolder / "folder", "bytes"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(options.playerDataFolder), {}), 3);
}

TEST_F(PlatformTest, OnlyWebAndFileAddressesAreOpened) {
  for (const char* url : {"https://example.org/a", "--help", "javascript:go()", "", "file:///pages/terms.html"}) {
    Application::OpenUrl(url);
  }
  EXPECT_THAT(openedUrls, testing::ElementsAre("https://example.org/a", "file:///pages/terms.html"));
}

}  // namespace
