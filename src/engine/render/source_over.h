#pragma once

#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Premultiplied source-over, as drivers blend. For the raster's own use.
namespace raster {

#ifndef __SSE2__
// About x * y / 255, for each of the four bytes of `x` at once, as drivers blend: (p + p / 256 + 128) / 256.
inline std::uint32_t Scale(std::uint32_t x, std::uint32_t y) {
  std::uint32_t rb = (x & 0xff00ff) * y;
  rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
  std::uint32_t ag = ((x >> 8) & 0xff00ff) * y;
  ag = ((ag + ((ag >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
  return rb | ag << 8;
}

// Byte by byte, held at 255.
inline std::uint32_t AddHeld(std::uint32_t x, std::uint32_t y) {
  std::uint32_t rb = (x & 0xff00ff) + (y & 0xff00ff);
  std::uint32_t ag = ((x >> 8) & 0xff00ff) + ((y >> 8) & 0xff00ff);
  const std::uint32_t rbOver = (rb >> 8) & 0x10001, agOver = (ag >> 8) & 0x10001;
  rb = (rb | ((rbOver << 8) - rbOver)) & 0xff00ff;
  ag = (ag | ((agOver << 8) - agOver)) & 0xff00ff;
  return rb | ag << 8;
}

#endif

#ifdef __SSE2__
// Two premultiplied colours of 16 bits a channel over two pixels of the same, as drivers blend: each pixel
// times 255 less its colour's alpha, over 255 as (p + p / 256 + 128) / 256, plus the colour.
[[gnu::always_inline]] inline __m128i Over16(__m128i colors, __m128i pixels) {
  const __m128i alphas =
      _mm_shufflehi_epi16(_mm_shufflelo_epi16(colors, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  __m128i under = _mm_mullo_epi16(pixels, _mm_sub_epi16(_mm_set1_epi16(255), alphas));
  under = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(under, _mm_srli_epi16(under, 8)), _mm_set1_epi16(128)), 8);
  return _mm_add_epi16(colors, under);
}
#endif

// What Put does for a pixel of an imprint.
inline std::uint32_t Over(std::uint32_t color, std::uint32_t pixel, bool blended, bool& isPut) {
  isPut = color != 0;
  if (!blended || !isPut) return color;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i sum = Over16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(color)), zero),
                             _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), zero));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
  return AddHeld(color, Scale(pixel, 255 - (color >> 24)));
#endif
}

#ifdef __SSE2__
// Four pixels of a blended imprint over four of the frame, as Over puts them one by one.
inline __m128i FourOver(__m128i colors, __m128i pixels) {
  const __m128i zero = _mm_setzero_si128();
  return _mm_packus_epi16(Over16(_mm_unpacklo_epi8(colors, zero), _mm_unpacklo_epi8(pixels, zero)),
                          Over16(_mm_unpackhi_epi8(colors, zero), _mm_unpackhi_epi8(pixels, zero)));
}
#endif

}  // namespace raster
