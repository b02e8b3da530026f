/*
 * Turns captured events into ready-made envelopes and posts them one at a time from a background
 * thread. A capture runs the event hook on the caller's thread, adds the ids and breadcrumbs, and
 * queues the result; the thread takes it, sends it without holding the lock and records an outcome
 * under the event's id. Callers and thread meet in `Shared`, under one mutex and one condition
 * variable, which `flush` and `wait_for` also wait on. `start` has to come before the first
 * capture, and a closed client does not start again.
 */
#include "reporting/report_client.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <random>
#include <stop_token>
#include <thread>

#include "http/http_request.h"
#include "logging/stack_frames.h"
#include "reporting/rate_limits.h"
#include "reporting/report_gate.h"
#include "reporting/report_hooks.h"
#include "reporting/system_context.h"

namespace tarvo {
namespace {

constexpr std::string_view CLIENT_NAME = "tarvo-hud.native/0.7.4";
// The answers remembered for `wait_for`.
constexpr std::size_t KEPT_ANSWERS = 256;

// One 64-bit draw gives 16 hex digits, lowest four bits first, so the 32 digits take two draws. A
// draw ending in 0x2f starts its half with "f2". The generator is per thread and needs no lock.
std::string new_event_id() {
  thread_local std::mt19937_64 random{std::random_device{}()};
  static constexpr char HEX[] = "0123456789abcdef";
  std::string id(32, '0');
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < id.size(); ++i) {
    if (i % 16 == 0) bits = random();
    id[i] = HEX[bits & 0xF];
    bits >>= 4;
  }
  return id;
}

// Three lines: the envelope header, the item header and the payload. `length` counts the payload's
// bytes without the closing newline, so {"a":1} gives 7.
std::string envelope_of(const std::string& id, const std::string& payload) {
  std::string envelope = nlohmann::json{{"event_id", id}}.dump();
  envelope.push_back('\n');
  envelope.append(nlohmann::json{{"type", "event"}, {"length", payload.size()}}.dump());
  envelope.push_back('\n');
  envelope.append(payload);
  envelope.push_back('\n');
  return envelope;
}

std::vector<ReportFrame> thread_frames() {
  std::vector<ReportFrame> frames;
  // The frames of the capture itself are left out; the service wants the innermost last.
  const auto stack = logging::stack_frames(3);
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    frames.push_back({it->function, it->object, it->address});
  return frames;
}

// One exception with frames is enough to keep the capturing thread's stack out of the event.
bool has_frames(const ReportEvent& event) {
  for (const ReportException& exception : event.exceptions) {
    if (!exception.frames.empty()) return true;
  }
  return !event.thread_frames.empty();
}

// `emplace` keeps the first value of a repeated key, while the assignment in `error_event` keeps
// the last.
std::map<std::string, std::string> fields_of(const logging::Record& record) {
  std::map<std::string, std::string> fields;
  for (const auto& [key, value] : record.fields) fields.emplace(key, value);
  return fields;
}

}  // namespace

// The thread holds its own reference to this. The mutex guards the queue, counters, answers,
// breadcrumbs, limits and both flags; `stop` synchronises itself.
struct ReportClient::Shared {
  struct Pending {
    std::string id;
    std::string envelope;
  };

  std::mutex mutex;
  // Signals new work, a recorded answer and the end of the thread alike. As the waiters want
  // different things, a change needs `notify_all`: `notify_one` could wake only a caller in
  // `flush` and leave the sender asleep.
  std::condition_variable changed;
  std::deque<Pending> queue;
  // Events taken from the queue whose answer is not recorded yet; 0 or 1, as one thread sends.
  std::size_t in_flight = 0;
  std::map<std::string, DeliveryOutcome> answers;
  std::deque<std::string> answer_order;
  std::deque<nlohmann::json> breadcrumbs;
  RateLimits limits;
  bool running = false;
  // Set by `close` and not reset.
  bool closing = false;
  std::stop_source stop;
  std::thread thread;
  nlohmann::json contexts;

  // The caller holds the mutex. Answers leave in the order they came: the 257th pushes out the
  // first.
  void answer_locked(const std::string& id, DeliveryOutcome outcome) {
    answers[id] = outcome;
    answer_order.push_back(id);
    if (answer_order.size() > KEPT_ANSWERS) {
      answers.erase(answer_order.front());
      answer_order.pop_front();
    }
  }
};

