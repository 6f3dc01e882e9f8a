#include "platform/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

SingleInstance::SingleInstance(QObject* parent) : QObject(parent)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QDir().mkpath(folder);
    lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("tovelin.lock")));
    // No age makes a live lock stale: only a lock whose owner has died is.
    lock_->setStaleLockTime(0);
    anotherCopyRuns_ = !lock_->tryLock(0);
}

} // namespace platform
