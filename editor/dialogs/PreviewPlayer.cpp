#include "editor/dialogs/PreviewPlayer.h"

#include <memory>

#include "platform/AudioPlayer.h"
#include "story/StoryFileNames.h"

namespace editor {
namespace {

// SDL_mixer allows one device per process: the music and sound dialogs share it.
struct SharedAudio {
    std::unique_ptr<platform::AudioPlayer> audio;
    std::filesystem::path folder;
    int users = 0;
};

SharedAudio& shared() {
    static SharedAudio audio;
    return audio;
}

// The device for the project folder: its SoundFont is chosen when the device opens.
platform::AudioPlayer& audioFor(const std::filesystem::path& projectFolder) {
    SharedAudio& state = shared();
    if (!state.audio || state.folder != projectFolder) {
        state.audio.reset();
        state.audio = std::make_unique<platform::AudioPlayer>(
            (projectFolder.empty() ? std::filesystem::path(".") : projectFolder) /
            story::kMusicFolder);
        state.folder = projectFolder;
    }
    return *state.audio;
}

}  // namespace

PreviewPlayer::PreviewPlayer() { ++shared().users; }

PreviewPlayer::~PreviewPlayer() {
    if (--shared().users == 0) shared().audio.reset();
}

void PreviewPlayer::play(const std::filesystem::path& midiFile,
                         const std::filesystem::path& projectFolder) {
    audioFor(projectFolder).playMusic(midiFile, platform::AudioPlayer::Repeat::Once);
}

void PreviewPlayer::stop() {
    if (shared().audio) shared().audio->stopMusic();
}

void PreviewPlayer::playSound(const std::filesystem::path& wavFile,
                              const std::filesystem::path& projectFolder) {
    audioFor(projectFolder).playSound(wavFile);
}

}  // namespace editor
