/*
 * Hands the drawing of a web view to the event-loop thread and blocks the calling thread until the
 * PNG bytes come back or the wait runs out. The rectangle is checked first, on the caller's side;
 * the queued call then finds the view, grabs it and fulfils a promise. capture must run on a
 * thread other than the event loop's, which could not reach the queued call while it waits.
 */
#include "shell/page_grabber.h"

#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <memory>
#include <string>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QMetaObject>
#include <QPixmap>
#include <QWebEngineView>

namespace tarvo::qt {
namespace {

constexpr auto PICTURE_WAIT = std::chrono::seconds(10);

// Whether the number is finite and its whole part fits an int.
bool fits_int(double value) {
  return std::isfinite(value) && value >= std::numeric_limits<int>::min() &&
         value <= std::numeric_limits<int>::max();
}

// On the event-loop thread: the PNG of the area, none when the view drew nothing.
std::optional<std::vector<std::uint8_t>> grab_png(QWebEngineView& view, const Rect& area) {
  // Rounds outward so that no partly covered pixel is lost: x 10.4 with width 100 becomes left 10
  // and width 101.
  const QRect rect = QRectF(area.x, area.y, area.width, area.height).toAlignedRect();
  const QPixmap pixmap = view.grab(rect);
  if (pixmap.isNull()) return std::nullopt;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!pixmap.toImage().save(&buffer, "PNG")) return std::nullopt;
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

PagePicture QtPagePictures::capture(std::string_view window_label, const Rect& area) {
  // The sums are tested too, since the right and bottom edges must fit an int as well.
  if (!fits_int(area.x) || !fits_int(area.y) || !fits_int(area.width) || !fits_int(area.height) ||
      !fits_int(area.x + area.width) || !fits_int(area.y + area.height)) {
    return fail("The picture's rectangle is not a place on the page");
  }
  // An empty area is a success without a picture, not an error.
  if (area.width <= 0 || area.height <= 0) return std::optional<std::vector<std::uint8_t>>{};
  // Shared, and with label and find copied into the call, because the queued call may still run
  // after the wait has ended and capture has returned.
  auto done = std::make_shared<std::promise<PagePicture>>();
  std::future<PagePicture> answer = done->get_future();
  const std::string label(window_label);
  const bool queued = QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [done, label, area, find = find_] {
        QWebEngineView* view = find(label);
        if (!view) {
          done->set_value(fail("The webview could not be reached: no window " + label));
          return;
        }
        done->set_value(grab_png(*view, area));
      },
      Qt::QueuedConnection);
  if (!queued) return fail("The webview could not be reached: the event loop is gone");
  if (answer.wait_for(PICTURE_WAIT) != std::future_status::ready)
    return fail("The webview did not draw the picture in time");
  return answer.get();
}

}  // namespace tarvo::qt
