#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace platform {

// Where the copies of the program of one user meet: a lock file in the user's
// runtime folder, or, where that folder is unusable, in the temporary folder
// under a name of this user's own. Never in the working folder.
QString singleInstanceLockPath();

// Tells whether another copy of the program already runs for this user. The
// first copy holds the lock file for as long as it lives; the lock of a copy
// that died without cleaning up is taken over, so a crash never blocks the
// next start. Where no lock can be made at all, the copy runs unguarded: a
// second copy is harmless, a program that never starts is not.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);

    // 1 when another copy runs, else 0.
    int anotherCopyRuns() const { return anotherCopyRuns_ ? 1 : 0; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool anotherCopyRuns_ = false;
};

} // namespace platform
