#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/PictureCache.h"
#include "editor/core/ProjectData.h"
#include "surface/Surface.h"
#include "surface/WindowCanvas.h"
#include "surface/text/TextPainter.h"

namespace editor {

// What the mouse is doing on the preview between a button-down and its button-up.
enum class DragMode { None, Place, Move };

// Frame colours of the boxes: red for text, yellow for choices.
inline constexpr surface::ColorRef kTextFrameColour = 0x0000FF;
inline constexpr surface::ColorRef kChoiceFrameColour = 0x00FFFF;

// How the preview is drawn at this moment: the palette's request (0 and 1 draw the picture
// being placed), the mouse's drag and the placed picture's alpha and colour key.
struct PreviewView {
    std::int32_t request = -1;
    DragMode drag = DragMode::None;
    std::int32_t alpha = -1;
    std::uint32_t key = 0xFFFFFFFFu;
};

// Outlines a box on the window: a black one-pixel frame just around it, then a frame of the
// colour around that (thickness 2), and presents the changed rectangle.
void DrawBoxFrame(surface::WindowCanvas& window, std::int32_t x, std::int32_t y, std::int32_t w,
                  std::int32_t h, std::int32_t thickness, surface::ColorRef colour);

// The page preview: the main window's picture slots and the drawing of the page into them
// and onto the window, as the player would show the page after its last command.
class PagePreview {
public:
    static constexpr int DisplaySlot = 0;
    static constexpr int PictureSlot = 1;
    static constexpr int BaseSlot = 2;
    static constexpr int kSlotCount = 10;

    // window may be null (nothing is shown then; the slots still hold the picture).
    PagePreview(surface::WindowCanvas* window, surface::MessageSink messages);

    surface::Surface& pictures() { return pictures_; }
    const surface::Surface& pictures() const { return pictures_; }
    const PictureCache& cache() const { return cache_; }
    // Forgets every decoded picture and composed page: the next rendering reads every file.
    void forgetPictures();

    // The display and base slots become width x height, black.
    void resize(std::int32_t width, std::int32_t height);
    // Fills the display and base slots with black.
    void clear();
    // Loads a picture of img (a CP932 name from a story line or the browser) into the
    // picture slot.
    void loadPicture(const std::filesystem::path& projectFolder, std::string_view cp932Name);
    // The picture slot becomes the screen so far: the base slot at the game's size.
    void pictureFromBase();

    // Rebuilds the base slot from the page's picture lines, then RedrawPreview. A box of a
    // line before a picture line is hidden (the picture covers it); a picture that cannot
    // be read draws nothing. While neither the picture lines nor their files changed, the
    // base slot of the last rendering is reused.
    void RenderPage(const ProjectData& data, const std::filesystem::path& projectFolder,
                    const PreviewView& view);
    // Recomposes the display slot from the base slot, the boxes (not while dragging) and the
    // picture being placed (requests 0 and 1), shows it and frames the boxes.
    void RedrawPreview(const ProjectData& data, const PreviewView& view);
    // Draws one block's text box into the display slot, restoring it from the base slot.
    void DrawTextBlock(const story::TextBlock& block, std::int32_t screenWidth);
    // A picture picked in the image browser: the base slot with the picture over it at the
    // preview position, shown without boxes or frames.
    void ShowPickedPicture(const ProjectData& data, const PreviewView& view);

private:
    // What the base slot was composed from: the picture lines with their files' sizes and
    // times, and the game's size. complete is false when a file could not be looked at.
    struct ComposedPicture {
        std::string line;
        std::uintmax_t fileSize = 0;
        std::filesystem::file_time_type modified;
        bool operator==(const ComposedPicture&) const = default;
    };
    struct ComposedKey {
        std::int32_t width = -1;
        std::int32_t height = -1;
        std::vector<ComposedPicture> pictures;
        std::string lastPicture;
        bool complete = true;
        bool operator==(const ComposedKey&) const = default;
    };

    void hideCoveredBlocks(const ProjectData& data);
    ComposedKey composedKeyOf(const ProjectData& data,
                              const std::filesystem::path& projectFolder) const;
    // Draws the page's pictures into the base slot. Returns false when a picture could not
    // be read (it draws nothing).
    bool composePictures(const ProjectData& data, const std::filesystem::path& projectFolder);
    bool drawn(const ProjectData& data, std::int32_t block) const;
    bool borrowPicture(const std::filesystem::path& projectFolder, std::string_view cp932Name);
    void show(const ProjectData& data);

    surface::WindowCanvas* window_;
    surface::MessageSink messages_;
    surface::Surface pictures_;
    surface::TextPainter painter_;
    PictureCache cache_;
    std::vector<bool> hidden_;  // per block: covered by a later picture at the last render
    // The base slot of the last rendering, reused while no picture line or file changed.
    ComposedKey composedKey_;
    surface::Slot composedBase_;
};

}  // namespace editor
