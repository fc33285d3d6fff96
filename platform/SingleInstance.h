#pragma once

#include <filesystem>
#include <memory>
#include <string>

class QLockFile;

namespace platform {

/// Admits one running instance of a program per user on this machine: a lock file of the
/// given name ("PLumetto", "PCorvane") in the user's runtime directory ($XDG_RUNTIME_DIR).
/// The lock is taken on construction and held until the object dies; a lock left behind
/// by a holder that crashed is recognised as stale and taken over.
class SingleInstance {
public:
    enum class State {
        Acquired,       ///< this process is the only instance
        HeldByAnother,  ///< another live process holds the lock
        Unavailable,    ///< the lock file could not be made (no runtime directory, no rights)
    };

    explicit SingleInstance(const std::string& name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    /// What the attempt to take the lock found.
    State state() const { return state_; }
    /// Where the lock file is (empty when there is no runtime directory).
    const std::filesystem::path& lockFilePath() const { return path_; }

private:
    std::filesystem::path path_;
    std::unique_ptr<QLockFile> lock_;
    State state_ = State::Unavailable;
};

}  // namespace platform
