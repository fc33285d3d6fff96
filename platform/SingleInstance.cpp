#include "platform/SingleInstance.h"

#include <QLockFile>
#include <QStandardPaths>

namespace platform {

SingleInstance::SingleInstance(const std::string& name) {
    const QString runtimeDirectory =
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtimeDirectory.isEmpty()) return;
    path_ = std::filesystem::path(runtimeDirectory.toStdString()) / name;
    lock_ = std::make_unique<QLockFile>(QString::fromStdString(path_.string()));
    // Never stale by age: a game may run for days. A lock is stale only when its holder is gone.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        state_ = State::Acquired;
    } else if (lock_->error() == QLockFile::LockFailedError) {
        state_ = State::HeldByAnother;
    }
}

SingleInstance::~SingleInstance() = default;

}  // namespace platform
