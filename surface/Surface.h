#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "surface/Slot.h"

namespace surface {

class WindowCanvas;

// Receives every message the picture subsystem shows (text and caption, UTF-8).
using MessageSink = std::function<void(const std::string& text, const std::string& caption)>;

// Raster operations of CopySlot and BlitToWindow.
constexpr std::uint32_t SRCCOPY = 0x00CC0020u;
constexpr std::uint32_t BLACKNESS = 0x00000042u;
constexpr std::uint32_t WHITENESS = 0x00FF0062u;

// The bank of picture slots owned by one window. Implemented in Surface.cpp, Composite.cpp,
// SurfaceFiles.cpp, transitions/PixelEffect.cpp and transitions/Transitions.cpp.
class Surface {
public:
    // Makes slotCount empty slots owned by the given window (which may be null: then
    // nothing is ever drawn on a window). Messages go to the sink, or nowhere.
    void Init(WindowCanvas* owner, int slotCount, MessageSink messages = {});
    // Empties every slot and forgets the slots.
    void FreeAll();

    // The slot becomes a width x height picture, every pixel the colour.
    void Create(int slot, int width, int height, ColorRef colour);
    // The slot becomes the picture in the file (BMP, JPEG or PNG by its first bytes).
    // Returns whether the slot now holds the picture. A null path shows "No File!!".
    bool Load(int slot, const char* path);
    bool LoadJpeg(int slot, const char* path);
    bool LoadPng(int slot, const char* path);
    // A slot holding a paletted or 16/32-bit picture becomes 24-bit with the same look.
    void ConvertTo24(int slot);
    // Writes the slot as an uncompressed BMP file. Returns whether the file was written.
    bool SaveBmp(int slot, const char* path);

    // Rectangle copy between slots, clipped to both (SRCCOPY, BLACKNESS, WHITENESS).
    void CopySlot(int dst, int x, int y, int width, int height, int src, int srcX, int srcY,
                  std::uint32_t rop);
    // Lays the source rectangle over the destination with a colour key and an alpha.
    void Composite(int dst, int x, int y, int width, int height, int src, int srcX, int srcY,
                   std::uint32_t key, std::int32_t alpha);
    // Copies the rectangle of the slot onto the owner window and presents it.
    void BlitToWindow(int slot, int x, int y, int width, int height, int srcX, int srcY,
                      std::uint32_t rop);

    // Screen transitions, drawn on the owner window frame by frame from the slot.
    void Wipe(int slot, int kind, int steps, int width, int height, std::uint32_t rop);
    void PixelEffect(int slot, int kind, int steps, int delta);

    // Byte offset of pixel (x, y), y counted from the top, in bottom-up rows.
    static std::int64_t PixelOffset(std::int32_t stride, std::int32_t height, std::int32_t x,
                                    std::int32_t y) {
        return surface::PixelOffset(stride, height, x, y);
    }
    // Whether (x, y) lies inside the slot's picture and the offset inside its pixels.
    bool InBounds(std::int32_t x, std::int32_t y, std::int64_t offset, int slot) const;
    // Bytes per row for a 24-bit picture of the given width.
    static std::int32_t StrideFor(std::int32_t width) { return surface::StrideFor(width); }

    int slotCount() const { return static_cast<int>(slots_.size()); }
    bool validSlot(int slot) const { return slot >= 0 && slot < slotCount(); }
    const Slot& slot(int index) const { return slots_.at(static_cast<std::size_t>(index)); }
    Slot& slot(int index) { return slots_.at(static_cast<std::size_t>(index)); }
    WindowCanvas* ownerWindow() const { return owner_; }
    void setOwnerWindow(WindowCanvas* owner) { owner_ = owner; }
    void setMessageSink(MessageSink messages) { messages_ = std::move(messages); }

private:
    void showMessage(const std::string& text) const;
    void release(int slot);

    std::vector<Slot> slots_;
    WindowCanvas* owner_ = nullptr;
    MessageSink messages_;
};

}  // namespace surface
