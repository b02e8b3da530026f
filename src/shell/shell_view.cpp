#include "shell/shell_view.h"

#include <QHideEvent>

namespace tarvo::qt {

void ShellView::hideEvent(QHideEvent* event) {
  // The web view's own hiding marks the page hidden, which throttles it; the widget's does not.
  // Closing still marks it hidden and discards it (the view's close event).
  if (keep_pace_) {
    QWidget::hideEvent(event);  // NOLINT(bugprone-parent-virtual-call): skips the throttling
    return;
  }
  QWebEngineView::hideEvent(event);
}

}  // namespace tarvo::qt
