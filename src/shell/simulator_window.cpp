#include "shell/simulator_window.h"

#include <cmath>
#include <system_error>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "table_sim/simulator_options.h"

namespace tarvo::qt {
namespace {

int pixels(double logical) {
  return static_cast<int>(std::lround(logical));
}

}  // namespace

SimulatorWindow::SimulatorWindow(Settings settings, QWebEngineProfile* profile, const QUrl& page,
                                 table_sim::Console& console)
    : settings_(std::move(settings)), console_(console) {
  setWindowTitle(settings_.title);
  setMinimumSize(pixels(table_sim::MIN_WIDTH), pixels(table_sim::MIN_HEIGHT));
  resize(pixels(settings_.width), pixels(table_sim::table_height(settings_.width)));
  if (settings_.at) move(pixels(settings_.at->x), pixels(settings_.at->y));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  view_ = new QWebEngineView(this);
  view_->setPage(new QWebEnginePage(profile, view_));
  view_->setContextMenuPolicy(Qt::NoContextMenu);
  layout->addWidget(view_);
  view_->load(page);
}

SimulatorWindow::~SimulatorWindow() {
  // The page goes before the profile that its owner deletes after the window.
  delete view_->page();
}

void SimulatorWindow::take_focus() {
  if (!isVisible() || isMinimized() || isActiveWindow()) return;
  raise();
  activateWindow();
}

void SimulatorWindow::carry_out(const table_sim::SimulatorCommand& command) {
  using namespace table_sim;
  if (const auto* move_by = std::get_if<MoveBy>(&command)) {
    move(pos() + QPoint(pixels(move_by->dx), pixels(move_by->dy)));
  } else if (const auto* widen = std::get_if<Widen>(&command)) {
    const double width = widened_width(this->width(), widen->d);
    resize(pixels(width), pixels(table_height(width)));
  } else if (std::holds_alternative<Minimise>(command)) {
    showMinimized();
  } else if (std::holds_alternative<Restore>(command)) {
    showNormal();
  } else {
    if (isMinimized()) {
      console_.out("its window was minimised as it opened: brought back");
      showNormal();
    }
    if (!isVisible()) {
      console_.out("its window was hidden as it opened: shown again");
      show();
    }
    return;
  }
  print_drawing_area(command);
}

void SimulatorWindow::print_drawing_area(const table_sim::SimulatorCommand& command) {
  const QPoint corner = mapToGlobal(QPoint(0, 0));
  console_.out(table_sim::drawing_area_line(command, width(), height(), corner.x(), corner.y()));
}

void SimulatorWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A maximised or full-screen window keeps the size the window manager gave it, the page
  // drawing the table in proportion inside it: corrected, it would reach past the screen.
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  // A window manager that answers the correction with a height of its own (a tiling one, or
  // one that keeps the window on the screen) has the last word: asking again would never end.
  if (asked_) {
    const bool refused = asked_->width() == width() && asked_->height() != height();
    asked_.reset();
    if (refused) return;
  }
  // A user's resize or a Widen ends at the table's proportion; the correction is within a
  // pixel of it and sets off no other.
  if (auto height = table_sim::corrected_height(width(), this->height())) {
    asked_ = QSize(width(), pixels(*height));
    resize(*asked_);
  }
}

void SimulatorWindow::closeEvent(QCloseEvent* event) {
  std::error_code ignored;
  std::filesystem::remove(settings_.windows_file, ignored);
  event->accept();
  QCoreApplication::exit(0);
}

bool QueuedCommands::send(table_sim::SimulatorCommand command) {
  std::lock_guard lock(mutex_);
  SimulatorWindow* window = window_;
  if (window == nullptr) return false;
  return QMetaObject::invokeMethod(
      window, [window, command] { window->carry_out(command); }, Qt::QueuedConnection);
}

void QueuedCommands::close() {
  std::lock_guard lock(mutex_);
  window_ = nullptr;
}

}  // namespace tarvo::qt