ReportClient::ReportClient(Options options, std::shared_ptr<ReportGate> gate)
    : options_(std::move(options)), gate_(std::move(gate)), shared_(std::make_shared<Shared>()) {
  shared_->contexts = this_system_contexts();
}

ReportClient::~ReportClient() {
  close();
}

void ReportClient::start() {
  std::lock_guard lock(shared_->mutex);
  // Assigning to a `std::thread` that is still joinable would terminate the process, so a second
  // start must stop here.
  if (shared_->running || shared_->closing) return;
  shared_->running = true;
  // The lambda copies the options and the shared pointer and does not touch `this`.
  shared_->thread = std::thread([shared = shared_, options = options_] {
    pthread_setname_np(pthread_self(), "reports");
    std::unique_lock lock(shared->mutex);
    for (;;) {
      shared->changed.wait(lock, [&] { return shared->closing || !shared->queue.empty(); });
      // Closing wins over queued events, which is why `close` flushes before it sets the flag.
      if (shared->closing) break;
      Shared::Pending pending = std::move(shared->queue.front());
      shared->queue.pop_front();
      // Checked again although `capture` did: an earlier answer may have brought a limit while
      // this event was queued.
      if (shared->limits.events_limited(RateLimits::Clock::now())) {
        shared->answer_locked(pending.id, DeliveryOutcome::refused);
        shared->changed.notify_all();
        continue;
      }
      // Raised before the lock is released; otherwise `flush` could see an empty queue and nothing
      // in flight while this event is still unsent.
      ++shared->in_flight;
      // Captures must not wait for the network, so the lock is free during the request.
      lock.unlock();

      http::Request request;
      request.method = http::Method::post;
      request.url = options.dsn.envelope_url();
      request.headers = {{"Content-Type", "application/x-sentry-envelope"},
                         {"X-Sentry-Auth", options.dsn.auth_header(CLIENT_NAME)}};
      request.body = std::move(pending.envelope);
      request.limit = options.send_limit;
      request.allow_loopback_http = options.allow_loopback_http;
      request.kept_headers = {"X-Sentry-Rate-Limits", "Retry-After"};
      request.stop = shared->stop.get_token();
      const Result<http::Answer> answer = http::send(request);

      lock.lock();
      --shared->in_flight;
      DeliveryOutcome outcome = DeliveryOutcome::no_answer;
      if (answer) {
        shared->limits.update(answer->status, answer->header("X-Sentry-Rate-Limits"),
                              answer->header("Retry-After"), RateLimits::Clock::now());
        // Taken only when the service said so and its answer came whole (a connection reset
        // after the status line leaves it unknown).
        const bool taken = answer->status >= 200 && answer->status < 300 && answer->body;
        outcome = taken ? DeliveryOutcome::accepted : DeliveryOutcome::refused;
      }
      shared->answer_locked(pending.id, outcome);
      shared->changed.notify_all();
    }
    // What is still queued gets no recorded answer. Clearing `running` releases those who wait for
    // it, and `wait_for` then reports them as refused.
    shared->queue.clear();
    shared->running = false;
    shared->changed.notify_all();
  });
}

bool ReportClient::running() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->running && !shared_->closing;
}

bool ReportClient::capture_message(ReportLevel level, std::string_view text,
                                   const std::map<std::string, std::string>& tags) {
  ReportEvent event;
  event.level = level;
  event.message = std::string(text);
  event.tags = tags;
  return capture(std::move(event)).queued;
}

CaptureOutcome ReportClient::capture(ReportEvent event) {
  // A cheap early exit. The state can change while the hook runs, so it is checked again under the
  // lock before queueing.
  if (!running()) return {};
  if (!has_frames(event)) event.thread_frames = thread_frames();
  {
    std::lock_guard lock(shared_->mutex);
    for (const auto& [kind, context] : shared_->contexts.items()) {
      // A context that the event brings itself wins over the system's.
      if (!event.contexts.contains(kind)) event.contexts[kind] = context;
    }
  }
  std::optional<nlohmann::json> body = run_event_hook(*gate_, std::move(event));
  if (!body) return {};
  // The fields from here on are written after the hook, so its scrubbing does not see them.
  const std::string id = new_event_id();
  (*body)["event_id"] = id;
  (*body)["platform"] = "native";
  (*body)["release"] = options_.release;
  (*body)["environment"] = options_.environment;
  (*body)["sdk"] = {{"name", "tarvo-hud.native"}, {"version", "0.7.4"}};

  // Held through to the push, so the thread cannot end and the queue cannot fill between the
  // checks and the insertion.
  std::lock_guard lock(shared_->mutex);
  if (!shared_->breadcrumbs.empty()) {
    nlohmann::json values = nlohmann::json::array();
    for (const nlohmann::json& crumb : shared_->breadcrumbs) values.push_back(crumb);
    (*body)["breadcrumbs"] = {{"values", std::move(values)}};
  }
  if (!shared_->running || shared_->closing) return {};
  if (shared_->limits.events_limited(RateLimits::Clock::now())) return {};
  if (shared_->queue.size() >= options_.queue_limit) return {};
  // Compact output, with invalid UTF-8 replaced; the default handler would throw on it.
  const std::string payload = body->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  shared_->queue.push_back({id, envelope_of(id, payload)});
  shared_->changed.notify_all();
  return {true, id};
}

