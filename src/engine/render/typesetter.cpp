/*
 * Turns a block of text with colour tags into a texture just large enough for it. The text is
 * parsed into coloured letters, wrapped and measured at smaller and smaller sizes until it fits,
 * cut short with an ellipsis if allowed, and then painted line by line. Lines are views into the
 * vector of letters, which must therefore stay unchanged while a layout is in use. One font serves
 * all calls and keeps the size last set, so measuring and painting must happen at the same size,
 * and one call must end before another begins.
 */
#include "engine/render/typesetter.h"

#include <SDL_ttf.h>

#include <charconv>
#include <optional>

#include "engine/base/fault.h"
#include "engine/render/bitmap.h"
#include "engine/resources/resources.h"

namespace {

constexpr std::string_view FONT_FILE = "Fonts/NanumSquareRoundB.ttf";
constexpr float LINE_SPACING = 1.3f;  // in font sizes
constexpr int SMALLEST_SIZE = 6;
constexpr float SHRINK = 0.94f;

struct Letter {
  char32_t code;
  Pixel color;
};
using Line = std::span<const Letter>;

class Font {
 public:
  // Read whole and checked, since the font library would draw what a damaged file holds.
  Font() : _bytes(Resources::Read(FONT_FILE)) {
    // A failure here or in opening the font leaves _font null, so the one check below covers both.
    if (TTF_Init() == 0) {
      _font =
          TTF_OpenFontRW(SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size())), SDL_TRUE, SMALLEST_SIZE);
    }
    if (!_font) throw EngineError(fmt::format("{} cannot be opened: {}", FONT_FILE, TTF_GetError()));
    TTF_SetFontHinting(_font, TTF_HINTING_LIGHT);
  }
  ~Font() {
    TTF_CloseFont(_font);
    TTF_Quit();
  }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  void SetSize(int pixels) {
    TTF_SetFontSize(_font, pixels);
    _lineStep = static_cast<int>(std::lround(static_cast<float>(pixels) * LINE_SPACING));
  }
  int LineStep() const { return _lineStep; }
  // Needs at least one line, which Wrap gives even when there are no letters.
  int Height(std::size_t lines) const { return (static_cast<int>(lines) - 1) * _lineStep + TTF_FontHeight(_font); }
  int Width(Line line) const {
    int width = 0;
    TTF_SizeUNICODE(_font, Codes(line).data(), &width, nullptr);
    return width;
  }
  Bitmap Paint(Line line) const {
    return Bitmap(TTF_RenderUNICODE_Blended(_font, Codes(line).data(), {255, 255, 255, 255}));
  }

 private:
  static std::vector<Uint16> Codes(Line line) {
    std::vector<Uint16> codes;
    // The library takes 16-bit codes ending in a zero, so a code beyond them is shown as a
    // question mark.
    for (const Letter& letter : line) codes.push_back(letter.code <= 0xffff ? letter.code : '?');
    codes.push_back(0);
    return codes;
  }

  std::string _bytes;  // which the font reads from while it is open
  TTF_Font* _font = nullptr;
  int _lineStep = 0;
};

Font& TheFont() {
  static Font font;
  return font;
}

// Decodes one UTF-8 sequence from text that must not be empty. The first byte gives the length and
// its own low bits, and each further byte adds six: c3 a9 gives 3, then 3 << 6 | 0x29 = 0xe9. A
// sequence cut off by the end of the text uses up what is left.
char32_t TakeCodePoint(std::string_view& text) {
  const auto first = static_cast<std::uint8_t>(text.front());
  const std::size_t length = first < 0xc0 ? 1 : first < 0xe0 ? 2 : first < 0xf0 ? 3 : 4;
  char32_t code = length == 1 ? first : first & (0x7f >> length);
  for (const char next : text.substr(1, length - 1)) code = code << 6 | (next & 0x3f);
  text.remove_prefix(std::min(length, text.size()));
  return code;
}

// Takes <color=#rrggbb> or <color=#rrggbbaa> off the front of the text, if it is there.
std::optional<Pixel> TakeColorTag(std::string_view& text) {
  constexpr std::string_view OPENING = "<color=#";
  if (!text.starts_with(OPENING)) return std::nullopt;
  const std::string_view rest = text.substr(OPENING.size());
  std::uint32_t value = 0;
  // Counts the digits even when the value overflows, so nine or more are refused below. Six digits
  // get full alpha: ff8000 becomes ff8000ff. On refusal the text is untouched, and Parse takes the
  // tag as plain letters.
  const std::size_t digits = std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr - rest.data();
  if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>')) return std::nullopt;
  if (digits == 6) value = value << 8 | 0xff;
  text = rest.substr(digits + 1);
  const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
  return Pixel{byte(24), byte(16), byte(8), byte(0)};
}

std::vector<Letter> Parse(std::string_view text, Color color) {
  constexpr std::string_view CLOSING = "</color>";
  const auto byte = [](float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  };
  // A stack, so that tags can nest. The block's own colour stays at the bottom: a closing tag
  // without an opening one is kept as text.
  std::vector<Pixel> colors{{byte(color.r), byte(color.g), byte(color.b), byte(color.a)}};
  std::vector<Letter> letters;
  while (!text.empty()) {
    if (const std::optional<Pixel> tagged = TakeColorTag(text)) {
      colors.push_back(*tagged);
    } else if (colors.size() > 1 && text.starts_with(CLOSING)) {
      colors.pop_back();
      text.remove_prefix(CLOSING.size());
    } else if (const char32_t code = TakeCodePoint(text); code >= ' ' || code == '\n') {
      letters.push_back({code, colors.back()});
    }
  }
  return letters;
}

