#include "platform/widgets/compositor_frames.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

void noteGlobal(void* offered, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(offered) = true;
}

void forgetGlobal(void*, wl_registry*, uint32_t) {}

bool askCompositor()
{
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return false;
    bool offered = false;
    static const wl_registry_listener kListener = {&noteGlobal, &forgetGlobal};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kListener, &offered);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}

} // namespace

bool compositorFramesWindows()
{
    static const bool frames = askCompositor();
    return frames;
}

} // namespace platform
