/*
 * Converts a row of blue-green-red bytes into 32-bit pixels of the form 0xFFRRGGBB, with full
 * alpha. ConvertRowToWindowPixels picks the widest path the processor offers, once, on its first
 * call. The AVX2 path hands its tail to the SSSE3 path, which hands its own tail to the scalar
 * loop.
 */
#include "surface/PixelRows.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SURFACE_HAS_SSSE3_PATH 1  // and the AVX2 one
#endif

namespace surface {
namespace {

void ConvertScalar(const std::uint8_t* bgr, std::uint32_t* out, int count) {
    for (int i = 0; i < count; ++i, bgr += 3) {
        out[i] = 0xFF000000u | (static_cast<std::uint32_t>(bgr[2]) << 16) |
                 (static_cast<std::uint32_t>(bgr[1]) << 8) | bgr[0];
    }
}

#ifdef SURFACE_HAS_SSSE3_PATH
__attribute__((target("ssse3"))) void ConvertSsse3(const std::uint8_t* bgr, std::uint32_t* out,
                                                   int count) {
    // The shuffle moves bytes 0-11 into four 32-bit lanes, and -1 zeroes each lane's top byte,
    // which the OR then sets to 0xFF.
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    // Each load reads 16 bytes for 4 pixels (12 bytes): stop while the load stays inside.
    for (; i + 6 <= count; i += 4) {
        // The load for pixel i ends at byte 3i + 16, hence i + 6 <= count: for 10 pixels, i = 4
        // reads bytes 12-27 of 30.
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bgr + 3 * i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_or_si128(_mm_shuffle_epi8(in, spread), opaque));
    }
    ConvertScalar(bgr + 3 * i, out + i, count - i);
}

// Eight pixels a step: each 128-bit lane spreads four, as above.
__attribute__((target("avx2"))) void ConvertAvx2(const std::uint8_t* bgr, std::uint32_t* out,
                                                 int count) {
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0,
                                            1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    // The upper lane reads 16 bytes from pixel i + 4: stop while that stays inside.
    for (; i + 10 <= count; i += 8) {
        // For 18 pixels, i = 8 reads bytes 24-51 of 54; i = 16 fails the test, and the SSSE3 path
        // takes the last two.
        const std::uint8_t* at = bgr + 3 * i;
        const __m256i in = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 12)), 1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_or_si256(_mm256_shuffle_epi8(in, spread), opaque));
    }
    // Processors with AVX2 also have SSSE3, so the SSSE3 loop can take the remainder.
    ConvertSsse3(bgr + 3 * i, out + i, count - i);
}
#endif

}  // namespace

void ConvertRowToWindowPixels(const std::uint8_t* bgr, std::uint32_t* out, int count) {
#ifdef SURFACE_HAS_SSSE3_PATH
    // The answers are cached in statics, so the processor is asked only once.
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    static const bool hasSsse3 = __builtin_cpu_supports("ssse3");
    if (hasAvx2) {
        ConvertAvx2(bgr, out, count);
        return;
    }
    if (hasSsse3) {
        ConvertSsse3(bgr, out, count);
        return;
    }
#endif
    ConvertScalar(bgr, out, count);
}

}  // namespace surface
