// Reads windows of the X display for the end-to-end checks and benchmarks, over one
// connection for the whole run: each line read from stdin is a request, each answered by one
// line on stdout, in order. A window that is gone (or went during the request) is answered
// "gone"; the caller takes it as not there yet.
//   geometry ID    "geometry viewable|unmapped ABS_X ABS_Y WIDTH HEIGHT REL_X REL_Y"
//                  (the corner outside the border on the screen and in the parent)
//   frame ID       "frame LEFT RIGHT TOP BOTTOM" (_NET_FRAME_EXTENTS) or "frame none"
//   state ID       "state ATOM..." (the names of _NET_WM_STATE)
//   named TITLE    "named ID..." (windows titled TITLE by _NET_WM_NAME or WM_NAME, in the
//                  order of a walk of the window tree)
//   stacking       "stacking ID..." (_NET_CLIENT_LIST_STACKING, bottom first)
//   active         "active ID" (_NET_ACTIVE_WINDOW, 0 when none)
// Ids are decimal. An unknown request is answered "error <what>".
// Usage: x_window_reader (the display from DISPLAY)

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <xcb/xcb.h>

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The reply to a request, or null on an error (a window gone), which is dropped here rather
// than queued among the events no one reads.
template <typename Reply, typename Cookie>
Owned<Reply> reply_to(xcb_connection_t* connection,
                      Reply* (*get)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                      Cookie cookie) {
  xcb_generic_error_t* error = nullptr;
  Reply* reply = get(connection, cookie, &error);
  std::free(error);
  return Owned<Reply>(reply, &std::free);
}

class Reader {
 public:
  explicit Reader(xcb_connection_t* connection) : connection_(connection) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  }

  std::string geometry(xcb_window_t window) {
    const auto attributes_cookie = xcb_get_window_attributes(connection_, window);
    const auto geometry_cookie = xcb_get_geometry(connection_, window);
    auto attributes = reply_to(connection_, xcb_get_window_attributes_reply, attributes_cookie);
    auto geometry = reply_to(connection_, xcb_get_geometry_reply, geometry_cookie);
    if (!attributes || !geometry) return "gone";
    const auto border = static_cast<std::int16_t>(geometry->border_width);
    auto on_root = reply_to(
        connection_, xcb_translate_coordinates_reply,
        xcb_translate_coordinates(connection_, window, root_, static_cast<std::int16_t>(-border),
                                  static_cast<std::int16_t>(-border)));
    if (!on_root) return "gone";
    std::ostringstream out;
    out << "geometry "
        << (attributes->map_state == XCB_MAP_STATE_VIEWABLE ? "viewable" : "unmapped") << ' '
        << on_root->dst_x << ' ' << on_root->dst_y << ' ' << geometry->width << ' '
        << geometry->height << ' ' << geometry->x << ' ' << geometry->y;
    return out.str();
  }

  std::string frame(xcb_window_t window) {
    auto values = cardinals(window, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (!values) return "gone";
    if (values->size() < 4) return "frame none";
    std::ostringstream out;
    out << "frame " << (*values)[0] << ' ' << (*values)[1] << ' ' << (*values)[2] << ' '
        << (*values)[3];
    return out.str();
  }

  std::string state(xcb_window_t window) {
    auto atoms = cardinals(window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
    if (!atoms) return "gone";
    std::string out = "state";
    for (const std::uint32_t a : *atoms) out += ' ' + atom_name(a);
    return out;
  }

  std::string named(std::string_view title) {
    std::vector<xcb_window_t> found;
    walk(root_, title, found);
    return "named" + ids(found);
  }

  std::string stacking() {
    auto windows = cardinals(root_, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    return "stacking" + (windows ? ids(*windows) : std::string());
  }

  std::string active() {
    auto window = cardinals(root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return "active " + std::to_string(window && !window->empty() ? (*window)[0] : 0);
  }

 private:
  xcb_atom_t atom(const std::string& name) {
    if (auto known = atoms_.find(name); known != atoms_.end()) return known->second;
    auto reply = reply_to(
        connection_, xcb_intern_atom_reply,
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data()));
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    atoms_.emplace(name, value);
    return value;
  }

  std::string atom_name(xcb_atom_t value) {
    auto reply =
        reply_to(connection_, xcb_get_atom_name_reply, xcb_get_atom_name(connection_, value));
    if (!reply) return std::to_string(value);
    return {xcb_get_atom_name_name(reply.get()),
            static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get()))};
  }

  // A property of 32-bit items; nullopt when the window is gone, empty when it lacks it.
  std::optional<std::vector<std::uint32_t>> cardinals(xcb_window_t window, xcb_atom_t property,
                                                      xcb_atom_t type) {
    auto reply = reply_to(connection_, xcb_get_property_reply,
                          xcb_get_property(connection_, 0, window, property, type, 0, 1024));
    if (!reply) return std::nullopt;
    std::vector<std::uint32_t> values;
    if (reply->format == 32) {
      const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
      values.assign(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }
    return values;
  }

  std::optional<std::string> text(xcb_window_t window, xcb_atom_t property) {
    auto reply = reply_to(
        connection_, xcb_get_property_reply,
        xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096));
    if (!reply || reply->format != 8) return std::nullopt;
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
  }

  // Depth first, each window before its children, as the tree lists them; a window that goes
  // during the walk is passed over.
  void walk(xcb_window_t window, std::string_view title, std::vector<xcb_window_t>& found) {
    const auto name = text(window, atom("_NET_WM_NAME"));
    if ((name && *name == title) || (!name && text(window, XCB_ATOM_WM_NAME) == title)) {
      found.push_back(window);
    }
    auto tree = reply_to(connection_, xcb_query_tree_reply, xcb_query_tree(connection_, window));
    if (!tree) return;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const std::vector<xcb_window_t> list(children,
                                         children + xcb_query_tree_children_length(tree.get()));
    for (const xcb_window_t child : list) walk(child, title, found);
  }

  template <typename Id>
  static std::string ids(const std::vector<Id>& list) {
    std::string out;
    for (const Id id : list) out += ' ' + std::to_string(id);
    return out;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_;
  std::map<std::string, xcb_atom_t, std::less<>> atoms_;
};

std::optional<xcb_window_t> window_id(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > UINT32_MAX) return std::nullopt;
  }
  return static_cast<xcb_window_t>(value);
}

std::string answer(Reader& reader, std::string_view line) {
  const auto space = line.find(' ');
  const std::string_view verb = line.substr(0, space);
  const std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
  if (verb == "named") return reader.named(rest);
  if (verb == "stacking") return reader.stacking();
  if (verb == "active") return reader.active();
  const auto id = window_id(rest);
  if (!id) return "error no window id in: " + std::string(line);
  if (verb == "geometry") return reader.geometry(*id);
  if (verb == "frame") return reader.frame(*id);
  if (verb == "state") return reader.state(*id);
  return "error unknown request: " + std::string(line);
}

}  // namespace

int main() {
  int screen = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screen);
  if (xcb_connection_has_error(connection) != 0) {
    std::cerr << "x_window_reader: cannot open the display\n";
    return 1;
  }
  Reader reader(connection);
  std::string line;
  while (std::getline(std::cin, line)) {
    std::cout << answer(reader, line) << '\n' << std::flush;
    if (xcb_connection_has_error(connection) != 0) {
      std::cerr << "x_window_reader: the display went away\n";
      return 1;
    }
  }
  xcb_disconnect(connection);
  return 0;
}
