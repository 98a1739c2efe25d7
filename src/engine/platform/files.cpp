/*
 * Reads and replaces whole files, and reports failure through return values. A temporary file's
 * name carries its writer's process number, which RemoveStaleTemporaries reads back to tell
 * leftovers from writes that are still under way.
 */
#include "engine/platform/files.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool WriteToDisk(const std::filesystem::path& path, std::string_view bytes) {
  const File file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  // Writing an item of size 0 returns 0, which would pass for a failure, so empty contents skip
  // the call.
  if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return false;
  // fflush hands the buffer to the system and fsync sends it on to the disk. Both must come before
  // the rename, or a power cut could leave the final name on an incomplete file.
  return std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

constexpr std::string_view TEMPORARY_ENDING = ".tmp";

std::filesystem::path TemporaryFor(const std::filesystem::path& file) {
  return file.string() + "." + std::to_string(getpid()) + std::string(TEMPORARY_ENDING);
}

// The process that writes a temporary file, named "<file>.<process>.tmp"; 0 for any other name.
pid_t WriterOf(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  if (!name.ends_with(TEMPORARY_ENDING)) return 0;
  // "save.json.412.tmp" leaves "save.json.412", whose last dot is at 9, and so gives 412. With
  // "4x" in place of 412 the parse stops before the end and the answer is 0.
  const std::string_view rest = std::string_view(name).substr(0, name.size() - TEMPORARY_ENDING.size());
  const std::size_t dot = rest.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return 0;
  pid_t process = 0;
  const auto [end, error] = std::from_chars(rest.data() + dot + 1, rest.data() + rest.size(), process);
  return error == std::errc() && end == rest.data() + rest.size() && process > 0 ? process : 0;
}

// Another game in the same folder may be writing its own at this moment.
bool IsRunning(pid_t process) { return process != getpid() && (kill(process, 0) == 0 || errno != ESRCH); }

}  // namespace

std::optional<std::string> Files::Read(const std::filesystem::path& file) {
  const File stream(std::fopen(file.c_str(), "rb"));
  if (!stream) return std::nullopt;
  std::string bytes;
  std::array<char, BUFSIZ> block;
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), stream.get())) {
    bytes.append(block.data(), count);
  }
  // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart. An
  // empty file gives an empty string, not nullopt.
  if (std::ferror(stream.get())) return std::nullopt;
  return bytes;
}

bool Files::Write(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);

  // The process number keeps two running games out of each other's temporary file.
  const std::filesystem::path temporary = TemporaryFor(file);
  if (WriteToDisk(temporary, bytes)) {
    std::filesystem::rename(temporary, file, error);
    if (!error) return true;
  }
  // After a failed write or rename the target still has its old contents.
  std::filesystem::remove(temporary, error);
  return false;
}

void Files::RemoveStaleTemporaries(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const pid_t writer = WriterOf(entry->path());
    std::error_code ignored;
    // Signal 0 only asks whether a process exists, and one that we may not signal counts as
    // running. Our own number counts as stale, so this must not run during a write of our own.
    if (writer != 0 && !IsRunning(writer) && entry->is_regular_file(ignored))
      std::filesystem::remove(entry->path(), ignored);
  }
}