// Lines break only at spaces: a word that is too long makes the text shrink.
std::vector<Line> Wrap(Line letters, const Font& font, float width) {
  std::vector<Line> lines;
  std::size_t start = 0, lastGap = 0;
  for (std::size_t i = 0; i <= letters.size(); ++i) {
    const bool endsLine = i == letters.size() || letters[i].code == '\n';
    if (!endsLine && letters[i].code != ' ') continue;
    // Tried at each space and line end. If the text up to here is too wide, the line ends at the
    // previous gap, whose space is dropped. With room for five equal letters, "aa bb cc" is too
    // wide at its end and breaks into "aa bb" and "cc". Without a gap after `start`, the word
    // stays whole.
    if (lastGap > start && static_cast<float>(font.Width(letters.subspan(start, i - start))) > width) {
      lines.push_back(letters.subspan(start, lastGap - start));
      start = lastGap + 1;
    }
    lastGap = i;
    if (endsLine) {
      lines.push_back(letters.subspan(start, i - start));
      start = i + 1;
    }
  }
  return lines;
}

// Paints one run of each colour after another, with the line's top-left corner at (left, top).
void PaintLine(Line line, const Font& font, int left, int top, Texture& texture) {
  for (std::size_t start = 0, end = 0; start < line.size(); start = end) {
    const Pixel color = line[start].color;
    while (end < line.size() && line[end].color == color) ++end;
    const Line run = line.subspan(start, end - start);
    // The library paints no bitmap for text without width.
    if (font.Width(run) == 0) continue;
    const Bitmap bitmap = font.Paint(run);
    // Measures all that comes before the run, so that it starts where it would in an unbroken
    // line.
    const int x = left + font.Width(line.first(start));
    const int width = std::min(bitmap.Width(), texture.Width() - x);
    // Bitmap rows go down and texture rows up; stopping at `top` keeps the row written from
    // falling below 0.
    for (int y = 0; y < std::min(bitmap.Height(), top) && width > 0; ++y) {
      const std::span row(bitmap.Row(y), width);
      for (Pixel& pixel : row) pixel = {color.r, color.g, color.b, static_cast<std::uint8_t>(pixel.a * color.a / 255)};
      texture.SetPixels({x, top - 1 - y, width, 1}, row);
    }
  }
}

// What a text would take at the font's size.
struct Layout {
  std::vector<Line> lines;
  int width = 0, height = 0;
  bool fits = false;
};

Layout Arrange(Line letters, const Font& font, Vec2 room) {
  Layout layout{Wrap(letters, font, room.x)};
  for (const Line line : layout.lines) layout.width = std::max(layout.width, font.Width(line));
  layout.height = font.Height(layout.lines.size());
  layout.fits = static_cast<float>(layout.width) <= room.x && static_cast<float>(layout.height) <= room.y;
  return layout;
}

// The longest beginning of the letters that fits with an ellipsis after it, which `letters` then holds.
Layout Cut(std::vector<Letter>& letters, const Font& font, Vec2 room) {
  const auto shortened = [&](std::size_t count) {
    std::vector<Letter> kept(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(count));
    const Pixel color = count > 0 ? kept.back().color : letters.front().color;
    kept.insert(kept.end(), 3, Letter{'.', color});
    return kept;
  };
  // Halves the range between a count that fits and one that does not: if 6 of 10 letters fit, it
  // tries 5, 7 and 6. A count of 0 is never tried, so the dots alone are the last resort even
  // where they do not fit.
  std::size_t fitting = 0;
  for (std::size_t beyond = letters.size(); beyond - fitting > 1;) {  // `beyond` is known not to fit
    const std::size_t middle = (fitting + beyond) / 2;
    const std::vector<Letter> tried = shortened(middle);
    (Arrange(tried, font, room).fits ? fitting : beyond) = middle;
  }
  letters = shortened(fitting);
  // Assigning the letters has left earlier views of them invalid, so the layout is made anew.
  return Arrange(letters, font, room);
}

}  // namespace

void OpenTypeface() { TheFont(); }

TexturePtr Typeset(const TextBlock& block) {
  Font& font = TheFont();
  std::vector<Letter> letters = Parse(block.text, block.color);
  const int largest = std::max(SMALLEST_SIZE, static_cast<int>(std::lround(block.fontSize)));
  const int smallest = std::clamp(static_cast<int>(std::lround(block.minFontSize)), SMALLEST_SIZE, largest);
  Layout layout;
  // Truncation makes every step smaller: 20, 18, 16, 15. The loop stops before going below
  // `smallest`, which may itself go untried, and leaves the font at the size that `layout` was
  // measured with.
  for (int size = largest;; size = static_cast<int>(static_cast<float>(size) * SHRINK)) {
    font.SetSize(size);
    layout = Arrange(letters, font, block.room);
    const int next = static_cast<int>(static_cast<float>(size) * SHRINK);
    if (layout.fits || next < smallest) break;
  }
  if (!layout.fits && block.minFontSize > 0 && !letters.empty()) layout = Cut(letters, font, block.room);
  const auto& [lines, width, height, fits] = layout;
  // Nothing would show, as with empty text, so callers must expect null.
  if (width == 0) return nullptr;

  // Even sides put the centre on a corner of the pixels.
  auto texture = std::make_shared<Texture>(width + width % 2, height + height % 2);
  // The row just above the current line, since texture rows count from the bottom.
  int top = texture->Height();
  for (const Line line : lines) {
    const int slack = width - font.Width(line);
    const int left = block.align == TextAlign::Left ? 0 : block.align == TextAlign::Center ? slack / 2 : slack;
    PaintLine(line, font, left, top, *texture);
    top -= font.LineStep();
  }
  return texture;
}
