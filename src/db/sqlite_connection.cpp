/*
 * Wraps the SQLite C library in owning objects that answer failures as Result values. A Connection
 * keeps its handle and a cache of idle prepared statements in one heap-held state; a Statement
 * taken from that cache goes back to it when destroyed, while one made by prepare is finalised.
 * The usual path is prepare or prepare_cached, then bind, then step or run, then the typed
 * getters, which check the index and stored type before they read. A cached Statement points at
 * the connection's state and a Transaction at the Connection itself, so neither may outlive what
 * it points at.
 */
#include "db/sqlite_connection.h"

#include <sqlite3.h>

#include <mutex>
#include <vector>

#include <fmt/format.h>

namespace tarvo::sqlite {

// Callers' flags go to sqlite3_open_v2 unconverted, so these constants have to equal SQLite's own;
// a mismatch stops the build.
static_assert(OPEN_READONLY == SQLITE_OPEN_READONLY && OPEN_READWRITE == SQLITE_OPEN_READWRITE &&
              OPEN_CREATE == SQLITE_OPEN_CREATE && OPEN_URI == SQLITE_OPEN_URI &&
              OPEN_NOMUTEX == SQLITE_OPEN_NOMUTEX);

// Owned by the Connection through a pointer, so that statements lent from the cache keep a
// stable place to return to when the Connection object moves.
struct ConnectionState {
  // Null once the connection is closed. A lent statement reads this on destruction to choose
  // between going back to the cache and being finalised.
  sqlite3* db = nullptr;
  // Statements not in use, least recently used first.
  std::vector<std::pair<std::string, sqlite3_stmt*>> cache;

  // Takes ownership of the statement: it ends up either in the cache or finalised.
  void give_back(std::string key, sqlite3_stmt* stmt) {
    // The reset ends a read left open by a half-stepped query, and clearing the bindings drops
    // pointers set by the borrowed binds, whose memory may be gone by the next use.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (const auto& [k, s] : cache) {
      if (k == key) {  // a second copy, prepared while the first was lent out
        sqlite3_finalize(stmt);
        return;
      }
    }
    cache.emplace_back(std::move(key), stmt);
    // Statements lent out are not in the list, so the limit counts idle ones. Returned statements
    // join at the back, which leaves the one idle longest at the front to go.
    if (cache.size() > STATEMENT_CACHE_SIZE) {
      sqlite3_finalize(cache.front().second);
      cache.erase(cache.begin());
    }
  }

  void clear_cache() {
    for (auto& [k, s] : cache) sqlite3_finalize(s);
    cache.clear();
  }
};

namespace {

// The kind of failure of a result code (primary or extended).
ErrorCode error_code_of(int rc) {
  // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
  // 0xff is 5, SQLITE_BUSY.
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL: return ErrorCode::busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return ErrorCode::corrupt;
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_NOLFS: return ErrorCode::io;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return ErrorCode::denied;
    case SQLITE_NOMEM: return ErrorCode::no_memory;
    case SQLITE_INTERRUPT: return ErrorCode::interrupted;
    default: return ErrorCode::other;
  }
}

// Copies the message and code of the connection's latest failure, so it has to run before another
// call on the same handle replaces them.
Error error_of(sqlite3* db) {
  return Error{sqlite3_errmsg(db), error_code_of(sqlite3_extended_errcode(db))};
}

std::string_view type_name(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "Integer";
    case SQLITE_FLOAT: return "Real";
    case SQLITE_TEXT: return "Text";
    case SQLITE_BLOB: return "Blob";
    default: return "Null";
  }
}

}  // namespace

// --- Connection ---

Connection::Connection(std::unique_ptr<ConnectionState> state) : state_(std::move(state)) {}
Connection::Connection(Connection&&) noexcept = default;
// Closes the connection held so far, dropping any error of that close. The source is left without
// a state, so its handle reads as null and closing it does nothing.
Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    (void)close();
    state_ = std::move(other.state_);
  }
  return *this;
}
// An error of the close is lost here; a caller who wants it calls close first, after which this
// does nothing.
Connection::~Connection() {
  (void)close();
}