void ReportClient::add_breadcrumb(Breadcrumb crumb) {
  // The hook runs before the lock is taken, so scrubbing does not hold up the sender.
  std::optional<nlohmann::json> body = run_breadcrumb_hook(*gate_, std::move(crumb));
  if (!body) return;
  std::lock_guard lock(shared_->mutex);
  shared_->breadcrumbs.push_back(std::move(*body));
  while (shared_->breadcrumbs.size() > options_.breadcrumb_limit) shared_->breadcrumbs.pop_front();
}

// Also true at once when the thread is not running, as nothing will be sent then.
bool ReportClient::flush(std::chrono::milliseconds deadline) {
  std::unique_lock lock(shared_->mutex);
  return shared_->changed.wait_for(lock, deadline, [&] {
    return !shared_->running || (shared_->queue.empty() && shared_->in_flight == 0);
  });
}

// An id that was never queued, or whose answer has been pushed out, waits the whole deadline while
// the thread runs.
DeliveryOutcome ReportClient::wait_for(const std::string& id, std::chrono::milliseconds deadline) {
  std::unique_lock lock(shared_->mutex);
  const bool answered = shared_->changed.wait_for(
      lock, deadline, [&] { return shared_->answers.contains(id) || !shared_->running; });
  if (!answered) return DeliveryOutcome::no_answer;
  const auto it = shared_->answers.find(id);
  return it == shared_->answers.end() ? DeliveryOutcome::refused : it->second;
}

void ReportClient::close(std::chrono::milliseconds deadline) {
  // True for a client never started or already closed, so the destructor may follow an explicit
  // `close`.
  if (!shared_->thread.joinable()) return;
  flush(deadline);
  {
    std::lock_guard lock(shared_->mutex);
    // Set under the mutex, so the thread cannot miss it between testing its condition and going to
    // sleep.
    shared_->closing = true;
  }
  shared_->stop.request_stop();
  shared_->changed.notify_all();
  shared_->thread.join();
}

void ReportClient::breadcrumb(const logging::Record& record) {
  Breadcrumb crumb;
  crumb.level = record.level == logging::Level::warn ? ReportLevel::warning : ReportLevel::info;
  crumb.category = record.target;
  crumb.message = record.message;
  crumb.data = fields_of(record);
  crumb.time = record.time;
  add_breadcrumb(std::move(crumb));
}

void ReportClient::error_event(const logging::Record& record,
                               const std::array<std::string, 3>* fingerprint) {
  ReportEvent event;
  event.level = ReportLevel::error;
  event.message = record.message;
  event.logger = record.target;
  // Fields go to `extra`, which the de-duplication key leaves out: without a custom fingerprint,
  // the same message and logger with other field values counts as a repeat.
  for (const auto& [key, value] : record.fields) event.extra[key] = value;
  if (fingerprint) event.fingerprint.assign(fingerprint->begin(), fingerprint->end());
  event.time = record.time;
  capture(std::move(event));
}

void ReportClient::crash_event(std::string_view message, std::string_view location,
                               std::chrono::milliseconds deadline) {
  ReportEvent event;
  event.level = ReportLevel::fatal;
  event.logger = "panic";
  ReportException exception;
  exception.type = "panic";
  exception.value = std::string(message);
  event.exceptions.push_back(std::move(exception));
  event.extra["location"] = std::string(location);
  // The queue lives only in memory, so a crash waits here for the send.
  if (capture(std::move(event)).queued) flush(deadline);
}

}  // namespace tarvo
