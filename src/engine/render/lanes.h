#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

// The body of the lanes: the processor's own where it has SSE2 or 64-bit ARM's NEON, else plain integers, which
// every processor has and which give the same results lane for lane. SCALAR_LANES asks for plain integers anywhere.
#if defined(__SSE2__) && !defined(SCALAR_LANES)
#include <emmintrin.h>
#define LANES_SSE2 1
#define LANES_BODY sse2
#elif defined(__ARM_NEON) && defined(__aarch64__) && !defined(SCALAR_LANES)
#include <arm_neon.h>
#define LANES_NEON 1
#define LANES_BODY neon
#else
#define LANES_BODY scalar
#endif

// A pixel is four bytes in memory, red first, and the raster reads it as one word with red in the low byte.
static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

// Each body in a namespace of its own, so that two in one program never meet.
namespace raster::LANES_BODY {

// The 16 bytes that the pixel code works on at once: four pixels of 8-bit channels, or two of 16-bit ones,
// wide enough for a product of two channels. For the raster's own use.
class Lanes {
 public:
  Lanes() = default;

  // Four pixels of 8-bit channels

  static Lanes Pixels(std::uint32_t first, std::uint32_t second = 0, std::uint32_t third = 0, std::uint32_t fourth = 0);
  static Lanes LoadTwo(const std::uint32_t* pixels);  // the other two are 0
  static Lanes LoadFour(const std::uint32_t* pixels);
  void StoreFour(std::uint32_t* pixels) const;
  std::uint64_t FirstTwo() const;  // the first pixel in the low half
  // The first two pixels of each, one after the other: a's first, b's first, a's second, b's second.
  static Lanes Interleave(Lanes a, Lanes b);
  bool IsZero() const;
  bool AreOpaque() const;     // all four pixels
  Lanes ClearPixels() const;  // all ones in the pixels that are 0, else 0
  Lanes operator|(Lanes other) const;
  Lanes operator&(Lanes other) const;

  // Two pixels of 16-bit channels

  static Lanes Channels(std::uint16_t first, std::uint16_t second);  // in each channel of each pixel
  static Lanes Even(std::uint16_t value) { return Channels(value, value); }
  Lanes WidenLow() const;   // the first two pixels
  Lanes WidenHigh() const;  // the last two
  // Four pixels of 8-bit channels from two of 16, each held between 0 and 255 as a signed number.
  static Lanes Narrow(Lanes low, Lanes high);
  Lanes Alphas() const;  // each pixel's alpha in all four of its channels
  // Wrapping at 16 bits, as the low half of a product.
  Lanes operator+(Lanes other) const;
  Lanes operator-(Lanes other) const;
  Lanes operator*(Lanes other) const;
  template <int BITS>
  Lanes ShiftRight() const;

 private:
#if defined(LANES_SSE2)
  explicit Lanes(__m128i lanes) : _lanes(lanes) {}
  __m128i _lanes = _mm_setzero_si128();
#elif defined(LANES_NEON)
  explicit Lanes(uint8x16_t lanes) : _lanes(lanes) {}
  uint16x8_t Words() const { return vreinterpretq_u16_u8(_lanes); }
  static Lanes OfWords(uint16x8_t words) { return Lanes(vreinterpretq_u8_u16(words)); }
  uint8x16_t _lanes = vdupq_n_u8(0);
#else
  // The bytes of the lanes in memory order, as the other bodies hold them.
  std::array<std::uint8_t, 16> Bytes() const { return std::bit_cast<std::array<std::uint8_t, 16>>(_words); }
  static Lanes OfBytes(const std::array<std::uint8_t, 16>& bytes) {
    Lanes lanes;
    lanes._words = std::bit_cast<std::array<std::uint16_t, 8>>(bytes);
    return lanes;
  }
  std::array<std::uint32_t, 4> Words32() const { return std::bit_cast<std::array<std::uint32_t, 4>>(_words); }
  static Lanes OfWords32(const std::array<std::uint32_t, 4>& words) {
    Lanes lanes;
    lanes._words = std::bit_cast<std::array<std::uint16_t, 8>>(words);
    return lanes;
  }
  template <class Operation>
  Lanes EachWord(Lanes other, Operation operation) const {
    Lanes result;
    for (int i = 0; i < 8; ++i)
      result._words[i] = static_cast<std::uint16_t>(operation(unsigned{_words[i]}, unsigned{other._words[i]}));
    return result;
  }
  std::array<std::uint16_t, 8> _words{};
#endif
};

#if defined(LANES_SSE2)

inline Lanes Lanes::Pixels(std::uint32_t first, std::uint32_t second, std::uint32_t third, std::uint32_t fourth) {
  return Lanes(_mm_set_epi32(static_cast<int>(fourth), static_cast<int>(third), static_cast<int>(second),
                             static_cast<int>(first)));
}
inline Lanes Lanes::LoadTwo(const std::uint32_t* pixels) {
  return Lanes(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels)));
}
inline Lanes Lanes::LoadFour(const std::uint32_t* pixels) {
  return Lanes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)));
}
inline void Lanes::StoreFour(std::uint32_t* pixels) const {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _lanes);
}
inline std::uint64_t Lanes::FirstTwo() const { return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_lanes)); }
inline Lanes Lanes::Interleave(Lanes a, Lanes b) { return Lanes(_mm_unpacklo_epi32(a._lanes, b._lanes)); }
inline bool Lanes::IsZero() const { return _mm_movemask_epi8(_mm_cmpeq_epi32(_lanes, _mm_setzero_si128())) == 0xffff; }
inline bool Lanes::AreOpaque() const {
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000));
  return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(_lanes, opaque), opaque)) == 0xffff;
}
inline Lanes Lanes::ClearPixels() const { return Lanes(_mm_cmpeq_epi32(_lanes, _mm_setzero_si128())); }
inline Lanes Lanes::operator|(Lanes other) const { return Lanes(_mm_or_si128(_lanes, other._lanes)); }
inline Lanes Lanes::operator&(Lanes other) const { return Lanes(_mm_and_si128(_lanes, other._lanes)); }

