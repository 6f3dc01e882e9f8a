#pragma once

#include <QLockFile>
#include <QObject>

#include <memory>

namespace platform {

// Tells whether another copy of the program already runs for this user. The
// first copy holds a lock file in the user's runtime folder for as long as it
// lives; the lock of a copy that died without cleaning up is taken over, so a
// crash never blocks the next start.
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
