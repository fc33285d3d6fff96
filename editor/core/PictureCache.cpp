#include "editor/core/PictureCache.h"

namespace editor {

namespace fs = std::filesystem;

bool PictureCache::load(surface::Surface& pictures, int slot, const fs::path& path) {
    if (!pictures.validSlot(slot)) {
        return false;
    }
    std::error_code sizeError;
    std::error_code timeError;
    const std::uintmax_t fileSize = fs::file_size(path, sizeError);
    const fs::file_time_type modified = fs::last_write_time(path, timeError);
    const std::string key = path.string();
    const bool known = !sizeError && !timeError;
    if (known) {
        const auto found = entries_.find(key);
        if (found != entries_.end() && found->second.fileSize == fileSize &&
            found->second.modified == modified) {
            pictures.slot(slot) = found->second.picture;
            return true;
        }
    }
    if (const auto stale = entries_.find(key); stale != entries_.end()) {
        bytes_ -= stale->second.picture.bits.size();
        entries_.erase(stale);
    }
    if (!pictures.Load(slot, path.empty() ? "" : key.c_str())) {
        return false;
    }
    const surface::Slot& loaded = pictures.slot(slot);
    if (!known || loaded.bits.size() > kMaxBytes) {
        return true;
    }
    if (bytes_ + loaded.bits.size() > kMaxBytes) {
        clear();
    }
    bytes_ += loaded.bits.size();
    entries_[key] = Entry{fileSize, modified, loaded};
    return true;
}

void PictureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

}  // namespace editor
