#include "surface/CompositeBlocks.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define SURFACE_X86_BLOCKS 1
#endif

namespace surface {

#if defined(SURFACE_X86_BLOCKS)

namespace {

// The blend divides by 255 as (x * 0x8081) >> 23, exact for every sum up to 65025: the
// high half of the 16 x 16-bit product, shifted by 7 more.
constexpr short kReciprocal255 = static_cast<short>(0x8081);
constexpr int kReciprocalShift = 7;

#define SURFACE_AVX2 __attribute__((target("avx2")))

// Thirty-two pixels (three 32-byte vectors) per step, on processors that have AVX2.
struct Avx2 {
    using Vector = __m256i;
    static constexpr std::size_t kPixels = 32;

    SURFACE_AVX2 static Vector Load(const std::uint8_t* p) {
        return _mm256_loadu_si256(reinterpret_cast<const Vector*>(p));
    }
    SURFACE_AVX2 static void Store(std::uint8_t* p, Vector v) {
        _mm256_storeu_si256(reinterpret_cast<Vector*>(p), v);
    }
    SURFACE_AVX2 static Vector Splat16(int value) {
        return _mm256_set1_epi16(static_cast<short>(value));
    }

    // Two 48-bit halves (sixteen pixels each) of the 96 bytes, in bits 0-47 and 64-111
    // folded into one value: bit 3j for pixel j < 16, bit 48 + 3j for the others does not
    // fit, so the second half is shifted up by 16 after the reduction.
    SURFACE_AVX2 static unsigned __int128 KeyBits(Vector a, Vector b, Vector c,
                                                  const Vector* pattern) {
        const auto mask = [](Vector v, Vector p) SURFACE_AVX2 {
            return static_cast<std::uint64_t>(
                static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, p))));
        };
        const std::uint64_t ma = mask(a, pattern[0]), mb = mask(b, pattern[1]),
                            mc = mask(c, pattern[2]);
        const std::uint64_t first = KeyPixels(ma | (mb & 0xFFFF) << 32);
        const std::uint64_t second = KeyPixels(mb >> 16 | mc << 16);
        return first | static_cast<unsigned __int128>(second) << 64;
    }
    static constexpr unsigned __int128 kAllKey =
        kPixelStarts | static_cast<unsigned __int128>(kPixelStarts) << 64;

    // Even and odd bytes are blended in the low and high halves of 16-bit lanes, which
    // needs masks and shifts only, no byte shuffles.
    SURFACE_AVX2 static Vector Blend(Vector d, Vector s, Vector alpha, Vector inverse) {
        const Vector lowBytes = Splat16(0x00FF);
        const Vector reciprocal = Splat16(kReciprocal255);
        const auto blend16 = [&](Vector dh, Vector sh) SURFACE_AVX2 {
            const Vector sum =
                _mm256_add_epi16(_mm256_mullo_epi16(dh, inverse), _mm256_mullo_epi16(sh, alpha));
            return _mm256_srli_epi16(_mm256_mulhi_epu16(sum, reciprocal), kReciprocalShift);
        };
        const Vector even = blend16(_mm256_and_si256(d, lowBytes), _mm256_and_si256(s, lowBytes));
        const Vector odd = blend16(_mm256_srli_epi16(d, 8), _mm256_srli_epi16(s, 8));
        return _mm256_or_si256(even, _mm256_slli_epi16(odd, 8));
    }
};

// One loop per mode, so that the checks of the mode leave the loop.
template <typename Isa, bool Keyed, bool Blended>
SURFACE_AVX2 inline std::size_t DrawBlocksWith(std::uint8_t* dst, const std::uint8_t* src,
                                               std::size_t count, const RowCompositor& compositor) {
    using Vector = typename Isa::Vector;
    constexpr std::size_t kBytes = sizeof(Vector);
    const CompositeMode& mode = compositor.mode();
    const Vector pattern[3] = {Isa::Load(compositor.keyPattern()),
                               Isa::Load(compositor.keyPattern() + kBytes),
                               Isa::Load(compositor.keyPattern() + 2 * kBytes)};
    const Vector alpha = Isa::Splat16(mode.alpha);
    const Vector inverse = Isa::Splat16(255 - mode.alpha);
    std::size_t j = 0;
    for (; j + Isa::kPixels <= count; j += Isa::kPixels) {
        std::uint8_t* d = dst + 3 * j;
        const std::uint8_t* s = src + 3 * j;
        Vector a = Isa::Load(s), b = Isa::Load(s + kBytes), c = Isa::Load(s + 2 * kBytes);
        if constexpr (Keyed) {
            const auto keyed = Isa::KeyBits(a, b, c, pattern);
            if (keyed == Isa::kAllKey) continue;
            if (keyed != 0) {
                DrawPixels(d, s, Isa::kPixels, mode);
                continue;
            }
        }
        if constexpr (Blended) {
            a = Isa::Blend(Isa::Load(d), a, alpha, inverse);
            b = Isa::Blend(Isa::Load(d + kBytes), b, alpha, inverse);
            c = Isa::Blend(Isa::Load(d + 2 * kBytes), c, alpha, inverse);
        }
        Isa::Store(d, a);
        Isa::Store(d + kBytes, b);
        Isa::Store(d + 2 * kBytes, c);
    }
    return j;
}

template <typename Isa>
SURFACE_AVX2 std::size_t DrawBlocksFor(std::uint8_t* dst, const std::uint8_t* src,
                                       std::size_t count, const RowCompositor& compositor) {
    const bool blended = compositor.mode().alpha >= 0;
    if (compositor.mode().keyed) {
        return blended ? DrawBlocksWith<Isa, true, true>(dst, src, count, compositor)
                       : DrawBlocksWith<Isa, true, false>(dst, src, count, compositor);
    }
    return blended ? DrawBlocksWith<Isa, false, true>(dst, src, count, compositor)
                   : DrawBlocksWith<Isa, false, false>(dst, src, count, compositor);
}

}  // namespace

std::size_t DrawBlocks(std::uint8_t* dst, const std::uint8_t* src, std::size_t count,
                       const RowCompositor& compositor) {
    // Older processors draw pixel by pixel.
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    return hasAvx2 ? DrawBlocksFor<Avx2>(dst, src, count, compositor) : 0;
}

#else

std::size_t DrawBlocks(std::uint8_t*, const std::uint8_t*, std::size_t, const RowCompositor&) {
    return 0;
}

#endif

}  // namespace surface