inline Lanes Lanes::Channels(std::uint16_t first, std::uint16_t second) {
  return Lanes(
      _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(first)), _mm_set1_epi16(static_cast<short>(second))));
}
inline Lanes Lanes::WidenLow() const { return Lanes(_mm_unpacklo_epi8(_lanes, _mm_setzero_si128())); }
inline Lanes Lanes::WidenHigh() const { return Lanes(_mm_unpackhi_epi8(_lanes, _mm_setzero_si128())); }
inline Lanes Lanes::Narrow(Lanes low, Lanes high) { return Lanes(_mm_packus_epi16(low._lanes, high._lanes)); }
inline Lanes Lanes::Alphas() const {
  return Lanes(_mm_shufflehi_epi16(_mm_shufflelo_epi16(_lanes, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3)));
}
inline Lanes Lanes::operator+(Lanes other) const { return Lanes(_mm_add_epi16(_lanes, other._lanes)); }
inline Lanes Lanes::operator-(Lanes other) const { return Lanes(_mm_sub_epi16(_lanes, other._lanes)); }
inline Lanes Lanes::operator*(Lanes other) const { return Lanes(_mm_mullo_epi16(_lanes, other._lanes)); }
template <int BITS>
Lanes Lanes::ShiftRight() const {
  return Lanes(_mm_srli_epi16(_lanes, BITS));
}

#elif defined(LANES_NEON)

inline Lanes Lanes::Pixels(std::uint32_t first, std::uint32_t second, std::uint32_t third, std::uint32_t fourth) {
  const std::uint32_t pixels[4] = {first, second, third, fourth};
  return Lanes(vreinterpretq_u8_u32(vld1q_u32(pixels)));
}
inline Lanes Lanes::LoadTwo(const std::uint32_t* pixels) {
  return Lanes(vcombine_u8(vreinterpret_u8_u32(vld1_u32(pixels)), vdup_n_u8(0)));
}
inline Lanes Lanes::LoadFour(const std::uint32_t* pixels) { return Lanes(vreinterpretq_u8_u32(vld1q_u32(pixels))); }
inline void Lanes::StoreFour(std::uint32_t* pixels) const { vst1q_u32(pixels, vreinterpretq_u32_u8(_lanes)); }
inline std::uint64_t Lanes::FirstTwo() const { return vgetq_lane_u64(vreinterpretq_u64_u8(_lanes), 0); }
inline Lanes Lanes::Interleave(Lanes a, Lanes b) {
  return Lanes(vreinterpretq_u8_u32(vzip1q_u32(vreinterpretq_u32_u8(a._lanes), vreinterpretq_u32_u8(b._lanes))));
}
inline bool Lanes::IsZero() const { return vmaxvq_u8(_lanes) == 0; }
inline bool Lanes::AreOpaque() const { return vminvq_u32(vshrq_n_u32(vreinterpretq_u32_u8(_lanes), 24)) == 255; }
inline Lanes Lanes::ClearPixels() const {
  return Lanes(vreinterpretq_u8_u32(vceqzq_u32(vreinterpretq_u32_u8(_lanes))));
}
inline Lanes Lanes::operator|(Lanes other) const { return Lanes(vorrq_u8(_lanes, other._lanes)); }
inline Lanes Lanes::operator&(Lanes other) const { return Lanes(vandq_u8(_lanes, other._lanes)); }