namespace {

// Before the library's first use: no count of the memory it holds, which nothing here reads
// and which costs a lock on every allocation. Refused (and harmless) when something in the
// process used the library before.
void configure_library_once() {
  static std::once_flag configured;
  std::call_once(configured, [] { (void)sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace

Result<Connection> Connection::open(const std::filesystem::path& path, int flags) {
  configure_library_once();
  auto state = std::make_unique<ConnectionState>();
  const int rc = sqlite3_open_v2(path.c_str(), &state->db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, and the detailed message lives
    // in it, so the error is copied before the handle is closed. Without a handle the bare code
    // has to do.
    Error error = state->db ? error_of(state->db) : Error{sqlite3_errstr(rc), error_code_of(rc)};
    sqlite3_close_v2(state->db);
    return std::unexpected(std::move(error));
  }
  sqlite3_extended_result_codes(state->db, 1);
  // A statement that meets another connection's lock retries for up to this long before it fails
  // as busy.
  sqlite3_busy_timeout(state->db, BUSY_TIMEOUT_MS);
  return Connection(std::move(state));
}

Status Connection::close() {
  if (!state_ || !state_->db) return {};
  // sqlite3_close refuses while any prepared statement exists, so the idle ones are finalised
  // first.
  state_->clear_cache();
  const int rc = sqlite3_close(state_->db);
  if (rc != SQLITE_OK) {
    Error error = error_of(state_->db);
    // Statements still out: let SQLite close once they are finalised.
    sqlite3_close_v2(state_->db);
    // The connection counts as closed even though an error is answered. With the handle null,
    // statements still out finalise themselves instead of returning to the cache, and the last of
    // them lets SQLite free the connection.
    state_->db = nullptr;
    return std::unexpected(std::move(error));
  }
  state_->db = nullptr;
  return {};
}

sqlite3* Connection::handle() const {
  return state_ ? state_->db : nullptr;
}

Status Connection::execute_batch(std::string_view sql) const {
  // sqlite3_exec reads up to a terminating zero, which a string_view does not promise.
  const std::string text(sql);
  char* message = nullptr;
  // Statements run in order up to the first failure. Outside a transaction, those before it stay
  // in effect.
  const int rc = sqlite3_exec(handle(), text.c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    Error error{message ? message : sqlite3_errstr(rc), error_code_of(rc)};
    sqlite3_free(message);
    return std::unexpected(std::move(error));
  }
  return {};
}

Result<Statement> Connection::prepare(std::string_view sql) const {
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  const int rc =
      sqlite3_prepare_v2(handle(), sql.data(), static_cast<int>(sql.size()), &stmt, &tail);
  if (rc != SQLITE_OK) return std::unexpected(error_of(handle()));
  // SQLite reports success with no statement for text that holds nothing but blanks or comments.
  if (!stmt) return fail("the statement is empty");
  // The tail starts after the first statement's semicolon. "SELECT 1;\n" leaves a line break and
  // passes; "SELECT 1; SELECT 2" leaves " SELECT 2" and is refused, where SQLite alone would
  // silently ignore the rest.
  if (tail && tail != sql.data() + sql.size()) {
    std::string_view rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
    if (rest.find_first_not_of(" \t\r\n;") != std::string_view::npos) {
      sqlite3_finalize(stmt);
      return fail("more than one statement given where one was expected");
    }
  }
  return Statement(stmt, nullptr, {});
}

// Looks for the exact SQL text, newest return first. A hit leaves the cache while it is lent, so a
// nested use of the same SQL gets a statement of its own rather than disturbing the outer one's
// rows.
Result<Statement> Connection::prepare_cached(std::string_view sql) const {
  auto& cache = state_->cache;
  for (auto it = cache.rbegin(); it != cache.rend(); ++it) {
    if (it->first == sql) {
      Statement statement(it->second, state_.get(), std::move(it->first));
      // A reverse iterator's base lies one past its element: for the last of three, it.base() is
      // position 3 and next(it).base() is position 2, the one to erase. The erased entry holds a
      // bare pointer, so the lent statement lives on.
      cache.erase(std::next(it).base());
      return statement;
    }
  }
  auto fresh = prepare(sql);
  if (!fresh) return fresh;
  // Taking the pointer out keeps the destructor of `fresh` from finalising the statement that is
  // about to be lent.
  sqlite3_stmt* stmt = std::exchange(fresh->stmt_, nullptr);
  return Statement(stmt, state_.get(), std::string(sql));
}

// A deferred transaction takes no lock until its first read or write, so a busy error can come
// from a later statement. BEGIN fails inside an open transaction. The Connection must not move
// while the Transaction is in use.
Result<Transaction> Connection::begin() const {
  TARVO_TRY(execute_batch("BEGIN DEFERRED"));
  return Transaction(this);
}

// Asks SQLite instead of keeping a flag, because some errors, such as a full disk, can make SQLite
// roll back by itself.
bool Connection::in_transaction() const {
  return handle() != nullptr && sqlite3_get_autocommit(handle()) == 0;
}

std::int64_t Connection::last_insert_rowid() const {
  return sqlite3_last_insert_rowid(handle());
}
std::int64_t Connection::changes() const {
  return sqlite3_changes64(handle());
}
Error Connection::last_error() const {
  return error_of(handle());
}

// Closing the last connection to a WAL database normally copies the log into the database file and
// deletes the log; this setting leaves both as they are.
void Connection::keep_file_untouched_on_close() const {
  sqlite3_db_config(handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

// --- Transaction ---

Status Transaction::commit() {
  // Letting go of the connection first makes the transaction finished whatever COMMIT answers: a
  // second commit fails and a later rollback does nothing.
  const Connection* connection = std::exchange(connection_, nullptr);
  if (!connection) return fail("the transaction is already finished");
  auto status = connection->execute_batch("COMMIT");
  // A COMMIT refused as busy leaves the transaction open, and later statements would join it. The
  // status was taken beforehand, so the caller still sees the commit's own error.
  if (connection->in_transaction()) (void)connection->execute_batch("ROLLBACK");
  return status;
}

void Transaction::rollback() {
  const Connection* connection = std::exchange(connection_, nullptr);
  if (connection && connection->in_transaction()) (void)connection->execute_batch("ROLLBACK");
}

// --- Statement ---

Statement::Statement(sqlite3_stmt* stmt, ConnectionState* owner, std::string cache_key)
    : stmt_(stmt), owner_(owner), cache_key_(std::move(cache_key)) {}

Statement::Statement(Statement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)),
      owner_(std::exchange(other.owner_, nullptr)),
      cache_key_(std::move(other.cache_key_)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    // `old` takes over the present statement and gives it back or finalises it at the end of this
    // block, once the new one is in place.
    Statement old(std::move(*this));
    stmt_ = std::exchange(other.stmt_, nullptr);
    owner_ = std::exchange(other.owner_, nullptr);
    cache_key_ = std::move(other.cache_key_);
  }
  return *this;
}

Statement::~Statement() {
  if (!stmt_) return;
  if (owner_ && owner_->db) {
    owner_->give_back(std::move(cache_key_), stmt_);
  } else {
    sqlite3_finalize(stmt_);
  }
}

Error Statement::error() const {
  return error_of(sqlite3_db_handle(stmt_));
}

// SQLite answers the largest parameter index, so SQL that uses ?1 twice and ?2 once needs two
// values.
int Statement::parameter_count() const {
  return sqlite3_bind_parameter_count(stmt_);
}

// SQLite treats an unbound parameter as NULL, so a missing value would otherwise change the result
// without an error.
Status Statement::check_parameter_count(int given) const {
  const int needed = parameter_count();
  if (given != needed) {
    return fail(fmt::format("wrong number of parameters: {} given, {} needed", given, needed));
  }
  return {};
}

// Parameters count from 1, while columns count from 0. Binding fails on a statement that has been
// stepped to a row and not reset.
Status Statement::bind(int index, std::nullptr_t) const {
  if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) return std::unexpected(error());
  return {};
}

Status Statement::bind(int index, std::int64_t value) const {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) return std::unexpected(error());
  return {};
}

Status Statement::bind(int index, double value) const {
  if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) return std::unexpected(error());
  return {};
}

Status Statement::bind(int index, std::string_view value) const {
  // SQLITE_TRANSIENT makes SQLite copy the bytes before it returns, so the caller's string may go
  // at once.
  if (sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT,
                          SQLITE_UTF8) != SQLITE_OK) {
    return std::unexpected(error());
  }
  return {};
}

