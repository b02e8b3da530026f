#pragma once
// The web view of a shell window. A view whose page keeps its pace when hidden leaves the page
// visible while its window is minimised or otherwise hidden: Chromium throttles the timers
// and animations of hidden pages only, so this one's keep running as on screen.

#include <QWebEngineView>

namespace tarvo::qt {

class ShellView final : public QWebEngineView {
 public:
  using QWebEngineView::QWebEngineView;

  // Off by default; a view that keeps its pace leaves its page's visibility to being shown.
  void keep_pace_when_hidden(bool on) { keep_pace_ = on; }
  bool keeps_pace_when_hidden() const { return keep_pace_; }

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  bool keep_pace_ = false;
};

}  // namespace tarvo::qt
