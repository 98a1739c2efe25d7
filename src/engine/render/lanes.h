#pragma once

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
  friend class PairSteps;
#if defined(LANES_SSE2)
  explicit Lanes(__m128i lanes) : _lanes(lanes) {}
  __m128i _lanes = _mm_setzero_si128();
#elif defined(LANES_NEON)
  explicit Lanes(uint8x16_t lanes) : _lanes(lanes) {}
  uint16x8_t Words() const { return vreinterpretq_u16_u8(_lanes); }
  static Lanes OfWords(uint16x8_t words) { return Lanes(vreinterpretq_u8_u16(words)); }
  uint8x16_t _lanes = vdupq_n_u8(0);
#else
  // Two words of 64 bits, worked on lane by lane all at once: pixels 0 and 1, then 2 and 3, red in the low byte;
  // or, widened, one pixel in each, as four 16-bit lanes in the order that Widened gives.
  static constexpr std::uint64_t ONES = 0x0001000100010001, TOPS = 0x8000800080008000;
  Lanes(std::uint64_t low, std::uint64_t high) : _low(low), _high(high) {}
  template <class Operation>
  Lanes EachHalf(Lanes other, Operation operation) const {
    return {operation(_low, other._low), operation(_high, other._high)};
  }
  std::uint64_t _low = 0, _high = 0;
#endif
};

// Where the two pixels of a pair sample a picture that needs no clamping, as the row loop steps them from pair to
// pair: each coordinate across and up the picture in fixed point, its whole 256ths of a texel in the high 32 bits,
// less half a texel; and from them the first texel column and row of each pixel, and the bilinear weights of the
// second ones, in 256ths. For the raster's own use.
class PairSteps {
 public:
  // The first pixel's coordinates, and the step from one pixel to the next.
  PairSteps(std::int64_t u, std::int64_t uStep, std::int64_t v, std::int64_t vStep);

  struct Places {
    int columns[2], rows[2];  // of each pixel's first texel
    Lanes across, up;         // the weights of each pixel's second column and row, as Lanes::Channels gives them
  };
  // Of this pair, or of its first pixel twice where that pixel ends the row alone.
  Places Now(bool isAlone) const;
  void Next();  // to the next pair

  static constexpr int HALF = 128, WEIGHT_BITS = 8;  // a texel is 256 of the coordinates' whole units