inline Lanes Lanes::Channels(std::uint16_t first, std::uint16_t second) {
  return OfWords(vcombine_u16(vdup_n_u16(first), vdup_n_u16(second)));
}
inline Lanes Lanes::WidenLow() const { return OfWords(vmovl_u8(vget_low_u8(_lanes))); }
inline Lanes Lanes::WidenHigh() const { return OfWords(vmovl_u8(vget_high_u8(_lanes))); }
inline Lanes Lanes::Narrow(Lanes low, Lanes high) {
  return Lanes(
      vcombine_u8(vqmovun_s16(vreinterpretq_s16_u8(low._lanes)), vqmovun_s16(vreinterpretq_s16_u8(high._lanes))));
}
inline Lanes Lanes::Alphas() const {
  const uint16x8_t words = Words();
  return OfWords(vcombine_u16(vdup_lane_u16(vget_low_u16(words), 3), vdup_lane_u16(vget_high_u16(words), 3)));
}
inline Lanes Lanes::operator+(Lanes other) const { return OfWords(vaddq_u16(Words(), other.Words())); }
inline Lanes Lanes::operator-(Lanes other) const { return OfWords(vsubq_u16(Words(), other.Words())); }
inline Lanes Lanes::operator*(Lanes other) const { return OfWords(vmulq_u16(Words(), other.Words())); }
template <int BITS>
Lanes Lanes::ShiftRight() const {
  return OfWords(vshrq_n_u16(Words(), BITS));
}

#else

inline Lanes Lanes::Pixels(std::uint32_t first, std::uint32_t second, std::uint32_t third, std::uint32_t fourth) {
  return OfWords32({first, second, third, fourth});
}
inline Lanes Lanes::LoadTwo(const std::uint32_t* pixels) { return OfWords32({pixels[0], pixels[1], 0, 0}); }
inline Lanes Lanes::LoadFour(const std::uint32_t* pixels) {
  return OfWords32({pixels[0], pixels[1], pixels[2], pixels[3]});
}
inline void Lanes::StoreFour(std::uint32_t* pixels) const { std::ranges::copy(Words32(), pixels); }
inline std::uint64_t Lanes::FirstTwo() const {
  const std::array<std::uint32_t, 4> pixels = Words32();
  return pixels[0] | std::uint64_t{pixels[1]} << 32;
}
inline Lanes Lanes::Interleave(Lanes a, Lanes b) {
  const std::array<std::uint32_t, 4> first = a.Words32(), second = b.Words32();
  return OfWords32({first[0], second[0], first[1], second[1]});
}
inline bool Lanes::IsZero() const { return _words == std::array<std::uint16_t, 8>{}; }
inline bool Lanes::AreOpaque() const {
  return std::ranges::all_of(Words32(), [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}
inline Lanes Lanes::ClearPixels() const {
  std::array<std::uint32_t, 4> pixels = Words32();
  for (std::uint32_t& pixel : pixels) pixel = pixel == 0 ? 0xffffffff : 0;
  return OfWords32(pixels);
}
inline Lanes Lanes::operator|(Lanes other) const {
  return EachWord(other, [](unsigned a, unsigned b) { return a | b; });
}
inline Lanes Lanes::operator&(Lanes other) const {
  return EachWord(other, [](unsigned a, unsigned b) { return a & b; });
}

inline Lanes Lanes::Channels(std::uint16_t first, std::uint16_t second) {
  Lanes lanes;
  for (int i = 0; i < 8; ++i) lanes._words[i] = i < 4 ? first : second;
  return lanes;
}
inline Lanes Lanes::WidenLow() const {
  const std::array<std::uint8_t, 16> bytes = Bytes();
  Lanes result;
  for (int i = 0; i < 8; ++i) result._words[i] = bytes[i];
  return result;
}
inline Lanes Lanes::WidenHigh() const {
  const std::array<std::uint8_t, 16> bytes = Bytes();
  Lanes result;
  for (int i = 0; i < 8; ++i) result._words[i] = bytes[8 + i];
  return result;
}
inline Lanes Lanes::Narrow(Lanes low, Lanes high) {
  const auto held = [](std::uint16_t word) {
    const int value = static_cast<std::int16_t>(word);
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
  };
  std::array<std::uint8_t, 16> bytes{};
  for (int i = 0; i < 8; ++i) {
    bytes[i] = held(low._words[i]);
    bytes[8 + i] = held(high._words[i]);
  }
  return OfBytes(bytes);
}
inline Lanes Lanes::Alphas() const {
  Lanes result;
  for (int i = 0; i < 8; ++i) result._words[i] = _words[i < 4 ? 3 : 7];
  return result;
}
inline Lanes Lanes::operator+(Lanes other) const {
  return EachWord(other, [](unsigned a, unsigned b) { return a + b; });
}
inline Lanes Lanes::operator-(Lanes other) const {
  return EachWord(other, [](unsigned a, unsigned b) { return a - b; });
}
inline Lanes Lanes::operator*(Lanes other) const {
  return EachWord(other, [](unsigned a, unsigned b) { return a * b; });
}
template <int BITS>
Lanes Lanes::ShiftRight() const {
  return EachWord(*this, [](unsigned a, unsigned) { return a >> BITS; });
}

#endif

}  // namespace raster::LANES_BODY
