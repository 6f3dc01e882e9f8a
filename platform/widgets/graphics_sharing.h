#pragma once

namespace platform {

// The web engine draws its pages through graphics contexts shared with one
// that the application holds for it. Asked with Qt::AA_ShareOpenGLContexts
// before the application object exists, Qt makes that context as the
// application starts, which loads the system's GL driver for every run; made
// here instead, it is paid for only by a run that starts the engine. Call
// before the engine's libraries are loaded: as they load, they warn where no
// such context exists.
void shareGraphicsContexts();

} // namespace platform
