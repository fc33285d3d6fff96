#pragma once

#include <filesystem>

namespace editor {

// The music and sound previews of the editor's dialogs, on the platform's audio: MIDI through
// FluidSynth with the project's own SoundFont (in mid/) first, WAV through SDL_mixer. All
// previewers of the process share one audio device, opened at the first play for the
// project folder given and opened again when the folder changes; it closes with the last
// previewer. Without an audio device everything is silence, never a failure.
class PreviewPlayer {
public:
    PreviewPlayer();
    ~PreviewPlayer();
    PreviewPlayer(const PreviewPlayer&) = delete;
    PreviewPlayer& operator=(const PreviewPlayer&) = delete;

    // Ends a piece still playing, then plays the MIDI file once from its start. A file that
    // cannot be played gives silence.
    void play(const std::filesystem::path& midiFile, const std::filesystem::path& projectFolder);
    // Ends the piece playing, if any.
    void stop();
    // Plays the WAV file at once, replacing a sound still playing.
    void playSound(const std::filesystem::path& wavFile,
                   const std::filesystem::path& projectFolder);
};

}  // namespace editor
