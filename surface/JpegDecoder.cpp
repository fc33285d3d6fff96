/*
 * Decodes a JPEG through libjpeg straight into a slot's bottom-up rows. DecodeJpegInto replaces
 * libjpeg's error handling, so fatal errors, truncated pixel data and too many progressive scans
 * all longjmp back to its setjmp. There the decompressor is destroyed and false is returned. Once
 * the header is read and the size checked, it allocates the slot. ReadRows then writes BGR rows
 * directly, or converts CMYK rows one at a time through CmykRowToBgr.
 */
#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include "surface/BitmapHeader.h"
#include "surface/PictureDecoders.h"

namespace surface {

namespace {

// A hostile progressive file can ask for endless scans; real pictures use a dozen or so.
constexpr int kMaxScans = 200;
// libjpeg's own working memory (coefficient buffers of progressive pictures).
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;
// This is the number of rows handed to libjpeg per call when they go straight into the slot.
constexpr int kRowBatch = 16;

struct QuietErrors {
    // The manager must stay the first member, because Abandon casts info->err back to QuietErrors
    // to reach the jump buffer.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void Abandon(j_common_ptr info) {
    std::longjmp(reinterpret_cast<QuietErrors*>(info->err)->jump, 1);
}

void SayNothing(j_common_ptr) {}

// Warnings stay silent, but pixel data that ends before the picture does (at the end of the
// file or at a marker) is corrupt: the library would pad the rest with grey.
void OnMessage(j_common_ptr info, int level) {
    const int code = info->err->msg_code;
    // A negative level marks a warning; every other message and trace level is ignored.
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) Abandon(info);
}

void LimitScans(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxScans) Abandon(info);
}

// Adobe files store CMYK inverted; others store it plainly.
void CmykRowToBgr(const JSAMPLE* in, std::uint8_t* out, JDIMENSION width, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x, in += 4, out += 3) {
        auto ink = [&](int channel) {
            // Plain CMYK is inverted here so that both forms read 255 for no ink; each channel is
            // then scaled by the black channel, so no ink with black 128 gives 255 * 128 / 255 =
            // 128.
            const unsigned value = inverted ? in[channel] : 255u - in[channel];
            const unsigned black = inverted ? in[3] : 255u - in[3];
            return static_cast<std::uint8_t>(value * black / 255);
        };
        out[0] = ink(2);
        out[1] = ink(1);
        out[2] = ink(0);
    }
}

void ReadRows(jpeg_decompress_struct& info, Slot& slot) {
    const bool cmyk = info.out_color_space == JCS_CMYK;
    // The four-byte CMYK row comes from libjpeg's image pool, released with the decompressor,
    // because it cannot be written into the three-byte slot row.
    JSAMPARRAY cmykRow = cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                                          JPOOL_IMAGE, info.output_width * 4, 1)
                              : nullptr;
    JSAMPROW rows[kRowBatch];
    while (info.output_scanline < info.output_height) {
        const JDIMENSION first = info.output_scanline;
        const JDIMENSION count =
            cmyk ? 1 : std::min<JDIMENSION>(kRowBatch, info.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i) {
            // Slot rows are bottom-up, so each scanline's address is looked up rather than
            // stepped.
            rows[i] = slot.bits.data() +
                      PixelOffset(slot.stride, slot.height, 0, static_cast<int>(first + i));
        }
        if (cmyk) {
            if (jpeg_read_scanlines(&info, cmykRow, 1) == 1) {
                CmykRowToBgr(cmykRow[0], rows[0], info.output_width, info.saw_Adobe_marker);
            }
        } else {
            // jpeg_read_scanlines may return fewer rows than asked; the loop resumes from
            // output_scanline.
            jpeg_read_scanlines(&info, rows, count);
        }
    }
}

}  // namespace

bool DecodeJpegInto(std::FILE* file, Slot& slot) {
    jpeg_decompress_struct info;
    QuietErrors errors;
    jpeg_progress_mgr progress{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = Abandon;
    errors.manager.output_message = SayNothing;
    errors.manager.emit_message = OnMessage;
    // setjmp returns nonzero when Abandon jumps back; the slot is then left for the caller to
    // empty.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMaxDecoderMemory;
    progress.progress_monitor = LimitScans;
    info.progress = &progress;
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // JCS_EXT_BGR yields the slot's blue-green-red byte order directly.
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    // The size is refused before decompression starts and before the slot is allocated.
    if (!FitsSlotLimits(info.image_width, info.image_height))
        Abandon(reinterpret_cast<j_common_ptr>(&info));
    jpeg_start_decompress(&info);
    if (!AllocateSlot24(slot, static_cast<int>(info.output_width),
                        static_cast<int>(info.output_height))) {
        Abandon(reinterpret_cast<j_common_ptr>(&info));
    }
    ReadRows(info, slot);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace surface
