/*
 * Lists the X server's top-level windows and reads their titles over one xcb connection, kept with
 * its atoms in Connection. Requests are sent in batches and their replies collected afterwards, so
 * a listing costs a few round trips instead of many per window. The listing goes from the root's
 * children to the client inside each frame, then to the clients' geometry and state, and last to
 * the current desktop. Both readers answer without content when the connection is broken or the
 * EWMH atoms did not load, so the constructor's steps decide what works later.
 */
#include "platform/linux/x11_window_table.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>
#include <xcb/xcb_icccm.h>

#include "platform/linux/x11_atoms.h"

namespace tarvo::platform {
namespace {

// The value that ICCCM puts in the first word of WM_STATE for a minimized window.
constexpr std::uint32_t ICONIC_STATE = 3;
// The _NET_WM_DESKTOP value of a window that shows on every desktop.
constexpr std::uint32_t ALL_DESKTOPS = 0xFFFFFFFF;
// How many levels below a top-level window are searched for its client. Each level costs two
// batches of requests: one for the children, one for their WM_STATE.
constexpr int CLIENT_SEARCH_DEPTH = 3;

// xcb allocates its replies with malloc, so a unique_ptr to one must release it with free, not
// delete.
template <typename T>
struct FreeReply {
  void operator()(T* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply<T>>;

// A reply with its error dropped: none when the request failed (the window is gone).
template <typename T>
Reply<T> take(T* reply, xcb_generic_error_t* error) {
  std::free(error);
  return Reply<T>(reply);
}

// Reads the first 32-bit item of a property. The length is in bytes, so 4 means one item. A
// property the window does not have comes back with format 0 and gives none, the same as a failed
// request.
std::optional<std::uint32_t> first_cardinal(const xcb_get_property_reply_t* reply) {
  if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply) < 4)
    return std::nullopt;
  return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
}

// A Latin-1 byte is its own code point, so one from 0x80 up takes exactly two UTF-8 bytes: 0xE9
// becomes 0xC3 (0xC0 with the top two bits, 3) and 0xA9 (0x80 with the low six bits, 0x29).
std::string latin1_to_utf8(std::string_view bytes) {
  std::string out;
  // Unsigned, because as a signed char every byte from 0x80 up would be negative and pass the
  // ASCII test.
  for (unsigned char c : bytes) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace

// Waits for the server. The 0 passed to the request has the server create the atom when no client
// has named it yet, so XCB_ATOM_NONE means that the request failed.
xcb_atom_t x11_intern_atom(xcb_connection_t* c, const char* name) {
  xcb_generic_error_t* error = nullptr;
  Reply<xcb_intern_atom_reply_t> reply = take(
      xcb_intern_atom_reply(
          c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), &error),
      error);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The rem count includes the current screen, so stopping at 1 keeps the iterator on a real screen:
// a number past the end gives the last screen's root.
xcb_window_t x11_root_window(xcb_connection_t* c, int screen) {
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screen && screens.rem > 1; ++i) xcb_screen_next(&screens);
  return screens.data->root;
}

struct X11WindowTable::Connection {
  xcb_connection_t* c = nullptr;
  xcb_ewmh_connection_t ewmh{};
  int screen = 0;
  xcb_window_t root = XCB_WINDOW_NONE;
  xcb_atom_t wm_state = XCB_ATOM_NONE;
  xcb_atom_t gtk_frame_extents = XCB_ATOM_NONE;
  xcb_atom_t opacity = XCB_ATOM_NONE;
  // The listing and the titles both name atoms out of ewmh and do nothing unless this is set; the
  // destructor also wipes ewmh only then.
  bool ewmh_ready = false;

  ~Connection() {
    if (ewmh_ready) xcb_ewmh_connection_wipe(&ewmh);
    if (c != nullptr) xcb_disconnect(c);
  }

