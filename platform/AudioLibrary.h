#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fluidsynth.h>

namespace platform {

// Every function of SDL2, SDL2_mixer and FluidSynth that the audio calls.
#define PLATFORM_AUDIO_FUNCTIONS(X) \
    X(SDL_InitSubSystem)            \
    X(SDL_QuitSubSystem)            \
    X(SDL_RWFromConstMem)           \
    X(Mix_OpenAudio)                \
    X(Mix_CloseAudio)               \
    X(Mix_Quit)                     \
    X(Mix_QuerySpec)                \
    X(Mix_AllocateChannels)         \
    X(Mix_LoadWAV)                  \
    X(Mix_LoadWAV_RW)               \
    X(Mix_FreeChunk)                \
    X(Mix_PlayChannel)              \
    X(Mix_HaltChannel)              \
    X(Mix_HookMusic)                \
    X(fluid_set_log_function)       \
    X(new_fluid_settings)           \
    X(delete_fluid_settings)        \
    X(fluid_settings_setint)        \
    X(fluid_settings_setnum)        \
    X(fluid_settings_setstr)        \
    X(new_fluid_synth)              \
    X(delete_fluid_synth)           \
    X(fluid_synth_sfload)           \
    X(fluid_synth_system_reset)     \
    X(fluid_synth_all_sounds_off)   \
    X(fluid_synth_write_float)      \
    X(new_fluid_player)             \
    X(delete_fluid_player)          \
    X(fluid_player_add_mem)         \
    X(fluid_player_play)            \
    X(fluid_player_stop)            \
    X(fluid_player_seek)            \
    X(fluid_player_get_status)

/// The audio libraries, loaded when the first sound is due rather than with the program:
/// a game that plays nothing never maps them (with their many dependencies, a fifth of the
/// player's memory), and no game's first screen waits for the loader to bind them. The
/// members are the libraries' own functions, named and typed as in their headers.
struct AudioLibrary {
#define PLATFORM_AUDIO_POINTER(name) decltype(&::name) name = nullptr;
    PLATFORM_AUDIO_FUNCTIONS(PLATFORM_AUDIO_POINTER)
#undef PLATFORM_AUDIO_POINTER

    /// Loads the libraries once per process, from any thread; null when a library or one of
    /// its functions is missing, which means silence.
    static const AudioLibrary* get();
};

}  // namespace platform
