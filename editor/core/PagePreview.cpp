/*
 * Draws a story page into the preview's slots and onto the window. RenderPage finds the page's
 * picture lines, which are all lines but the final one. It then builds the base slot, or reuses a
 * saved one, leaves the last picture in the picture slot and calls RedrawPreview. RedrawPreview
 * copies the base into the display slot, adds text boxes and any picture being placed, blits the
 * display slot to the window and frames the boxes there. Pictures are borrowed one at a time from
 * a PictureCache, and a ComposedKey of line texts, file sizes and times decides whether the saved
 * base can be reused.
 */
#include "editor/core/PagePreview.h"

#include "story/CommandLines.h"
#include "story/StoryFileNames.h"

namespace editor {

namespace fs = std::filesystem;

namespace {
using story::CommandKind;

// The files of the page's Image and Over lines, in their order.
std::vector<fs::path> picturePaths(const ProjectData& data, const fs::path& projectFolder) {
    std::vector<fs::path> paths;
    // Writing i + 1 < size skips the page's final line and cannot wrap when there are no lines.
    // hideCoveredBlocks, composedKeyOf and composePictures use the same bound, so they see the
    // same picture lines.
    for (std::size_t i = 0; i + 1 < data.lines.size(); ++i) {
        const std::string& line = data.lines[i];
        const CommandKind kind = story::commandKindOf(line);
        if (kind == CommandKind::Image) {
            paths.push_back(story::storyFilePath(projectFolder, story::kPictureFolder,
                                                 story::parseImage(line).file));
        } else if (kind == CommandKind::Over) {
            paths.push_back(story::storyFilePath(projectFolder, story::kPictureFolder,
                                                 story::parseOver(line).file));
        }
    }
    return paths;
}

constexpr surface::ColorRef kBlack = 0;

// Packs the low byte of each channel with red lowest: red 255, green 128, blue 0 gives 255 + 256 *
// 128 = 0x0080FF. That is the layout of kTextFrameColour. A channel of 300 keeps only 300 & 0xFF =
// 44.
surface::ColorRef textColourOf(const story::TextBlock& block) {
    const auto low = [](std::int32_t value) {
        return static_cast<surface::ColorRef>(value & 0xFF);
    };
    return low(block.box.red) + 256 * low(block.box.green) + 65536 * low(block.box.blue);
}

bool validBlock(const ProjectData& data, std::int32_t block) {
    return block >= 0 && block < static_cast<std::int32_t>(data.blocks.size());
}
}  // namespace

void DrawBoxFrame(surface::WindowCanvas& window, std::int32_t x, std::int32_t y, std::int32_t w,
                  std::int32_t h, std::int32_t thickness, surface::ColorRef colour) {
    // With thickness 2 the black frame is (x - 1, y - 1, w + 2, h + 2) and the coloured one is (x
    // - 2, y - 2, w + 4, h + 4) just outside it. An odd thickness rounds the inner offset down.
    const surface::Rect inner{x - thickness / 2, y - thickness / 2, w + thickness, h + thickness};
    const surface::Rect outer{x - thickness, y - thickness, w + 2 * thickness, h + 2 * thickness};
    window.frameRect(inner, kBlack);
    window.frameRect(outer, colour);
    // Presenting the outer rectangle covers both frames.
    window.present(outer);
}

PagePreview::PagePreview(surface::WindowCanvas* window, surface::MessageSink messages)
    : window_(window), messages_(std::move(messages)) {
    // Of these slots, only the display, picture and base slots are used in this file.
    pictures_.Init(window, kSlotCount, messages_);
}

void PagePreview::forgetPictures() {
    cache_.clear();
    composedKey_ = {};  // no key matches an empty one; the base's memory is kept for reuse
}

void PagePreview::resize(std::int32_t width, std::int32_t height) {
    // Only these two slots take the new size; the picture slot keeps whatever it holds.
    pictures_.Create(DisplaySlot, width, height, kBlack);
    pictures_.Create(BaseSlot, width, height, kBlack);
}

void PagePreview::clear() {
    for (const int slot : {DisplaySlot, BaseSlot}) {
        const surface::Slot& s = pictures_.slot(slot);
        // Copying a slot onto itself with BLACKNESS blackens it at its own size, whatever the
        // game's size.
        pictures_.CopySlot(slot, 0, 0, s.width, s.height, slot, 0, 0, surface::BLACKNESS);
    }
}

void PagePreview::loadPicture(const fs::path& projectFolder, std::string_view cp932Name) {
    // load gives the lent pixels back to the cache before returning, so nothing stays on loan and
    // the picture slot may be changed later.
    cache_.load(pictures_, PictureSlot,
                story::storyFilePath(projectFolder, story::kPictureFolder, cp932Name));
}

void PagePreview::pictureFromBase() {
    const surface::Slot& base = pictures_.slot(BaseSlot);
    // The picture slot is recreated at the base's size first, so the copy fills it whatever it
    // held before.
    pictures_.Create(PictureSlot, base.width, base.height, kBlack);
    pictures_.CopySlot(PictureSlot, 0, 0, base.width, base.height, BaseSlot, 0, 0,
                       surface::SRCCOPY);
}

void PagePreview::RenderPage(const ProjectData& data, const fs::path& projectFolder,
                             const PreviewView& view) {
    // Runs first so the hidden flags match this page before any box is drawn.
    hideCoveredBlocks(data);
    const ComposedKey key = composedKeyOf(data, projectFolder);
    // A key with a file that could not be looked at never matches, so such a page is composed
    // again at every render.
    if (key.complete && key == composedKey_) {
        pictures_.slot(BaseSlot) = composedBase_;
    } else {
        const bool whole = composePictures(data, projectFolder);
        // An unreadable picture or file leaves an empty key, so the next render composes again
        // rather than reusing a base that lacks a picture.
        composedKey_ = whole && key.complete ? key : ComposedKey{};
        if (whole && key.complete) {
            composedBase_ = pictures_.slot(BaseSlot);
        }
    }
    // lastPicture is empty when the page has no picture line; the picture slot then keeps what it
    // held.
    if (!key.lastPicture.empty()) {
        // The picture slot keeps the page's last picture, as when every line loads its own.
        // Composing the page has reported it already if it cannot be read.
        pictures_.setMessageSink({});
        loadPicture(projectFolder, key.lastPicture);
        pictures_.setMessageSink(messages_);
    }
    RedrawPreview(data, view);
}

void PagePreview::hideCoveredBlocks(const ProjectData& data) {
    // Every flag starts false, so a block no longer covered shows again.
    hidden_.assign(data.blocks.size(), false);
    // spare is the last block's index; that block is never hidden.
    const std::size_t spare = data.blocks.empty() ? 0 : data.blocks.size() - 1;
    std::size_t covered = 0;  // lines before this one lie under a later picture
    // After this loop, covered is the index of the last Image or Over line. It is 0 when there is
    // none, which hides nothing.
    for (std::size_t i = 0; i + 1 < data.lines.size(); ++i) {
        const CommandKind kind = story::commandKindOf(data.lines[i]);
        if (kind == CommandKind::Image || kind == CommandKind::Over) {
            covered = i;
        }
    }
    // Each line before the last picture line hides its block; the picture line itself does not.
    // Example: text (block 0), Image, text (block 1), final line gives covered 1. Block 0 is then
    // hidden and block 1, the spare one, is drawn.
    for (std::size_t earlier = 0; earlier < covered && earlier < data.blockIndices.size();
         ++earlier) {
        const std::int32_t block = data.blockIndices[earlier];
        if (validBlock(data, block) && static_cast<std::size_t>(block) != spare) {
            hidden_[static_cast<std::size_t>(block)] = true;
        }
    }
}

PagePreview::ComposedKey PagePreview::composedKeyOf(const ProjectData& data,
                                                    const fs::path& projectFolder) const {
    ComposedKey key;
    // The game's size is in the key, so resizing composes again.
    key.width = data.project.width;
    key.height = data.project.height;
    for (std::size_t i = 0; i + 1 < data.lines.size(); ++i) {
        const std::string& line = data.lines[i];
        const CommandKind kind = story::commandKindOf(line);
        if (kind != CommandKind::Image && kind != CommandKind::Over) {
            continue;
        }
        // lastPicture ends as the file of the last picture line.
        key.lastPicture =
            kind == CommandKind::Image ? story::parseImage(line).file : story::parseOver(line).file;
        const fs::path path =
            story::storyFilePath(projectFolder, story::kPictureFolder, key.lastPicture);
        // These calls report failure through the error codes rather than throwing; complete
        // records that the key cannot be trusted.
        std::error_code sizeError;
        std::error_code timeError;
        // The whole line text is kept, so moving a picture, changing its alpha or key, or
        // reordering the lines composes again.
        key.pictures.push_back(
            {line, fs::file_size(path, sizeError), fs::last_write_time(path, timeError)});
        key.complete = key.complete && !sizeError && !timeError;
    }
    return key;
}

bool PagePreview::composePictures(const ProjectData& data, const fs::path& projectFolder) {
    // Decodes this page's uncached pictures on two threads first, so the borrows below mostly find
    // them.
    cache_.prefetch(picturePaths(data, projectFolder));
    // Each picture line draws into the display slot and commits it to the base slot; only
    // the last commit can be seen, since the display slot is recomposed from the base slot
    // afterwards. So the pictures are drawn straight into the base slot.
    const std::int32_t width = data.project.width;
    const std::int32_t height = data.project.height;
    const surface::Slot& base = pictures_.slot(BaseSlot);
    // The base is blackened at its own size, so nothing of the previous page shows through.
    pictures_.CopySlot(BaseSlot, 0, 0, base.width, base.height, BaseSlot, 0, 0, surface::BLACKNESS);
    bool whole = true;
    for (std::size_t i = 0; i + 1 < data.lines.size(); ++i) {
        const std::string& line = data.lines[i];
        const CommandKind kind = story::commandKindOf(line);
        if (kind == CommandKind::Image) {
            const story::ImageCommand image = story::parseImage(line);
            const bool loaded = borrowPicture(projectFolder, image.file);
            if (loaded) {
                // An Image copies a game-sized area from the picture's corner to (image.x,
                // image.y), with no keying.
                pictures_.CopySlot(BaseSlot, image.x, image.y, width, height, PictureSlot, 0, 0,
                                   surface::SRCCOPY);
                // giveBack must come before the next borrow: the cache lends one picture at a time
                // and would refuse the next one.
                cache_.giveBack(pictures_, PictureSlot);
            }
            // A picture that cannot be read draws nothing, but the later lines are still drawn.
            whole = whole && loaded;
        } else if (kind == CommandKind::Over) {
            const story::OverCommand over = story::parseOver(line);
            const bool loaded = borrowPicture(projectFolder, over.file);
            if (loaded) {
                const surface::Slot& picture = pictures_.slot(PictureSlot);
                // An Over is blended at the picture's own size with the line's colour key and
                // alpha.
                pictures_.Composite(BaseSlot, over.x, over.y, picture.width, picture.height,
                                    PictureSlot, 0, 0, static_cast<std::uint32_t>(over.key),
                                    over.alpha);
                cache_.giveBack(pictures_, PictureSlot);
            }
            whole = whole && loaded;
        }
    }
    return whole;
}

bool PagePreview::borrowPicture(const fs::path& projectFolder, std::string_view cp932Name) {
    return cache_.borrow(pictures_, PictureSlot,
                         story::storyFilePath(projectFolder, story::kPictureFolder, cp932Name));
}

// A block past hidden_, added since the last render, is drawn; a block whose state is None never
// is.
bool PagePreview::drawn(const ProjectData& data, std::int32_t block) const {
    if (!validBlock(data, block) ||
        data.blocks[static_cast<std::size_t>(block)].state == story::BlockState::None) {
        return false;
    }
    const auto index = static_cast<std::size_t>(block);
    return index >= hidden_.size() || !hidden_[index];
}

void PagePreview::RedrawPreview(const ProjectData& data, const PreviewView& view) {
    const std::int32_t width = data.project.width;
    const std::int32_t height = data.project.height;
    // The display slot is rebuilt from the base each time, so boxes or a picture at an old
    // position vanish.
    pictures_.CopySlot(DisplaySlot, 0, 0, width, height, BaseSlot, 0, 0, surface::SRCCOPY);
    if (view.drag == DragMode::None) {
        for (const std::int32_t block : data.blockIndices) {
            if (drawn(data, block)) {
                DrawTextBlock(data.blocks[static_cast<std::size_t>(block)], width);
            }
        }
    }
    // The picture being placed is drawn after the boxes, so it lies over them.
    if (view.request == 0 || view.request == 1) {
        const surface::Slot& picture = pictures_.slot(PictureSlot);
        pictures_.Composite(DisplaySlot, data.previewX, data.previewY, picture.width,
                            picture.height, PictureSlot, 0, 0, view.key, view.alpha);
    }
    show(data);
    if (window_ == nullptr) {
        return;
    }
    // Frames go straight onto the window after show, since the blit would paint over them. They
    // never enter the slots, so there are none without a window.
    for (const std::int32_t block : data.blockIndices) {
        if (!drawn(data, block)) {
            continue;
        }
        const story::TextBlock& b = data.blocks[static_cast<std::size_t>(block)];
        const bool text = b.state == story::BlockState::Text;
        // A Text block gets the red frame; any other drawn state gets the yellow one.
        DrawBoxFrame(*window_, b.box.x, b.box.y, b.box.w, b.box.h, 2,
                     text ? kTextFrameColour : kChoiceFrameColour);
    }
}

void PagePreview::DrawTextBlock(const story::TextBlock& block, std::int32_t screenWidth) {
    surface::TextBoxParams box;
    box.x = block.box.x;
    box.y = block.box.y;
    box.width = block.box.w;
    box.height = block.box.h;
    box.size = block.box.size;
    box.textColour = textColourOf(block);
    box.background = static_cast<std::uint32_t>(block.box.fill);
    box.fontKind = block.box.font;
    box.keep = block.box.keep;
    box.screenWidth = screenWidth;
    // The block's lines are copied into the vector of strings DrawTextBox takes.
    const std::vector<std::string> lines(block.lines.begin(), block.lines.end());
    painter_.DrawTextBox(pictures_, DisplaySlot, BaseSlot, box, lines, block.box.count);
}

void PagePreview::ShowPickedPicture(const ProjectData& data, const PreviewView& view) {
    const std::int32_t width = data.project.width;
    const std::int32_t height = data.project.height;
    // Unlike RedrawPreview, the picture is composited whatever the request, and no box or frame is
    // drawn.
    pictures_.CopySlot(DisplaySlot, 0, 0, width, height, BaseSlot, 0, 0, surface::SRCCOPY);
    const surface::Slot& picture = pictures_.slot(PictureSlot);
    pictures_.Composite(DisplaySlot, data.previewX, data.previewY, picture.width, picture.height,
                        PictureSlot, 0, 0, view.key, view.alpha);
    show(data);
}

void PagePreview::show(const ProjectData& data) {
    if (window_ != nullptr) {
        // Only the game-sized area is blitted, from the display slot's corner to the window's.
        pictures_.BlitToWindow(DisplaySlot, 0, 0, data.project.width, data.project.height, 0, 0,
                               surface::SRCCOPY);
    }
}

}  // namespace editor
