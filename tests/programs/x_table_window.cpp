// A table window for the table-tracking tests, drawn with Xlib as a poker client under Wine
// would be: title, place and size from the arguments, its process id in _NET_WM_PID as
// toolkits and Wine set it, the title in both _NET_WM_NAME and WM_NAME. Prints
// "window <id>" once mapped, then "click <x> <y>" for every button press.
// Usage: x_table_window TITLE X Y WIDTH HEIGHT [--override]

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: x_table_window TITLE X Y WIDTH HEIGHT [--override]\n");
    return 2;
  }
  const char* title = argv[1];
  const int x = std::atoi(argv[2]);
  const int y = std::atoi(argv[3]);
  const auto width = static_cast<unsigned>(std::atoi(argv[4]));
  const auto height = static_cast<unsigned>(std::atoi(argv[5]));
  const bool override_redirect = argc > 6 && std::strcmp(argv[6], "--override") == 0;

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x_table_window: no display\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = override_redirect ? True : False;
  attributes.background_pixel = WhitePixel(display, screen);
  attributes.event_mask = ButtonPressMask | StructureNotifyMask;
  const Window window = XCreateWindow(display, RootWindow(display, screen), x, y, width, height, 0,
                                      CopyFromParent, InputOutput, CopyFromParent,
                                      CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);

  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.x = x;
  hints.y = y;
  hints.width = static_cast<int>(width);
  hints.height = static_cast<int>(height);
  XSetWMNormalHints(display, window, &hints);

  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const auto* title_bytes = reinterpret_cast<const unsigned char*>(title);
  const int title_length = static_cast<int>(std::strlen(title));
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), utf8, 8,
                  PropModeReplace, title_bytes, title_length);
  XChangeProperty(display, window, XA_WM_NAME, utf8, 8, PropModeReplace, title_bytes, title_length);
  const long pid = static_cast<long>(getpid());
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);

  XMapWindow(display, window);
  XFlush(display);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.window == window) {
      std::printf("window %lu\n", static_cast<unsigned long>(window));
      std::fflush(stdout);
    } else if (event.type == ButtonPress) {
      std::printf("click %d %d\n", event.xbutton.x, event.xbutton.y);
      std::fflush(stdout);
    }
  }
}