  // An xcb connection that has failed stays failed, so this also turns false when the server goes
  // away after a good start.
  bool open() const { return c != nullptr && xcb_connection_has_error(c) == 0; }

  Reply<xcb_get_property_reply_t> property(xcb_get_property_cookie_t cookie) const {
    xcb_generic_error_t* error = nullptr;
    return take(xcb_get_property_reply(c, cookie, &error), error);
  }
  // Sends the request without waiting; property() collects the reply. The limit is in 32-bit
  // words, and since any property type is accepted, the reader has to check the format.
  xcb_get_property_cookie_t ask_property(xcb_window_t w, xcb_atom_t atom,
                                         std::uint32_t words) const {
    return xcb_get_property_unchecked(c, 0, w, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, words);
  }
};

X11WindowTable::X11WindowTable(const std::optional<std::string>& display)
    : x_(std::make_unique<Connection>()) {
  x_->c = xcb_connect(display ? display->c_str() : nullptr, &x_->screen);
  // xcb_connect gives an object even when it fails, and that object must still be released. The
  // null left in its place is what open() and the destructor test.
  if (xcb_connection_has_error(x_->c) != 0) {
    xcb_disconnect(x_->c);
    x_->c = nullptr;
    return;
  }
  xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(x_->c, &x_->ewmh);
  x_->ewmh_ready = xcb_ewmh_init_atoms_replies(&x_->ewmh, cookies, nullptr) != 0;
  x_->root = x11_root_window(x_->c, x_->screen);
  // These atoms are kept apart from the ewmh set; each call waits for its own reply, which is paid
  // once per table.
  x_->wm_state = x11_intern_atom(x_->c, "WM_STATE");
  x_->gtk_frame_extents = x11_intern_atom(x_->c, "_GTK_FRAME_EXTENTS");
  x_->opacity = x11_intern_atom(x_->c, "_NET_WM_WINDOW_OPACITY");
}

// Defined here because destroying the unique_ptr needs the complete Connection, which the header
// only declares.
X11WindowTable::~X11WindowTable() = default;

bool X11WindowTable::can_read_titles() const {
  return x_->open();
}

// The result is in stacking order, topmost window first. The vectors up to the final loop run
// parallel to tops, so index i means the same top-level window in each of them.
std::vector<TopLevelWindow> X11WindowTable::list_windows() {
  if (!x_->open() || !x_->ewmh_ready) return {};
  xcb_connection_t* c = x_->c;
  xcb_generic_error_t* error = nullptr;
  Reply<xcb_query_tree_reply_t> tree =
      take(xcb_query_tree_reply(c, xcb_query_tree(c, x_->root), &error), error);
  if (!tree) return {};
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  std::vector<xcb_window_t> tops(children, children + xcb_query_tree_children_length(tree.get()));
  // The server lists children from bottom to top; reversed, the topmost comes first.
  std::reverse(tops.begin(), tops.end());

  // The top-level windows' attributes and WM_STATE.
  std::vector<xcb_get_window_attributes_cookie_t> attribute_asks;
  std::vector<xcb_get_property_cookie_t> state_asks;
  for (xcb_window_t w : tops) {
    attribute_asks.push_back(xcb_get_window_attributes(c, w));
    state_asks.push_back(x_->ask_property(w, x_->wm_state, 2));
  }
  const std::size_t n = tops.size();
  std::vector<Reply<xcb_get_window_attributes_reply_t>> top_attributes(n);
  std::vector<xcb_window_t> clients(n, XCB_WINDOW_NONE);
  std::vector<bool> searching(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    top_attributes[i] = take(xcb_get_window_attributes_reply(c, attribute_asks[i], &error), error);
    // Collected before the check for a vanished window, so that no reply is left waiting inside
    // xcb.
    auto state = x_->property(state_asks[i]);
    if (!top_attributes[i]) continue;
    // An override-redirect window is not managed and has no client to look for. A top-level window
    // that carries WM_STATE itself is its own client, as under a window manager that adds no
    // frames. A type of none means that the property is absent.
    if (top_attributes[i]->override_redirect || (state && state->type != XCB_ATOM_NONE)) {
      clients[i] = tops[i];
    } else {
      searching[i] = true;
    }
  }

  // Each frame's client: the nearest descendant with WM_STATE, level by level.
  std::vector<std::vector<xcb_window_t>> frontier(n);
  // The frontier holds the windows whose children are looked at next; an empty one means that this
  // top-level window needs no further search.
  for (std::size_t i = 0; i < n; ++i) {
    if (searching[i]) frontier[i] = {tops[i]};
  }
  // For a frame that holds a wrapper that holds the client, the first pass finds only the wrapper
  // and the second finds the client. What lies deeper than the limit is not found.
  for (int depth = 0; depth < CLIENT_SEARCH_DEPTH; ++depth) {
    if (std::all_of(frontier.begin(), frontier.end(), [](const auto& f) { return f.empty(); }))
      break;
    std::vector<std::vector<xcb_query_tree_cookie_t>> tree_asks(n);
    for (std::size_t i = 0; i < n; ++i) {
      for (xcb_window_t w : frontier[i]) tree_asks[i].push_back(xcb_query_tree(c, w));
    }
    std::vector<std::vector<xcb_window_t>> next(n);
    for (std::size_t i = 0; i < n; ++i) {
      for (auto& ask : tree_asks[i]) {
        Reply<xcb_query_tree_reply_t> sub = take(xcb_query_tree_reply(c, ask, &error), error);
        // A window that vanished adds no children; the rest of the level is still searched.
        if (!sub) continue;
        const xcb_window_t* kids = xcb_query_tree_children(sub.get());
        next[i].insert(next[i].end(), kids, kids + xcb_query_tree_children_length(sub.get()));
      }
    }
    std::vector<std::vector<xcb_get_property_cookie_t>> kid_states(n);
    for (std::size_t i = 0; i < n; ++i) {
      for (xcb_window_t w : next[i]) kid_states[i].push_back(x_->ask_property(w, x_->wm_state, 2));
    }
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t k = 0; k < next[i].size(); ++k) {
        auto state = x_->property(kid_states[i][k]);
        // The first match of a level wins. The loop goes on after it, because the remaining
        // replies have to be collected too.
        if (clients[i] == XCB_WINDOW_NONE && state && state->type != XCB_ATOM_NONE)
          clients[i] = next[i][k];
      }
      frontier[i] =
          clients[i] == XCB_WINDOW_NONE ? std::move(next[i]) : std::vector<xcb_window_t>{};
    }
  }
  // A window without any client found stands for itself. From here on a client is missing only
  // where the attributes are, and both loops below skip those entries by the same test.
  for (std::size_t i = 0; i < n; ++i) {
    if (top_attributes[i] && clients[i] == XCB_WINDOW_NONE) clients[i] = tops[i];
  }

