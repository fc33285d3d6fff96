/*
 * Builds a fresh page table entry named after its own number.
 */
#include "story/Project.h"

namespace story {

PageEntry newPageEntry(std::int32_t number) {
    PageEntry entry;
    entry.number = number;
    entry.name = std::to_string(number);
    return entry;
}

}  // namespace story
