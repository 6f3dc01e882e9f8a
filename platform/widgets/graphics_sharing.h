#pragma once

namespace platform {

// The web engine draws its pages through graphics contexts shared with one
// that the application holds for it. Qt makes that context as the
// application starts when asked before it exists, which loads the system's
// GL driver for every run; made here instead, it is paid for only by a run
// that starts the engine. Call before the engine's libraries are loaded.
void shareGraphicsContexts();

} // namespace platform
