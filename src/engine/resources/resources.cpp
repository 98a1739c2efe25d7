/*
 * Serves the files below one root folder and checks them against the index that the bake wrote
 * there. Open sets the root and loads the index, so it comes before the other calls. Read passes
 * what it loads through Verify, and Document builds on Read, keeping parsed files in a map behind
 * a lock.
 */
#include "engine/resources/resources.h"

#include <zlib.h>

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/base/fault.h"
#include "engine/resources/index.h"

namespace {

constexpr const char* DOCUMENT_EXTENSION = ".yaml";

std::filesystem::path root;
ResourceIndex bakedIndex;
std::mutex documentsLock;
std::map<std::string, Data, std::less<>> documents;

// The int that a value holds; a real, or a whole number beyond an int, which converting would garble, is refused.
int IntAt(const nlohmann::json& value) {
  // The JSON library stores whole numbers without a sign as unsigned, so each sort is compared in
  // its own type: 3000000000 is refused here instead of wrapping.
  const bool fits = value.is_number_unsigned()
                        ? std::in_range<int>(value.get<std::uint64_t>())
                        : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
  if (!fits) throw EngineError("expected a whole number of a sane size");
  return value.get<int>();
}

std::vector<int> IntsAt(const nlohmann::json& list) {
  // Needed because the loop below would visit a lone number as if it were a list of one.
  if (!list.is_array()) throw EngineError("expected a list");
  std::vector<int> numbers;
  for (const auto& value : list) numbers.push_back(IntAt(value));
  return numbers;
}

Vec2 PairAt(const nlohmann::json& list, int first) {
  return {list.at(first).get<float>(), list.at(first + 1).get<float>()};
}

// The bake writes the cells' bits as hexadecimal digits, the first cell in the highest bit.
ResourceIndex::Cells CellsOf(const nlohmann::json& cells, Vec2 pixels) {
  ResourceIndex::Cells parsed{
      .columns = IntsAt(cells.at("columns")), .rows = IntsAt(cells.at("rows")), .clearEdge = cells.at("clearEdge")};
  // Compared as reals: a damaged index can give a length beyond any int.
  const auto isGridLine = [](const std::vector<int>& lines, float length) {
    // Lines must start at 0, end at the picture's length and rise strictly: for a length of 40,
    // {0, 16, 40} passes and {0, 16, 16, 40} does not. The size is tested first, as front and back
    // need an element.
    return lines.size() >= 2 && lines.front() == 0 && static_cast<float>(lines.back()) == length &&
           std::ranges::adjacent_find(lines, std::greater_equal{}) == lines.end();
  };
  if (!isGridLine(parsed.columns, pixels.x) || !isGridLine(parsed.rows, pixels.y)) {
    throw EngineError("a picture's cells do not cover it");
  }
  const std::string digits = cells.at("kept");
  // Three column lines and three row lines enclose 2 x 2 = 4 cells, which fit in one digit; a
  // fifth cell would need a second.
  parsed.kept.resize((parsed.columns.size() - 1) * (parsed.rows.size() - 1));
  if (digits.size() * 4 < parsed.kept.size()) throw EngineError("a picture's cells are cut short");
  for (std::size_t i = 0; i < parsed.kept.size(); ++i) {
    const int digit = std::stoi(digits.substr(i / 4, 1), nullptr, 16);
    // Digit "a" is 1010 in binary, so of its four cells the first and third are kept.
    parsed.kept[i] = (digit >> (3 - i % 4) & 1) != 0;
  }
  return parsed;
}

ResourceIndex ParseIndex(const std::string& text) {
  const auto json = nlohmann::json::parse(text);
  ResourceIndex parsed;
  for (const auto& page : json.at("pages")) {
    parsed.pages.push_back({page.at("file"), page.at("owner"), IntAt(page.at("width")), IntAt(page.at("height"))});
  }
  for (const auto& [path, picture] : json.at("pictures").items()) {
    const Vec2 corner = PairAt(picture.at("rect"), 0);
    const int page = IntAt(picture.at("page"));
    // Pages are parsed before pictures so that this index can be checked against them.
    if (page < 0 || page >= std::ssize(parsed.pages)) throw EngineError(fmt::format("{} is on no page", path));
    // "rect" holds a corner and a size, while pixels takes two corners: [10, 20, 30, 40] becomes
    // (10, 20) and (40, 60). The numbers of "quad" are passed on as they stand.
    parsed.pictures[path] = {.page = page,
                             .pixels = {corner, corner + PairAt(picture.at("rect"), 2)},
                             .size = PairAt(picture.at("size"), 0),
                             .pivot = PairAt(picture.at("pivot"), 0),
                             .quad = {PairAt(picture.at("quad"), 0), PairAt(picture.at("quad"), 2)},
                             .opaque = picture.at("opaque")};
    if (picture.contains("cells")) {
      parsed.pictures[path].cells = CellsOf(picture.at("cells"), PairAt(picture.at("rect"), 2));
    }
  }
  json.at("recordings").get_to(parsed.recordingLengths);
  json.at("scenes").get_to(parsed.sceneOwners);
  // "files" and "checks" may be absent; then RequireAllFiles has nothing to look for and Verify
  // accepts any bytes.
  parsed.files = json.value("files", parsed.files);
  // Held in a variable because items() refers to the object it is called on, which must outlive
  // the loop.
  const nlohmann::json checks = json.value("checks", nlohmann::json::object());
  for (const auto& [path, check] : checks.items()) {
    parsed.checks[path] = {.size = check.at(0), .crc = check.at(1)};
  }
  return parsed;
}

// A recording that cannot be read plays silent, and says so when it is played.
bool IsRecording(std::string_view file) {
  constexpr std::string_view EXTENSION = ".ogg";
  // The ending is tested first, so the subtraction cannot wrap. "Sounds/Bell.ogg" is looked up as
  // "Sounds/Bell".
  return file.ends_with(EXTENSION) &&
         bakedIndex.recordingLengths.contains(file.substr(0, file.size() - EXTENSION.size()));
}

}  // namespace

