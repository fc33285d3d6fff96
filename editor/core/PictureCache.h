#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "surface/Surface.h"

namespace editor {

// Decoded pictures of the preview, kept by path with the file's size and modification time,
// so that rebuilding a page whose pictures did not change decodes nothing. A file that
// changed (or vanished) is read again. The cache holds at most kMaxBytes of pixels; when a
// new picture would pass that, the older ones are dropped.
class PictureCache {
public:
    static constexpr std::size_t kMaxBytes = 256u << 20;

    // Puts the picture of the file into the slot as Surface::Load would (with its messages
    // when the file cannot be read), from the cache when the file is unchanged. Returns
    // whether the slot holds the picture.
    bool load(surface::Surface& pictures, int slot, const std::filesystem::path& path);
    // As load, but the slot only borrows the cached pixels (nothing is copied) until
    // giveBack, which puts back what the slot held before. Only one picture is lent at a
    // time; the slot must not be changed while it is lent.
    bool borrow(surface::Surface& pictures, int slot, const std::filesystem::path& path);
    void giveBack(surface::Surface& pictures, int slot);
    // Decodes the pictures of these files that are not cached yet (or changed) on two threads,
    // so that a page of new pictures uses both cores; load and borrow then find them. A file
    // that cannot be read is left to load, which reports it.
    void prefetch(const std::vector<std::filesystem::path>& paths);
    // Forgets every picture.
    void clear();
    std::size_t size() const { return entries_.size(); }

private:
    // Whether the file's picture is cached as it is on disk now.
    bool holds(const std::string& key, std::uintmax_t fileSize,
               std::filesystem::file_time_type modified) const;
    // Keeps the picture under the key, dropping older pictures when the cache would be full.
    void keep(const std::string& key, std::uintmax_t fileSize,
              std::filesystem::file_time_type modified, surface::Slot picture);

    struct Entry {
        std::uintmax_t fileSize = 0;
        std::filesystem::file_time_type modified;
        surface::Slot picture;  // empty while it is lent or while a new picture is decoded
    };

    std::map<std::string, Entry> entries_;
    std::size_t bytes_ = 0;
    std::string lent_;  // key of the entry whose pixels a slot holds, or empty
    bool lending_ = false;
};

}  // namespace editor
