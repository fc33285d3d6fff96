/*
 * Loads slots from BMP, JPEG and PNG files, brings any stored BMP layout to 24 bits, and saves a
 * slot as a BMP. Load reads the first 14 bytes and hands JPEG and PNG files to their decoders by
 * path. A BMP goes through ReadBmp, which keeps the rows as stored plus the header block.
 * ConvertTo24 then parses that block again and rewrites the pixels into a fresh 24-bit slot,
 * unless HoldsSlotLayout finds they already fit. AllocateSlot24 gives the decoders and ConvertTo24
 * a zeroed slot of the right size. A failed load leaves the slot empty, and SaveBmp writes a side
 * file that it renames over the target.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <system_error>

#include "surface/BitmapHeader.h"
#include "surface/BmpFormat.h"
#include "surface/PictureDecoders.h"
#include "surface/Surface.h"

namespace surface {

namespace {

constexpr char kNotABitmap[] = "ビットマップではありません!!";
constexpr std::size_t kFileHeaderSize = 14;

struct FileCloser {
    // The file closes when its File goes out of scope, on every return path.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenFile(const char* path, const char* mode) { return File(std::fopen(path, mode)); }

// A folder opens for reading on some systems and then reads as nothing: it is no file.
File OpenForReading(const char* path) {
    std::error_code error;
    // The error_code overload keeps a failed check from throwing; in that case fopen decides.
    if (std::filesystem::is_directory(path, error)) return nullptr;
    return OpenFile(path, "rb");
}

std::int64_t FileSize(std::FILE* file) {
    // This leaves the position at the end, so every later read seeks first through ReadAt; the
    // result is -1 when seeking fails.
    return std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
}

bool ReadAt(std::FILE* file, std::int64_t offset, std::uint8_t* out, std::size_t size) {
    // A short read counts as failure, so a truncated header block or truncated rows are caught
    // here.
    return std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0 &&
           std::fread(out, 1, size, file) == size;
}

// Where the pixel rows start: bfOffBits when it points past the headers and inside the
// file (some writers leave a gap), else right after the colour table.
std::int64_t PixelStart(const std::uint8_t* fileHeader, const BmpLayout& layout,
                        std::int64_t fileSize) {
    const std::int64_t declared = ReadLe32(fileHeader + 10);
    const std::int64_t headersEnd = static_cast<std::int64_t>(kFileHeaderSize + layout.infoSize);
    // The declared offset must lie at or after the end of the info header and before the end of
    // the file; otherwise the layout's header size decides.
    if (declared >= headersEnd && declared < fileSize) return declared;
    return static_cast<std::int64_t>(kFileHeaderSize + layout.headerBytes);
}

// Reads a BMP into the slot: the rows as stored and the header block for ConvertTo24, or
// straight into the slot layout when the file already has it.
bool ReadBmp(std::FILE* file, const std::uint8_t* fileHeader, Slot& slot) {
    const std::int64_t fileSize = FileSize(file);
    // A file no longer than the file header has no info header to parse.
    if (fileSize <= static_cast<std::int64_t>(kFileHeaderSize)) return false;
    std::uint8_t block[kMaxBmpHeaderBlock];
    const std::size_t blockSize = static_cast<std::size_t>(
        std::min<std::int64_t>(fileSize - kFileHeaderSize, kMaxBmpHeaderBlock));
    if (!ReadAt(file, kFileHeaderSize, block, blockSize)) return false;
    const std::optional<BmpLayout> layout = ParseBmpHeaderBlock(block, blockSize);
    if (!layout) return false;

    const std::int64_t start = PixelStart(fileHeader, *layout, fileSize);
    const std::int64_t available = fileSize - start;
    // From the pixel start on, the file must hold at least the layout's minimum pixel bytes.
    if (available < static_cast<std::int64_t>(layout->minimumPixelBytes())) return false;
    const std::size_t rowsSize = layout->rowBytes * static_cast<std::size_t>(layout->height);
    try {
        slot.bits = PixelBytes(rowsSize);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // When the file ends before the last row, only what is there is read, and the rest of the
    // calloc'd memory stays zero.
    const std::size_t toRead = std::min<std::size_t>(rowsSize, static_cast<std::size_t>(available));
    if (!ReadAt(file, start, slot.bits.data(), toRead)) return false;
    slot.width = layout->width;
    slot.height = layout->height;
    slot.stride = static_cast<std::int32_t>(layout->rowBytes);
    slot.byteSize = static_cast<std::int32_t>(rowsSize);
    // Pixels already in slot layout keep only the 40-byte header. Their row padding is zeroed,
    // because a file may store any bytes there and slots keep zero padding.
    if (layout->isSlotLayout()) {
        slot.header.assign(block, block + 40);
        const std::size_t pixelBytes = 3 * static_cast<std::size_t>(slot.width);
        for (std::int32_t row = 0; row < slot.height; ++row) {
            std::uint8_t* padding =
                slot.bits.data() + slot.stride * static_cast<std::size_t>(row) + pixelBytes;
            std::memset(padding, 0, layout->rowBytes - pixelBytes);
        }
    } else {
        // Otherwise the whole header block is kept, so ConvertTo24 can parse it again.
        slot.header.assign(block, block + layout->headerBytes);
    }
    return true;
}

// Whether the slot already holds 24-bit bottom-up rows described by a 40-byte header.
bool HoldsSlotLayout(const Slot& slot) {
    if (slot.header.size() != 40) return false;
    const BitmapInfoHeader h = BitmapInfoHeader::Read(slot.header.data());
    // Every field must match, including pixel memory of exactly stride x height bytes, before
    // ConvertTo24 skips conversion.
    return h.biBitCount == 24 && h.biCompression == 0 && h.biWidth == slot.width &&
           h.biHeight == slot.height && slot.stride == Surface::StrideFor(slot.width) &&
           slot.bits.size() ==
               static_cast<std::size_t>(slot.stride) * static_cast<std::size_t>(slot.height);
}

}  // namespace

bool AllocateSlot24(Slot& slot, int width, int height) {
    if (!FitsSlotLimits(width, height)) return false;
    // The fields are set before allocating; if allocation throws, the whole slot is reset to
    // empty, so no half-filled slot remains.
    slot.width = width;
    slot.height = height;
    slot.stride = Surface::StrideFor(width);
    slot.byteSize = slot.stride * height;
    try {
        slot.header = BuildHeader24(width, height);
        slot.bits = PixelBytes(static_cast<std::size_t>(slot.byteSize));  // zeroed
    } catch (const std::bad_alloc&) {
        slot = Slot{};
        return false;
    }
    return true;
}

bool Surface::Load(int index, const char* path) {
    if (path == nullptr) {
        showMessage("No File!!");
        return false;
    }
    if (!validSlot(index)) return false;
    File file = OpenForReading(path);
    if (!file) {
        showMessage("Miss Load!!");
        return false;
    }
    // The slot is released only after the file opened, so a file that cannot be opened leaves the
    // old picture in place.
    release(index);
    std::uint8_t fileHeader[kFileHeaderSize] = {};
    const std::size_t got = std::fread(fileHeader, 1, kFileHeaderSize, file.get());
    // 0xFF 0xD8 starts a JPEG and 0x89 0x50 starts a PNG. The file is closed here because LoadJpeg
    // and LoadPng open it again by path.
    if (got >= 2 && fileHeader[0] == 0xFF && fileHeader[1] == 0xD8) {
        file.reset();
        return LoadJpeg(index, path);
    }
    if (got >= 2 && fileHeader[0] == 0x89 && fileHeader[1] == 0x50) {
        file.reset();
        return LoadPng(index, path);
    }
    Slot& s = slot(index);
    // A BMP needs the full 14-byte file header, beginning with 'B' 'M'.
    if (got == kFileHeaderSize && fileHeader[0] == 'B' && fileHeader[1] == 'M' &&
        ReadBmp(file.get(), fileHeader, s)) {
        ConvertTo24(index);
        // ConvertTo24 empties the slot when the layout cannot be converted, so emptiness is
        // checked after it.
        if (!s.empty()) return true;
    }
    release(index);
    showMessage(kNotABitmap);
    return false;
}

bool Surface::LoadJpeg(int index, const char* path) {
    if (!validSlot(index) || path == nullptr) return false;
    // The slot is released first so that every failure leaves it empty; a decoder may stop after
    // filling part of the slot, hence the second release.
    release(index);
    File file = OpenForReading(path);
    if (!file) return false;
    if (DecodeJpegInto(file.get(), slot(index))) return true;
    release(index);
    return false;
}

bool Surface::LoadPng(int index, const char* path) {
    if (!validSlot(index) || path == nullptr) return false;
    release(index);
    File file = OpenForReading(path);
    if (!file) return false;
    if (DecodePngInto(file.get(), slot(index))) return true;
    release(index);
    return false;
}

void Surface::ConvertTo24(int index) {
    if (!validSlot(index)) return;
    Slot& s = slot(index);
    if (s.empty() || HoldsSlotLayout(s)) return;
    const std::optional<BmpLayout> layout = ParseBmpHeaderBlock(s.header.data(), s.header.size());
    // The kept rows must cover rowBytes x height bytes before the conversion reads them.
    if (!layout || s.bits.size() < layout->rowBytes * static_cast<std::size_t>(layout->height)) {
        release(index);
        return;
    }
    Slot converted;
    if (!AllocateSlot24(converted, layout->width, layout->height)) {
        release(index);
        return;
    }
    // The old slot is read but not changed until the conversion is done; the new slot then
    // replaces it, built 40-byte header included.
    ExpandTo24(*layout, s.bits.data(), converted.bits.data());
    s = std::move(converted);
}

bool Surface::SaveBmp(int index, const char* path) {
    if (path == nullptr || !validSlot(index) || slot(index).empty()) return false;
    const Slot& s = slot(index);
    // Every slot holds 24-bit pixels without a colour table; the size fields follow the
    // pixels actually written, whatever a kept file header said.
    std::uint8_t headers[kFileHeaderSize + 40] = {'B', 'M'};
    // The headers take 54 bytes, so the pixels start at 54; a 5 x 2 picture has stride 16 and
    // byteSize 32, giving a file size of 86.
    const std::uint32_t pixelStart = sizeof headers;
    WriteLe32(headers + 2, pixelStart + static_cast<std::uint32_t>(s.byteSize));
    WriteLe32(headers + 10, pixelStart);
    // A kept header shorter than 40 bytes leaves the rest of the info header zero.
    std::memcpy(headers + kFileHeaderSize, s.header.data(),
                std::min<std::size_t>(40, s.header.size()));
    // Offset 20 of the info header is the image size and offset 32 the colour count; the count is
    // set to 0 because no colour table is written.
    WriteLe32(headers + kFileHeaderSize + 20, static_cast<std::uint32_t>(s.byteSize));
    WriteLe32(headers + kFileHeaderSize + 32, 0);

    // Written beside the target and renamed over it, so a failed write leaves the old file.
    const std::filesystem::path target(path);
    std::filesystem::path temporary = target;
    // The side file is the target path with ".saving" appended.
    temporary += ".saving";
    bool written = false;
    if (File file = OpenFile(temporary.c_str(), "wb")) {
        written = std::fwrite(headers, 1, sizeof headers, file.get()) == sizeof headers &&
                  std::fwrite(s.bits.data(), 1, s.bits.size(), file.get()) == s.bits.size();
        // The fclose result is checked too, since buffered bytes may fail to reach the file only
        // on close.
        written = std::fclose(file.release()) == 0 && written;
    }
    std::error_code error;
    // Rename errors go to error instead of throwing.
    if (written) std::filesystem::rename(temporary, target, error);
    if (!written || error) {
        // On any failure the side file is removed and the old target is left as it was.
        std::filesystem::remove(temporary, error);
        showMessage("保存に失敗しました。");
        return false;
    }
    return true;
}

}  // namespace surface