 private:
#if defined(LANES_SSE2)
  __m128i _u, _v, _uStep, _vStep;  // two pixels' coordinates in each, and the step from pair to pair
#elif defined(LANES_NEON)
  int64x2_t _u, _v, _uStep, _vStep;
#else
  std::int64_t _u, _uStep, _v, _vStep;  // of the first pixel, and from pixel to pixel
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

inline PairSteps::PairSteps(std::int64_t u, std::int64_t uStep, std::int64_t v, std::int64_t vStep)
    : _u(_mm_set_epi64x(u + uStep, u)),
      _v(_mm_set_epi64x(v + vStep, v)),
      _uStep(_mm_set1_epi64x(2 * uStep)),
      _vStep(_mm_set1_epi64x(2 * vStep)) {}
inline PairSteps::Places PairSteps::Now(bool isAlone) const {
  const __m128i u = isAlone ? _mm_unpacklo_epi64(_u, _u) : _u, v = isAlone ? _mm_unpacklo_epi64(_v, _v) : _v;
  // The high halves of the four coordinates, u's then v's, less half a texel.
  const __m128i at =
      _mm_sub_epi32(_mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(u), _mm_castsi128_ps(v), _MM_SHUFFLE(3, 1, 3, 1))),
                    _mm_set1_epi32(HALF));
  const __m128i firsts = _mm_srai_epi32(at, WEIGHT_BITS);
  const __m128i weights = _mm_and_si128(at, _mm_set1_epi32((1 << WEIGHT_BITS) - 1));
  const __m128i packed = _mm_packs_epi32(weights, weights);  // u0, u1, v0, v1 in 16 bits, twice
  const __m128i paired = _mm_unpacklo_epi16(packed, packed);
  return {{_mm_cvtsi128_si32(firsts), _mm_cvtsi128_si32(_mm_shuffle_epi32(firsts, 1))},
          {_mm_cvtsi128_si32(_mm_shuffle_epi32(firsts, 2)), _mm_cvtsi128_si32(_mm_shuffle_epi32(firsts, 3))},
          Lanes(_mm_shuffle_epi32(paired, _MM_SHUFFLE(1, 1, 0, 0))),
          Lanes(_mm_shuffle_epi32(paired, _MM_SHUFFLE(3, 3, 2, 2)))};
}
inline void PairSteps::Next() {
  _u = _mm_add_epi64(_u, _uStep);
  _v = _mm_add_epi64(_v, _vStep);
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

inline PairSteps::PairSteps(std::int64_t u, std::int64_t uStep, std::int64_t v, std::int64_t vStep)
    : _u(vcombine_s64(vdup_n_s64(u), vdup_n_s64(u + uStep))),
      _v(vcombine_s64(vdup_n_s64(v), vdup_n_s64(v + vStep))),
      _uStep(vdupq_n_s64(2 * uStep)),
      _vStep(vdupq_n_s64(2 * vStep)) {}
inline PairSteps::Places PairSteps::Now(bool isAlone) const {
  const int64x2_t u = isAlone ? vdupq_laneq_s64(_u, 0) : _u, v = isAlone ? vdupq_laneq_s64(_v, 0) : _v;
  // The high halves of the four coordinates, u's then v's, less half a texel.
  const int32x4_t at = vsubq_s32(vcombine_s32(vshrn_n_s64(u, 32), vshrn_n_s64(v, 32)), vdupq_n_s32(HALF));
  const int32x4_t firsts = vshrq_n_s32(at, WEIGHT_BITS);
  const uint16x4_t weights = vmovn_u32(vandq_u32(vreinterpretq_u32_s32(at), vdupq_n_u32((1 << WEIGHT_BITS) - 1)));
  return {{vgetq_lane_s32(firsts, 0), vgetq_lane_s32(firsts, 1)},
          {vgetq_lane_s32(firsts, 2), vgetq_lane_s32(firsts, 3)},
          Lanes::OfWords(vcombine_u16(vdup_lane_u16(weights, 0), vdup_lane_u16(weights, 1))),
          Lanes::OfWords(vcombine_u16(vdup_lane_u16(weights, 2), vdup_lane_u16(weights, 3)))};
}
inline void PairSteps::Next() {
  _u = vaddq_s64(_u, _uStep);
  _v = vaddq_s64(_v, _vStep);
}

#else

namespace lanes {

// Four 8-bit channels to four 16-bit lanes: red and blue, then green and alpha. Lanes are worked on alike, so
// only widening and narrowing see the order.
constexpr std::uint64_t Widened(std::uint32_t bytes) {
  return (bytes & 0x00ff00ffu) | std::uint64_t{bytes >> 8 & 0x00ff00ffu} << 32;
}
// Back to four bytes, each lane read as signed and held between 0 and 255.
constexpr std::uint32_t Held(std::uint64_t words) {
  constexpr std::uint64_t TOPS = 0x8000800080008000;
  constexpr std::uint64_t HIGH_BYTES = 0x7f007f007f007f00, LOW_BYTES = 0x00ff00ff00ff00ff;
  const std::uint64_t negative = ((words & TOPS) >> 15) * 0xffff;
  const std::uint64_t above = ((((words & HIGH_BYTES) + HIGH_BYTES) & TOPS) >> 15) * 0xff;
  const std::uint64_t held = ((words & LOW_BYTES) | above) & ~negative;
  return static_cast<std::uint32_t>(held & 0x00ff00ff) | static_cast<std::uint32_t>(held >> 32 & 0x00ff00ff) << 8;
}
// Each 16-bit lane the low half of its product.
constexpr std::uint64_t Product(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t EVEN = 0x0000ffff0000ffff;
  // One factor in all four lanes multiplies two of them at a time, 32 bits apart, where their products cannot meet.
  if (b == (b & 0xffff) * 0x0001000100010001) {
    const std::uint64_t factor = b & 0xffff;
    return ((a & EVEN) * factor & EVEN) | (((a >> 16) & EVEN) * factor & EVEN) << 16;
  }
  std::uint64_t product = 0;
  for (int shift = 0; shift < 64; shift += 16) {
    product |= ((a >> shift & 0xffff) * (b >> shift & 0xffff) & 0xffff) << shift;
  }
  return product;
}
// All ones in each 32-bit half that is 0.
constexpr std::uint64_t ClearHalves(std::uint64_t pixels) {
  return (static_cast<std::uint32_t>(pixels) == 0 ? 0xffffffffu : 0) | (pixels >> 32 == 0 ? 0xffffffff00000000 : 0);
}

}  // namespace lanes

inline Lanes Lanes::Pixels(std::uint32_t first, std::uint32_t second, std::uint32_t third, std::uint32_t fourth) {
  return {first | std::uint64_t{second} << 32, third | std::uint64_t{fourth} << 32};
}
inline Lanes Lanes::LoadTwo(const std::uint32_t* pixels) { return Pixels(pixels[0], pixels[1]); }
inline Lanes Lanes::LoadFour(const std::uint32_t* pixels) { return Pixels(pixels[0], pixels[1], pixels[2], pixels[3]); }
inline void Lanes::StoreFour(std::uint32_t* pixels) const {
  pixels[0] = static_cast<std::uint32_t>(_low);
  pixels[1] = static_cast<std::uint32_t>(_low >> 32);
  pixels[2] = static_cast<std::uint32_t>(_high);
  pixels[3] = static_cast<std::uint32_t>(_high >> 32);
}
inline std::uint64_t Lanes::FirstTwo() const { return _low; }
inline Lanes Lanes::Interleave(Lanes a, Lanes b) {
  return {(a._low & 0xffffffff) | b._low << 32, a._low >> 32 | (b._low & 0xffffffff00000000)};
}
inline bool Lanes::IsZero() const { return (_low | _high) == 0; }
inline bool Lanes::AreOpaque() const {
  constexpr std::uint64_t OPAQUE = 0xff000000ff000000;
  return (_low & _high & OPAQUE) == OPAQUE;
}
inline Lanes Lanes::ClearPixels() const { return {lanes::ClearHalves(_low), lanes::ClearHalves(_high)}; }
inline Lanes Lanes::operator|(Lanes other) const {
  return EachHalf(other, [](std::uint64_t a, std::uint64_t b) { return a | b; });
}
inline Lanes Lanes::operator&(Lanes other) const {
  return EachHalf(other, [](std::uint64_t a, std::uint64_t b) { return a & b; });
}

inline Lanes Lanes::Channels(std::uint16_t first, std::uint16_t second) { return {first * ONES, second * ONES}; }
inline Lanes Lanes::WidenLow() const {
  return {lanes::Widened(static_cast<std::uint32_t>(_low)), lanes::Widened(static_cast<std::uint32_t>(_low >> 32))};
}
inline Lanes Lanes::WidenHigh() const {
  return {lanes::Widened(static_cast<std::uint32_t>(_high)), lanes::Widened(static_cast<std::uint32_t>(_high >> 32))};
}
[[gnu::always_inline]] inline Lanes Lanes::Narrow(Lanes low, Lanes high) {
  return {lanes::Held(low._low) | std::uint64_t{lanes::Held(low._high)} << 32,
          lanes::Held(high._low) | std::uint64_t{lanes::Held(high._high)} << 32};
}
inline Lanes Lanes::Alphas() const { return {(_low >> 48) * ONES, (_high >> 48) * ONES}; }
inline Lanes Lanes::operator+(Lanes other) const {
  return EachHalf(other,
                  [](std::uint64_t a, std::uint64_t b) { return ((a & ~TOPS) + (b & ~TOPS)) ^ ((a ^ b) & TOPS); });
}
inline Lanes Lanes::operator-(Lanes other) const {
  return EachHalf(other,
                  [](std::uint64_t a, std::uint64_t b) { return ((a | TOPS) - (b & ~TOPS)) ^ ((a ^ ~b) & TOPS); });
}
inline Lanes Lanes::operator*(Lanes other) const { return EachHalf(other, lanes::Product); }
template <int BITS>
Lanes Lanes::ShiftRight() const {
  constexpr std::uint64_t KEPT = (0xffffu >> BITS) * ONES;
  return {(_low >> BITS) & KEPT, (_high >> BITS) & KEPT};
}

inline PairSteps::PairSteps(std::int64_t u, std::int64_t uStep, std::int64_t v, std::int64_t vStep)
    : _u(u), _uStep(uStep), _v(v), _vStep(vStep) {}
inline PairSteps::Places PairSteps::Now(bool isAlone) const {
  Places places{};
  std::uint16_t across[2], up[2];
  for (int pixel = 0; pixel < 2; ++pixel) {
    const int step = isAlone ? 0 : pixel;
    const int u = static_cast<int>((_u + _uStep * step) >> 32) - HALF;
    const int v = static_cast<int>((_v + _vStep * step) >> 32) - HALF;
    places.columns[pixel] = u >> WEIGHT_BITS;
    places.rows[pixel] = v >> WEIGHT_BITS;
    across[pixel] = static_cast<std::uint16_t>(u & ((1 << WEIGHT_BITS) - 1));
    up[pixel] = static_cast<std::uint16_t>(v & ((1 << WEIGHT_BITS) - 1));
  }
  places.across = Lanes::Channels(across[0], across[1]);
  places.up = Lanes::Channels(up[0], up[1]);
  return places;
}
inline void PairSteps::Next() {
  _u += 2 * _uStep;
  _v += 2 * _vStep;
}

#endif

}  // namespace raster::LANES_BODY