// Makes no copy: the bytes have to stay unchanged until the parameter is bound again or the
// statement is given back or finalised. A reset alone keeps the binding.
Status Statement::bind_borrowed(int index, std::string_view value) const {
  if (sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8) !=
      SQLITE_OK) {
    return std::unexpected(error());
  }
  return {};
}

Status Statement::bind_blob_borrowed(int index, std::string_view bytes) const {
  if (sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_STATIC) != SQLITE_OK) {
    return std::unexpected(error());
  }
  return {};
}

// True means a row is ready to read, false that the statement has finished. After a failure the
// statement is reset, so it can be run again with its bindings kept.
Result<bool> Statement::step() const {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Error e = error();
  sqlite3_reset(stmt_);
  return std::unexpected(std::move(e));
}

// Steps to the end and discards any rows. The count is that of the connection's latest INSERT,
// UPDATE or DELETE, so for other statements, such as a SELECT, it is left over from earlier work.
Result<std::int64_t> Statement::run() const {
  for (;;) {
    TARVO_ASSIGN_OR_RETURN(auto row, step());
    if (!row) break;
  }
  const std::int64_t changed = sqlite3_changes64(sqlite3_db_handle(stmt_));
  sqlite3_reset(stmt_);
  return changed;
}

void Statement::reset() const {
  sqlite3_reset(stmt_);
}

