#pragma once
// Runs work on the event-loop thread and waits for it: directly when already there, else
// queued to that thread and blocking the caller until done.

#include <optional>
#include <type_traits>
#include <utility>

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace tarvo::qt {

template <typename Work>
auto run_on_gui_thread(Work&& work) -> std::invoke_result_t<Work&> {
  using R = std::invoke_result_t<Work&>;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) return work();
  if constexpr (std::is_void_v<R>) {
    QMetaObject::invokeMethod(app, [&] { work(); }, Qt::BlockingQueuedConnection);
  } else {
    std::optional<R> result;
    QMetaObject::invokeMethod(app, [&] { result.emplace(work()); }, Qt::BlockingQueuedConnection);
    return std::move(*result);
  }
}

}  // namespace tarvo::qt
