#pragma once

namespace platform {

/// A process-wide seam of interface T: the real implementation unless a ScopedSeam<T> has
/// replaced it. While a ScopedSeam lives, its replacement is the one in use; the previous
/// one comes back when it ends, so scopes nest. Main thread only, like every widget.
template <class T>
class ScopedSeam {
public:
    explicit ScopedSeam(T& replacement) : previous_(replaced()) { replaced() = &replacement; }
    ~ScopedSeam() { replaced() = previous_; }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

    /// The replacement in use, else `real`.
    static T& current(T& real) { return replaced() ? *replaced() : real; }

private:
    static T*& replaced() {
        static T* replacement = nullptr;
        return replacement;
    }

    T* previous_;
};

}  // namespace platform
