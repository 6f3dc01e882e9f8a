#include "platform/widgets/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

#include <chrono>

namespace platform {
namespace {

// About when a wait without a sign of it starts to look like a hang.
constexpr std::chrono::milliseconds kNoticeableWait{250};

} // namespace

WaitCursor::WaitCursor()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    noticeable_.setSingleShot(true);
    QObject::connect(&noticeable_, &QTimer::timeout, [this] {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        shown_ = true;
    });
    noticeable_.start(kNoticeableWait);
}

WaitCursor::~WaitCursor()
{
    if (shown_)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace platform
