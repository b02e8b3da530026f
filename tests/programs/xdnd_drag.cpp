// Drags files onto a point of the screen as a file manager would, with the XDND protocol, for
// the end-to-end checks of the pages' drop zones: the files go as a text/uri-list from a
// window of its own (never mapped) to the window under the point that says it takes drops.
// It moves over the point until the window accepts the drag (or 10 seconds pass), drops, gives
// the list when the window asks for it and waits for the window to finish. Prints "dropped"
// once the window has taken the drop, "refused" or "no target" else (and then exits 1).
// Usage: xdnd_drag X Y FILE...   (X and Y on the root window; each FILE an absolute path)

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

constexpr long XDND_VERSION = 5;
constexpr auto PATIENCE = std::chrono::seconds(10);

struct Atoms {
  Atom aware, enter, position, status, leave, drop, finished, selection, action_copy, uri_list,
      targets, stamp;
};

Atoms atoms_of(Display* display) {
  const auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
  return {atom("XdndAware"),     atom("XdndEnter"),     atom("XdndPosition"),
          atom("XdndStatus"),    atom("XdndLeave"),     atom("XdndDrop"),
          atom("XdndFinished"),  atom("XdndSelection"), atom("XdndActionCopy"),
          atom("text/uri-list"), atom("TARGETS"),       atom("XDND_DRAG_STAMP")};
}

// A file's path as a file: URI, its bytes beyond the unreserved ones percent-encoded.
std::string file_uri(const std::string& path) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') || c == '/' || c == '-' || c == '_' ||
                       c == '.' || c == '~';
    if (plain) {
      uri.push_back(c);
    } else {
      uri.push_back('%');
      uri.push_back(HEX[byte >> 4]);
      uri.push_back(HEX[byte & 0xF]);
    }
  }
  return uri;
}

bool takes_drops(Display* display, Window window, Atom aware) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, aware, 0, 1, False, AnyPropertyType, &type,
                                        &format, &count, &after, &data);
  if (data != nullptr) XFree(data);
  return status == Success && type != None;
}

// The deepest window under the point that has XdndAware, or None.
Window target_at(Display* display, Window root, int x, int y, Atom aware) {
  Window found = None;
  Window at = root;
  for (;;) {
    int local_x = 0;
    int local_y = 0;
    Window child = None;
    if (!XTranslateCoordinates(display, root, at, x, y, &local_x, &local_y, &child)) break;
    if (child == None) break;
    at = child;
    if (takes_drops(display, at, aware)) found = at;
  }
  return found;
}

// A server time, from a property change of the window.
Time server_time(Display* display, Window window, Atom stamp) {
  XChangeProperty(display, window, stamp, XA_STRING, 8, PropModeReplace, nullptr, 0);
  XEvent event;
  XWindowEvent(display, window, PropertyChangeMask, &event);
  return event.xproperty.time;
}

void send_message(Display* display, Window target, Atom type, const long (&data)[5]) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.display = display;
  event.xclient.window = target;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  for (int i = 0; i < 5; ++i) event.xclient.data.l[i] = data[i];
  XSendEvent(display, target, False, NoEventMask, &event);
  XFlush(display);
}

// Answers a request for the selection: the list, or the one type it comes in.
void give_selection(Display* display, const XSelectionRequestEvent& request, const Atoms& atoms,
                    const std::string& list) {
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.display = display;
  reply.xselection.requestor = request.requestor;
  reply.xselection.selection = request.selection;
  reply.xselection.target = request.target;
  reply.xselection.time = request.time;
  const Atom property = request.property == None ? request.target : request.property;
  reply.xselection.property = property;
  if (request.target == atoms.uri_list) {
    XChangeProperty(display, request.requestor, property, atoms.uri_list, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(list.data()),
                    static_cast<int>(list.size()));
  } else if (request.target == atoms.targets) {
    const Atom types[] = {atoms.targets, atoms.uri_list};
    XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(types), 2);
  } else {
    reply.xselection.property = None;
  }
  XSendEvent(display, request.requestor, False, NoEventMask, &reply);
  XFlush(display);
}

// The next event, or false once `deadline` has passed.
bool next_event(Display* display, XEvent& event, std::chrono::steady_clock::time_point deadline) {
  while (XPending(display) == 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
    poll(&descriptor, 1, static_cast<int>(left.count()));
  }
  XNextEvent(display, &event);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: xdnd_drag X Y FILE...\n");
    return 2;
  }
  const int x = std::atoi(argv[1]);
  const int y = std::atoi(argv[2]);
  std::string list;
  for (int i = 3; i < argc; ++i) list += file_uri(argv[i]) + "\r\n";

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "xdnd_drag: no display\n");
    return 1;
  }
  const Atoms atoms = atoms_of(display);
  const Window root = DefaultRootWindow(display);
  XSetWindowAttributes attributes{};
  attributes.event_mask = PropertyChangeMask;
  const Window source = XCreateWindow(display, root, -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
                                      CopyFromParent, CWEventMask, &attributes);
  const Window target = target_at(display, root, x, y, atoms.aware);
  if (target == None) {
    std::puts("no target");
    return 1;
  }
  const Time start = server_time(display, source, atoms.stamp);
  XSetSelectionOwner(display, atoms.selection, source, start);
  const auto from = static_cast<long>(source);
  send_message(display, target, atoms.enter,
               {from, XDND_VERSION << 24, static_cast<long>(atoms.uri_list), 0, 0});

  // Over the point, a pixel to and fro, until the window accepts.
  const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
  bool accepted = false;
  for (int step = 0; !accepted && std::chrono::steady_clock::now() < deadline; ++step) {
    const long at_x = x + (step % 2);
    send_message(display, target, atoms.position,
                 {from, 0, (at_x << 16) | y, static_cast<long>(CurrentTime),
                  static_cast<long>(atoms.action_copy)});
    const auto wait = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    XEvent event;
    while (next_event(display, event, wait)) {
      if (event.type == ClientMessage && event.xclient.message_type == atoms.status &&
          (event.xclient.data.l[1] & 1) != 0)
        accepted = true;
      if (event.type == SelectionRequest)
        give_selection(display, event.xselectionrequest, atoms, list);
    }
  }
  if (!accepted) {
    send_message(display, target, atoms.leave, {from, 0, 0, 0, 0});
    std::puts("refused");
    return 1;
  }

  const Time dropped_at = server_time(display, source, atoms.stamp);
  send_message(display, target, atoms.drop, {from, 0, static_cast<long>(dropped_at), 0, 0});
  const auto finish_by = std::chrono::steady_clock::now() + PATIENCE;
  XEvent event;
  while (next_event(display, event, finish_by)) {
    if (event.type == SelectionRequest)
      give_selection(display, event.xselectionrequest, atoms, list);
    if (event.type == ClientMessage && event.xclient.message_type == atoms.finished) {
      const bool taken = (event.xclient.data.l[1] & 1) != 0;
      std::puts(taken ? "dropped" : "refused");
      XCloseDisplay(display);
      return taken ? 0 : 1;
    }
  }
  std::puts("refused");
  return 1;
}
