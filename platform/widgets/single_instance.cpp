#include "platform/widgets/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {
namespace {

// The runtime folder, or empty where it cannot hold our lock. Qt gives an
// empty path for a folder of the wrong owner or mode; a relative one would
// put the lock in whatever folder the program was started from.
QString usableRuntimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !QDir().mkpath(folder))
        return {};
    return QFileInfo(folder).isWritable() ? folder : QString();
}

// The temporary folder is shared between users on Unix: one user's copy must
// never refuse another user's.
QString userKey()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

} // namespace

QString singleInstanceLockPath()
{
    const QString runtime = usableRuntimeFolder();
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(QStringLiteral("tovelin.lock"));
    return QDir(QDir::tempPath()).filePath(QStringLiteral("tovelin-%1.lock").arg(userKey()));
}

SingleInstance::SingleInstance(QObject* parent) : QObject(parent)
{
    const QString path = singleInstanceLockPath();
    if (!QDir::isAbsolutePath(path))
        return;
    lock_ = std::make_unique<QLockFile>(path);
    // No age makes a live lock stale: only a lock whose owner has died is.
    lock_->setStaleLockTime(0);
    // Only a lock held by a live copy means another copy; a lock that cannot
    // be written (no such folder, no right to it) leaves this copy unguarded.
    anotherCopyRuns_ = !lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError;
}

} // namespace platform
