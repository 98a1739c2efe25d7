#include <sys/wait.h>
#include <unistd.h>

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

TEST_F(PlatformTest, AFailedSaveIsTriedAgainUntilItSucceedsAndOnceMoreAtTheEnd) {
  const std::filesystem::path blocked = options.playerDataFolder / "blocked";
  const auto block = [&] { ASSERT_TRUE(Files::Write(blocked, "")); };
  const auto unblock = [&] { std::filesystem::remove_all(blocked); };
  block();
  Preferences::Open(blocked);
  Preferences::SetInt("level", 3);
  Step();
  RunFor(3);  // still blocked
  unblock();
  RunFor(0.5f);
  EXPECT_FALSE(std::filesystem::exists(blocked)) << "not at once";
  RunFor(2);
  EXPECT_THAT(Files::Read(blocked / "preferences.json"), testing::Optional(testing::HasSubstr("3")));

  unblock();
  block();
  Preferences::SetInt("level", 4);
  Step();
  unblock();
  Restart();
  EXPECT_THAT(Files::Read(blocked / "preferences.json"), testing::Optional(testing::HasSubstr("4")));
}

TEST_F(PlatformTest, ASaveThatFindsNoRoomKeepsThePreferencesWholeAndOneLaterSucceeds) {
  Preferences::SetInt("level", 3);
  Step();
  const std::optional<std::string> saved = Files::Read(file);
  ASSERT_THAT(saved, testing::Optional(testing::HasSubstr("3")));

  // A save writes a temporary file first. Where that lies on a full disk, its writes fail with ENOSPC, and the
  // failed save takes it away again.
  const std::filesystem::path temporary = fmt::format("{}.{}.tmp", file.string(), getpid());
  const auto fill = [&] { std::filesystem::create_symlink("/dev/full", temporary); };
  fill();
  Preferences::SetInt("level", 4);
  Step();
  fill();
  RunFor(2.5f);  // one more try, which fails too
  EXPECT_EQ(Files::Read(file), saved);
  EXPECT_EQ(Preferences::GetInt("level"), 4);
  EXPECT_FALSE(std::filesystem::exists(temporary));

  RunFor(2.5f);  // there is room again
  EXPECT_THAT(Files::Read(file), testing::Optional(testing::HasSubstr("4")));
  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), 4);
}

TEST_F(PlatformTest, AStartClearsAwayTheTemporaryFilesOfKilledWrites) {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const auto name = [](pid_t process) { return fmt::format("preferences.json.{}.tmp", process); };
  for (const std::string& litter : {name(gone), name(getpid()), fmt::format("a.png.{}.tmp", gone)}) {
    ASSERT_TRUE(Files::Write(options.playerDataFolder / litter, "{"));
  }
  const std::vector<std::string> kept = {name(getppid()), "notes.tmp", "x.12a.tmp", "preferences.json"};
  for (const std::string& file : kept) ASSERT_TRUE(Files::Write(options.playerDataFolder / file, "{}"));

  Restart();
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(options.playerDataFolder)) {
    left.push_back(entry.path().filename().string());
  }
  EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept));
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

TEST_F(PlatformTest, OnlyWebPagesAndTheGamesOwnAddressesAreOpened) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/a?b=c#d", true},
      {"http://example.org", true},
      {"https://store.example/app?id=a.b%26c", true},
      {"HTTPS://EXAMPLE.ORG/B", true},
      {"hTTp://example.org/", true},
      {"https://example.org/봄", true},
      {"file:///etc/passwd", false},
      {"FILE:///etc/passwd", false},
      {"file://localhost/etc/passwd", false},
      {"javascript:alert(1)", false},
      {"JavaScript:alert(1)//https://example.org/", false},
      {"data:text/html,<script>alert(1)</script>", false},
      {"/pages/terms.html", false},
      {"terms.html", false},
      {"//example.org/a", false},
      {"example.org", false},
      {"", false},
      {" ", false},
      {" https://example.org/", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n", false},
      {"https://example.org/\t", false},
      {"https://example.org@evil.example/", false},
      {"https://user:secret@example.org/", false},
      {"https://:@example.org/", false},
      {"https://example.org\\@evil.example/", false},
      {"http://", false},
      {"ftp://example.org/", false},
      {"mailto:a@example.org", false},
      {"market://details?id=a.b", false},
      {"--help", false},
      {"file:///game/pages/terms.html", true},  // allowed below
      {"file:///game/pages/terms.html?x", false},
  };
  Application::AllowUrl("file:///game/pages/terms.html");
  std::vector<std::string> expected;
  for (const auto& [url, mayOpen] : cases) {
    EXPECT_EQ(Application::MayOpenUrl(url), mayOpen) << url;
    Application::OpenUrl(url);
    if (mayOpen) expected.emplace_back(url);
  }
  EXPECT_EQ(openedUrls, expected);

  Restart();
  Application::OpenUrl("file:///game/pages/terms.html");
  EXPECT_EQ(openedUrls, expected) << "allowed for one run only";
}

}  // namespace