int Statement::column_count() const {
  return sqlite3_column_count(stmt_);
}

bool Statement::column_is_null(int index) const {
  return sqlite3_column_type(stmt_, index) == SQLITE_NULL;
}

ColumnKind Statement::column_kind(int index) const {
  // The cast below passes SQLite's numbers through unchanged, so ColumnKind has to use the same
  // ones.
  static_assert(SQLITE_INTEGER == 1 && SQLITE_FLOAT == 2 && SQLITE_TEXT == 3 && SQLITE_BLOB == 4 &&
                SQLITE_NULL == 5);
  return static_cast<ColumnKind>(sqlite3_column_type(stmt_, index));
}

// The view points into SQLite's memory and ends with the next step, reset or finalise. NULL gives
// an empty view just like empty text; column_is_null tells them apart and should be asked first,
// as reading a number as text may convert it.
std::string_view Statement::text_in_place(int index) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
  if (!text) return {};
  // The size is asked after the text, so that it counts the bytes of the converted UTF-8 form.
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index))};
}

std::string_view Statement::blob_in_place(int index) const {
  const void* bytes = sqlite3_column_blob(stmt_, index);
  // SQLite answers a null pointer for a zero-length blob as well as for NULL, so both come back
  // empty.
  if (!bytes) return {};
  return {static_cast<const char*>(bytes),
          static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index))};
}

namespace {

Error type_error(sqlite3_stmt* stmt, int index, int type) {
  const char* name = sqlite3_column_name(stmt, index);
  return Error{fmt::format("invalid column type {} at index {}, name {}", type_name(type), index,
                           name ? name : "?")};
}

bool index_valid(sqlite3_stmt* stmt, int index) {
  return index >= 0 && index < sqlite3_column_count(stmt);
}

Error index_error(int index) {
  return Error{fmt::format("invalid column index {}", index)};
}

}  // namespace

Error Statement::range_error(int index, std::int64_t value) const {
  return Error{fmt::format("integer {} out of range at index {}", value, index)};
}

// Strict about the stored type: the text '12' is an error here, where sqlite3_column_int64 would
// convert it, and would turn 'abc' into 0.
Result<std::int64_t> Statement::get_int64(int index) const {
  if (!index_valid(stmt_, index)) return std::unexpected(index_error(index));
  const int type = sqlite3_column_type(stmt_, index);
  if (type != SQLITE_INTEGER) return std::unexpected(type_error(stmt_, index, type));
  return sqlite3_column_int64(stmt_, index);
}

Result<std::optional<std::int64_t>> Statement::get_optional_int64(int index) const {
  // Testing the index first keeps a bad one from passing as an absent value; it falls through to
  // get_int64, which reports it.
  if (index_valid(stmt_, index) && column_is_null(index)) return std::optional<std::int64_t>{};
  TARVO_ASSIGN_OR_RETURN(auto v, get_int64(index));
  return std::optional<std::int64_t>{v};
}

Result<double> Statement::get_double(int index) const {
  if (!index_valid(stmt_, index)) return std::unexpected(index_error(index));
  const int type = sqlite3_column_type(stmt_, index);
  // Whole numbers may be stored as integers, so 3 is read as 3.0. Beyond 2^53 the conversion can
  // round.
  if (type == SQLITE_INTEGER) return static_cast<double>(sqlite3_column_int64(stmt_, index));
  if (type != SQLITE_FLOAT) return std::unexpected(type_error(stmt_, index, type));
  return sqlite3_column_double(stmt_, index);
}

Result<std::optional<double>> Statement::get_optional_double(int index) const {
  if (index_valid(stmt_, index) && column_is_null(index)) return std::optional<double>{};
  TARVO_ASSIGN_OR_RETURN(auto v, get_double(index));
  return std::optional<double>{v};
}

Result<std::string> Statement::get_text(int index) const {
  if (!index_valid(stmt_, index)) return std::unexpected(index_error(index));
  const int type = sqlite3_column_type(stmt_, index);
  if (type != SQLITE_TEXT) return std::unexpected(type_error(stmt_, index, type));
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
  const int size = sqlite3_column_bytes(stmt_, index);
  // The explicit length keeps zero bytes inside the text.
  return std::string(text ? text : "", static_cast<std::size_t>(size));
}

Result<std::optional<std::string>> Statement::get_optional_text(int index) const {
  if (index_valid(stmt_, index) && column_is_null(index)) return std::optional<std::string>{};
  TARVO_ASSIGN_OR_RETURN(auto v, get_text(index));
  return std::optional<std::string>{std::move(v)};
}

}  // namespace tarvo::sqlite