void Resources::Open(const std::filesystem::path& folder) {
  root = folder;
  documents.clear();
  // Emptied before the new index is read, since Read would otherwise check it against the previous
  // game's sums. It also stays empty when parsing fails. Clearing the documents ends every
  // reference that Document gave out.
  bakedIndex = {};
  if (folder.empty()) return;
  try {
    bakedIndex = ParseIndex(Read("index.json"));
  } catch (const std::exception&) {
    throw EngineError("the game's data is missing or damaged in " + folder.string());
  }
}

void Resources::RequireAllFiles() {
  for (const std::string& file : bakedIndex.files) {
    if (IsRecording(file)) continue;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(Locate(file), ignored)) {
      throw EngineError(fmt::format("the game's data in {} is incomplete: {} is missing", root.string(), file));
    }
  }
}

const ResourceIndex& Resources::Index() { return bakedIndex; }

std::string_view Resources::Normalize(std::string_view path) {
  while (path.starts_with('/')) path.remove_prefix(1);
  return path;
}

// Joining a path that starts with "/" would replace the root altogether, so the slash has to go
// first.
std::filesystem::path Resources::Locate(std::string_view path) { return root / Normalize(path); }

std::string Resources::Read(std::string_view path) {
  // Binary, because Verify compares the exact size and checksum.
  const std::ifstream file(Locate(path), std::ios::binary);
  if (!file) {
    // What the bake wrote is missing; anything else was never there.
    const bool wasBaked = bakedIndex.checks.contains(Normalize(path));
    throw EngineError(wasBaked ? fmt::format("{} is missing", path) : fmt::format("there is no resource {}", path));
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  std::string read = std::move(bytes).str();
  Verify(path, read);
  return read;
}

void Resources::Verify(std::string_view path, std::string_view bytes) {
  const auto check = bakedIndex.checks.find(Normalize(path));
  // A file that the index has no check for passes, as index.json itself does while Open reads it.
  if (check == bakedIndex.checks.end()) return;
  const auto [size, crc] = check->second;
  // Sizes are compared before the checksum: it is cheaper, and the message can say how the file
  // differs.
  if (bytes.size() < size) {
    throw EngineError(fmt::format("{} is damaged: it is cut short, at {} of {} bytes", path, bytes.size(), size));
  }
  if (bytes.size() > size)
    throw EngineError(fmt::format("{} is damaged: it has {} bytes, not {}", path, bytes.size(), size));
  const auto* start = reinterpret_cast<const Bytef*>(bytes.data());
  if (crc32_z(crc32_z(0, nullptr, 0), start, bytes.size()) != crc) {
    throw EngineError(fmt::format("{} is damaged: its bytes are not those that were baked", path));
  }
}

bool Resources::HasDocument(std::string_view path) {
  {
    const std::scoped_lock lock(documentsLock);
    if (documents.contains(Normalize(path))) return true;
  }
  std::error_code ignored;
  // += extends the file name, where / would add another folder level.
  return std::filesystem::is_regular_file(Locate(path) += DOCUMENT_EXTENSION, ignored);
}

const Data& Resources::Document(std::string_view path) {
  path = Normalize(path);
  {
    // The lock is not held while the file is read and parsed, so two threads may parse the same
    // document. The emplace below keeps the first result and gives it to both. Map entries do not
    // move, so the reference stays good as others are added.
    const std::scoped_lock lock(documentsLock);
    if (const auto known = documents.find(path); known != documents.end()) return known->second;
  }
  const std::string file = std::string(path) + DOCUMENT_EXTENSION;
  Data parsed = Data::Parse(Read(file), file);
  const std::scoped_lock lock(documentsLock);
  return documents.emplace(path, std::move(parsed)).first->second;
}

std::vector<std::string> Resources::Documents(std::string_view folder) {
  std::vector<std::string> paths;
  std::error_code ignored;
  // With an error code, a missing folder gives an empty list instead of an exception.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Locate(folder), ignored)) {
    if (entry.path().extension() != DOCUMENT_EXTENSION) continue;
    // Relative to the root, not to the folder, so that a result can be handed straight to
    // Document.
    paths.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
  }
  // Directory iteration has no defined order.
  std::sort(paths.begin(), paths.end());
  return paths;
}