  // Everything about each client, asked at once.
  struct Asks {
    xcb_get_geometry_cookie_t geometry;
    xcb_translate_coordinates_cookie_t corner;
    xcb_get_window_attributes_cookie_t attributes;
    xcb_get_property_cookie_t pid, net_state, wm_state, desktop, frame, gtk_frame, opacity,
        top_opacity;
    xcb_shape_get_rectangles_cookie_t input;
  };
  std::vector<Asks> asks(n);
  const xcb_ewmh_connection_t& e = x_->ewmh;
  for (std::size_t i = 0; i < n; ++i) {
    if (!top_attributes[i]) continue;
    const xcb_window_t w = clients[i];
    Asks& a = asks[i];
    a.geometry = xcb_get_geometry(c, w);
    // The geometry's own position is relative to the parent, often a frame, so the client's corner
    // is translated to root coordinates.
    a.corner = xcb_translate_coordinates(c, w, x_->root, 0, 0);
    a.attributes = xcb_get_window_attributes(c, w);
    a.pid = x_->ask_property(w, e._NET_WM_PID, 1);
    a.net_state = x_->ask_property(w, e._NET_WM_STATE, 64);
    a.wm_state = x_->ask_property(w, x_->wm_state, 2);
    a.desktop = x_->ask_property(w, e._NET_WM_DESKTOP, 1);
    a.frame = x_->ask_property(w, e._NET_FRAME_EXTENTS, 4);
    a.gtk_frame = x_->ask_property(w, x_->gtk_frame_extents, 4);
    a.opacity = x_->ask_property(w, x_->opacity, 1);
    // Opacity may be set on the frame instead of the client. The question is sent only when the
    // two differ, and the collecting loop must repeat this test, since there is no reply to wait
    // for otherwise.
    if (tops[i] != w) a.top_opacity = x_->ask_property(tops[i], x_->opacity, 1);
    a.input = xcb_shape_get_rectangles(c, w, XCB_SHAPE_SK_INPUT);
  }
  auto current_ask = x_->ask_property(x_->root, e._NET_CURRENT_DESKTOP, 1);

