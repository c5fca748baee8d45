// The window title for older X11 window managers. SDL sets the UTF-8 title (_NET_WM_NAME), and
// a legacy WM_NAME converted to the process locale, which for a Japanese title in the C locale
// comes out empty or garbled; compound text carries Japanese whatever the locale.
#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/platform_internal.h"

#ifdef MIRUTANA_WITH_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

void SetLegacyWindowTitle() {
#ifdef MIRUTANA_WITH_X11
  if (!g_platform.window || g_platform.title.empty()) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(g_platform.window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  char* titles[] = {g_platform.title.data()};
  XTextProperty property{};
  // Negative: nothing was made. Positive: made, with that many characters left unconverted,
  // and still ours to free; such a title is not set.
  const int converted = Xutf8TextListToTextProperty(info.info.x11.display, titles, 1,
                                                    XCompoundTextStyle, &property);
  if (converted < 0) return;
  if (converted == Success) {
    XSetWMName(info.info.x11.display, info.info.x11.window, &property);
    XSetWMIconName(info.info.x11.display, info.info.x11.window, &property);
  }
  if (property.value) XFree(property.value);
  XFlush(info.info.x11.display);
#endif
}
