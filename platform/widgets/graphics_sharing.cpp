#include "platform/widgets/graphics_sharing.h"

#include <QCoreApplication> // qAddPostRoutine
#include <QOpenGLContext>
#include <QSurfaceFormat>

// Qt's own setter of the application-wide shared context: exported but not
// declared in a public header. The web engine declares and calls it the same
// way when it makes that context itself, so it lasts as long as the engine
// builds against Qt.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace platform {
namespace {

QOpenGLContext* sharedContext = nullptr;

// Before the platform's windowing goes with the application object.
void releaseSharedContext()
{
    if (QOpenGLContext::globalShareContext() == sharedContext)
        qt_gl_set_global_share_context(nullptr);
    delete sharedContext;
    sharedContext = nullptr;
}

} // namespace

void shareGraphicsContexts()
{
    if (QOpenGLContext::globalShareContext() != nullptr)
        return;
    sharedContext = new QOpenGLContext;
    sharedContext->setFormat(QSurfaceFormat::defaultFormat());
    sharedContext->create();
    qt_gl_set_global_share_context(sharedContext);
    qAddPostRoutine(releaseSharedContext);
    // Not Qt::AA_ShareOpenGLContexts too: Qt warns that it comes too late,
    // and the engine's views share with the context itself.
}

} // namespace platform