  std::vector<TopLevelWindow> windows;
  // Parallel to windows, not to tops: an entry is added only for a window that passed the check
  // for vanished ones.
  std::vector<std::optional<std::uint32_t>> desktops;
  windows.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (!top_attributes[i]) continue;
    Asks& a = asks[i];
    auto geometry = take(xcb_get_geometry_reply(c, a.geometry, &error), error);
    auto corner = take(xcb_translate_coordinates_reply(c, a.corner, &error), error);
    auto attributes = take(xcb_get_window_attributes_reply(c, a.attributes, &error), error);
    auto pid = x_->property(a.pid);
    auto net_state = x_->property(a.net_state);
    auto wm_state = x_->property(a.wm_state);
    auto desktop = x_->property(a.desktop);
    auto frame = x_->property(a.frame);
    auto gtk_frame = x_->property(a.gtk_frame);
    auto opacity = x_->property(a.opacity);
    auto top_opacity =
        tops[i] != clients[i] ? x_->property(a.top_opacity) : Reply<xcb_get_property_reply_t>();
    auto input = take(xcb_shape_get_rectangles_reply(c, a.input, &error), error);
    if (!geometry || !corner || !attributes || !corner->same_screen)
      continue;  // gone while it was read

    TopLevelWindow w;
    w.window = clients[i];
    // A window that does not name its process gets id 0.
    w.pid = first_cardinal(pid.get()).value_or(0);
    bool hidden = false;
    if (net_state && net_state->format == 32) {
      const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(net_state.get()));
      const int count = xcb_get_property_value_length(net_state.get()) / 4;
      hidden = std::find(atoms, atoms + count, e._NET_WM_STATE_HIDDEN) != atoms + count;
    }
    desktops.push_back(first_cardinal(desktop.get()));
    const bool viewable = top_attributes[i]->map_state == XCB_MAP_STATE_VIEWABLE &&
                          attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    // A window without WM_STATE, such as an override-redirect menu, gives none here, which differs
    // from ICONIC_STATE and so does not hide it.
    w.shown = viewable && !hidden && first_cardinal(wm_state.get()) != ICONIC_STATE;
    // A missing opacity compares unequal to 0 and so counts as drawn. Only an input shape that was
    // read and has no rectangles lets the mouse through; a failed read does not.
    w.passes_mouse = attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY ||
                     top_attributes[i]->_class == XCB_WINDOW_CLASS_INPUT_ONLY ||
                     first_cardinal(opacity.get()) == 0u ||
                     first_cardinal(top_opacity.get()) == 0u ||
                     (input && input->rectangles_len == 0);
    w.client = {static_cast<double>(corner->dst_x), static_cast<double>(corner->dst_y),
                static_cast<double>(geometry->width), static_cast<double>(geometry->height)};
    w.frame = w.client;
    // Four 32-bit words are 16 bytes; a shorter or missing property counts as no borders at all.
    auto extents = [](const xcb_get_property_reply_t* reply) -> std::array<double, 4> {
      if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply) < 16)
        return {0, 0, 0, 0};
      const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
      return {static_cast<double>(v[0]), static_cast<double>(v[1]), static_cast<double>(v[2]),
              static_cast<double>(v[3])};
    };
    const auto net = extents(frame.get());  // left, right, top, bottom
    const auto gtk = extents(gtk_frame.get());
    // The window manager's borders lie outside the client and widen the frame; the GTK extents lie
    // inside it and narrow the frame. A client at x 100, 800 wide, with borders of 5 left and
    // right gives x 95 and width 810; with GTK extents of 20 instead, x 120 and width 760.
    w.frame.x -= net[0] - gtk[0];
    w.frame.y -= net[2] - gtk[2];
    w.frame.width += net[0] + net[1] - gtk[0] - gtk[1];
    w.frame.height += net[2] + net[3] - gtk[2] - gtk[3];
    windows.push_back(w);
  }
  // The reply lives until the end of this statement, which is enough because first_cardinal copies
  // the number out.
  const std::optional<std::uint32_t> current = first_cardinal(x_->property(current_ask).get());
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const auto& desktop = desktops[i];
    // When either desktop is unknown the window keeps the state found above.
    if (desktop && current && *desktop != ALL_DESKTOPS && *desktop != *current)
      windows[i].shown = false;
  }
  return windows;
}

