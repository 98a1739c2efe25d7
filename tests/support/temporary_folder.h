/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// An empty folder that is removed with all that it holds.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "ten-heroes-XXXXXX";
    // mkdtemp writes the real name over the X's, so the pattern is the path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    _path = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw from the destructor.
    std::filesystem::remove_all(_path, ignored);
  }
  // A copy would remove the folder while the other still uses it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};
