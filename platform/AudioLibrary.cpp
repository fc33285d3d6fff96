#include "platform/AudioLibrary.h"

#include <iterator>
#include <optional>

#include <QLibrary>

namespace platform {
namespace {

// The libraries' file names as the build found them (their sonames); SDL2_mixer brings
// SDL2 and FluidSynth with it, which are opened by name only to look their functions up.
constexpr const char* kLibraries[] = {PLATFORM_SDL2_MIXER_SONAME, PLATFORM_SDL2_SONAME,
                                      PLATFORM_FLUIDSYNTH_SONAME};

std::optional<AudioLibrary> loadLibrary() {
    // Loaded for the rest of the process: a QLibrary unloads only when asked to.
    static QLibrary opened[std::size(kLibraries)];
    for (std::size_t i = 0; i < std::size(kLibraries); ++i) {
        opened[i].setFileName(QString::fromLatin1(kLibraries[i]));
        if (!opened[i].load()) return std::nullopt;
    }
    const auto find = [](const char* name) -> QFunctionPointer {
        for (QLibrary& library : opened) {
            if (const QFunctionPointer function = library.resolve(name)) return function;
        }
        return nullptr;
    };
    AudioLibrary library;
    bool complete = true;
#define PLATFORM_AUDIO_RESOLVE(name)                                      \
    library.name = reinterpret_cast<decltype(library.name)>(find(#name)); \
    complete = complete && library.name != nullptr;
    PLATFORM_AUDIO_FUNCTIONS(PLATFORM_AUDIO_RESOLVE)
#undef PLATFORM_AUDIO_RESOLVE
    if (!complete) return std::nullopt;
    return library;
}

}  // namespace

const AudioLibrary* AudioLibrary::get() {
    static const std::optional<AudioLibrary> library = loadLibrary();
    return library ? &*library : nullptr;
}

}  // namespace platform