std::vector<std::optional<std::string>> X11WindowTable::window_titles(
    std::span<const std::uint64_t> windows) {
  // Sized before the early return, so the caller can index the answer by its own list even when
  // nothing could be read.
  std::vector<std::optional<std::string>> titles(windows.size());
  if (!x_->open() || !x_->ewmh_ready) return titles;
  xcb_connection_t* c = x_->c;
  std::vector<xcb_get_property_cookie_t> net_asks;
  std::vector<xcb_get_property_cookie_t> wm_asks;
  for (std::uint64_t w : windows) {
    const auto id = static_cast<xcb_window_t>(w);
    net_asks.push_back(xcb_ewmh_get_wm_name_unchecked(&x_->ewmh, id));
    wm_asks.push_back(xcb_icccm_get_wm_name_unchecked(c, id));
  }
  for (std::size_t i = 0; i < windows.size(); ++i) {
    xcb_generic_error_t* error = nullptr;
    xcb_ewmh_get_utf8_strings_reply_t utf8{};
    if (xcb_ewmh_get_wm_name_reply(&x_->ewmh, net_asks[i], &utf8, &error) != 0) {
      // Trailing zero bytes are cut from the name. An empty name still counts as a title, so
      // WM_NAME does not replace it.
      std::string_view name(utf8.strings, utf8.strings_len);
      while (name.ends_with('\0')) name.remove_suffix(1);
      titles[i] = std::string(name);
      // The view points into this reply, so the title has to be copied before the wipe.
      xcb_ewmh_get_utf8_strings_reply_wipe(&utf8);
    }
    std::free(error);
    error = nullptr;
    xcb_icccm_get_text_property_reply_t text{};
    // Collected even when the title is already known, so that its reply does not stay in xcb; the
    // text is used only as a fallback.
    if (xcb_icccm_get_wm_name_reply(c, wm_asks[i], &text, &error) != 0) {
      if (!titles[i]) {
        const std::string_view bytes(text.name, text.name_len);
        // The STRING type is Latin-1 and gets converted; bytes of any other encoding are passed on
        // as they are.
        titles[i] = text.encoding == XCB_ATOM_STRING ? latin1_to_utf8(bytes) : std::string(bytes);
      }
      xcb_icccm_get_text_property_reply_wipe(&text);
    }
    std::free(error);
  }
  return titles;
}

}  // namespace tarvo::platform
