#pragma once
// A small RAII layer over SQLite's C API: a connection with a cache of prepared statements,
// statements with typed binding and typed column reads, and a transaction guard that rolls
// back unless committed. Every failure comes back as an Error carrying SQLite's own text.
// A connection is used by one thread at a time; its statements never outlive it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tarvo::sqlite {

// Open flags in use (SQLite's values).
inline constexpr int OPEN_READONLY = 0x00000001;
inline constexpr int OPEN_READWRITE = 0x00000002;
inline constexpr int OPEN_CREATE = 0x00000004;
inline constexpr int OPEN_URI = 0x00000040;
inline constexpr int OPEN_NOMUTEX = 0x00008000;

// How many prepared statements a connection keeps for reuse: storing one file alone uses
// about 20 distinct statements, so a smaller cache would prepare them again for every file.
inline constexpr std::size_t STATEMENT_CACHE_SIZE = 64;
// How long a statement retries against a lock held by another connection.
inline constexpr int BUSY_TIMEOUT_MS = 5000;

struct ConnectionState;
class Statement;

// The storage class of one value, numbered as SQLite numbers them.
enum class ColumnKind : std::uint8_t { integer = 1, real = 2, text = 3, blob = 4, null = 5 };
class Transaction;

class Connection {
 public:
  // Opens `path` with `flags`: extended result codes on, the busy timeout and the
  // statement cache set. The error is SQLite's open error.
  static Result<Connection> open(const std::filesystem::path& path, int flags);

  Connection(Connection&&) noexcept;
  Connection& operator=(Connection&&) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  sqlite3* handle() const;

  // Runs a batch of statements separated by semicolons (comments allowed).
  Status execute_batch(std::string_view sql) const;

  // A fresh statement, finalised when dropped.
  Result<Statement> prepare(std::string_view sql) const;
  // A statement from the cache (prepared on a miss); it goes back to the cache, reset,
  // when dropped. The cache keeps the most recently used statements.
  Result<Statement> prepare_cached(std::string_view sql) const;

  // Runs one statement (cached) with the given parameters to its end; answers the number of
  // rows it changed.
  template <typename... Args>
  Result<std::int64_t> execute(std::string_view sql, const Args&... args) const;

  // "BEGIN DEFERRED" and a guard that rolls back unless committed.
  Result<Transaction> begin() const;
  bool in_transaction() const;

  std::int64_t last_insert_rowid() const;
  std::int64_t changes() const;

  // The connection's last error, as SQLite words it.
  Error last_error() const;

  // A closed connection must not checkpoint its write-ahead log into the file: used on a
  // database that must not be written (one from a newer version).
  void keep_file_untouched_on_close() const;

  // Closes now; an error is SQLite's. The object is unusable afterwards.
  Status close();

 private:
  explicit Connection(std::unique_ptr<ConnectionState> state);
  std::unique_ptr<ConnectionState> state_;
};

// The error answered by a single-row read that found no row (code not_found).
inline constexpr std::string_view NO_ROWS = "the query returned no rows";
inline Error no_rows_error() {
  return Error{std::string(NO_ROWS), ErrorCode::not_found};
}

class Statement {
 public:
  Statement(Statement&&) noexcept;
  Statement& operator=(Statement&&) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  int parameter_count() const;
  // The error "wrong number of parameters: N given, M needed" unless `given` is the count.
  Status check_parameter_count(int given) const;

  Status bind(int index, std::nullptr_t) const;
  Status bind(int index, std::int64_t value) const;
  Status bind(int index, int value) const { return bind(index, static_cast<std::int64_t>(value)); }
  Status bind(int index, std::uint32_t value) const {
    return bind(index, static_cast<std::int64_t>(value));
  }
  Status bind(int index, bool value) const { return bind(index, std::int64_t{value ? 1 : 0}); }
  Status bind(int index, double value) const;
  Status bind(int index, std::string_view value) const;
  Status bind(int index, const std::string& value) const {
    return bind(index, std::string_view(value));
  }
  Status bind(int index, const char* value) const { return bind(index, std::string_view(value)); }
  // Binds the text without copying it: it must stay alive and unchanged until the statement
  // has run (is reset, bound again or given back). For large texts such as a hand's.
  Status bind_borrowed(int index, std::string_view value) const;
  // Binds the bytes as a blob, without copying them (alive until the statement has run).
  Status bind_blob_borrowed(int index, std::string_view bytes) const;
  template <typename T>
  Status bind(int index, const std::optional<T>& value) const {
    if (!value) return bind(index, nullptr);
    return bind(index, *value);
  }

  // Binds every parameter in order (?1, ?2, ...); the statement must take exactly that many.
  template <typename... Args>
  Status bind_all(const Args&... args) const {
    if (auto s = check_parameter_count(static_cast<int>(sizeof...(Args))); !s) return s;
    int index = 0;
    Status status;
    ((status ? (status = bind(++index, args), 0) : 0), ...);
    return status;
  }

  // One step: true with a row to read, false at the end.
  Result<bool> step() const;
  // Steps to the end; answers the rows changed.
  Result<std::int64_t> run() const;
  void reset() const;

  int column_count() const;
  bool column_is_null(int index) const;
  // The storage class of the column's value in the current row (SQLite's numbering).
  ColumnKind column_kind(int index) const;
  // The column's value as text (SQLite's conversion), in place: valid until the statement
  // steps again. For reading many rows without a copy each.
  std::string_view text_in_place(int index) const;
  // The column's value as bytes (a blob as stored), in place, valid until the next step.
  std::string_view blob_in_place(int index) const;

  // Typed column reads. A value of another SQL type is a type error; an integer outside
  // the type's range is a range error; NULL is a type error unless the type is optional.
  template <typename T>
  Result<T> get(int index) const;

  // Reads columns 0.. of the current row as the given types.
  template <typename... T>
  Result<std::tuple<T...>> get_row() const {
    return get_row_from<T...>(std::index_sequence_for<T...>{});
  }

 private:
  friend class Connection;
  friend struct ConnectionState;
  Statement(sqlite3_stmt* stmt, ConnectionState* owner, std::string cache_key);

  Error error() const;
  Result<std::int64_t> get_int64(int index) const;
  Result<std::optional<std::int64_t>> get_optional_int64(int index) const;
  Result<double> get_double(int index) const;
  Result<std::optional<double>> get_optional_double(int index) const;
  Result<std::string> get_text(int index) const;
  Result<std::optional<std::string>> get_optional_text(int index) const;
  Error range_error(int index, std::int64_t value) const;

  template <typename... T, std::size_t... I>
  Result<std::tuple<T...>> get_row_from(std::index_sequence<I...>) const {
    std::tuple<Result<T>...> parts{get<T>(static_cast<int>(I))...};
    std::optional<Error> first;
    ((!first && !std::get<I>(parts) ? (first = std::get<I>(parts).error(), 0) : 0), ...);
    if (first) return std::unexpected(*first);
    return std::tuple<T...>{std::move(*std::get<I>(parts))...};
  }

  sqlite3_stmt* stmt_ = nullptr;
  // Where a cached statement goes back to; null for a statement of its own.
  ConnectionState* owner_ = nullptr;
  std::string cache_key_;
};

template <typename T>
inline constexpr bool is_optional_v = false;
template <typename T>
inline constexpr bool is_optional_v<std::optional<T>> = true;

template <typename T>
Result<T> Statement::get(int index) const {
  if constexpr (std::is_same_v<T, std::int64_t>) {
    return get_int64(index);
  } else if constexpr (std::is_same_v<T, std::optional<std::int64_t>>) {
    return get_optional_int64(index);
  } else if constexpr (std::is_same_v<T, double>) {
    return get_double(index);
  } else if constexpr (std::is_same_v<T, std::optional<double>>) {
    return get_optional_double(index);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return get_text(index);
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    return get_optional_text(index);
  } else if constexpr (is_optional_v<T>) {
    using Inner = typename T::value_type;
    static_assert(std::is_integral_v<Inner>, "unsupported optional column type");
    if (column_is_null(index)) return T{};
    TARVO_ASSIGN_OR_RETURN(auto v, get<Inner>(index));
    return T{v};
  } else {
    static_assert(std::is_integral_v<T>, "unsupported column type");
    TARVO_ASSIGN_OR_RETURN(auto v, get_int64(index));
    if (!std::in_range<T>(v)) return std::unexpected(range_error(index, v));
    return static_cast<T>(v);
  }
}

// Rolls back when dropped without a commit (and the connection is still inside it).
class Transaction {
 public:
  Transaction(Transaction&& other) noexcept
      : connection_(std::exchange(other.connection_, nullptr)) {}
  Transaction& operator=(Transaction&&) = delete;
  Transaction(const Transaction&) = delete;
  ~Transaction() { rollback(); }

  // "COMMIT"; when the connection is still inside the transaction afterwards (the commit
  // failed), "ROLLBACK". Answers the commit's error.
  Status commit();
  // "ROLLBACK" when the connection is still inside the transaction.
  void rollback();

 private:
  friend class Connection;
  explicit Transaction(const Connection* connection) : connection_(connection) {}
  const Connection* connection_;
};

template <typename... Args>
Result<std::int64_t> Connection::execute(std::string_view sql, const Args&... args) const {
  TARVO_ASSIGN_OR_RETURN(auto statement, prepare_cached(sql));
  TARVO_TRY(statement.bind_all(args...));
  return statement.run();
}

namespace detail {
template <typename Row>
struct TupleRow;
template <typename... T>
struct TupleRow<std::tuple<T...>> {
  static Result<std::tuple<T...>> read(const Statement& statement) {
    return statement.get_row<T...>();
  }
};
}  // namespace detail

// Single-row reads: bind the parameters (exactly as many as the statement takes), step once
// and read the first row's columns as the given types (`query_tuple`: the columns of the
// tuple `Row`). No row: none (`query_row`, `query_tuple`) or the NO_ROWS error
// (`query_value`). The statement is reset before returning.
template <typename Row, typename... Args>
Result<std::optional<Row>> query_tuple(const Connection& connection, std::string_view sql,
                                       const Args&... args) {
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare_cached(sql));
  TARVO_TRY(statement.bind_all(args...));
  TARVO_ASSIGN_OR_RETURN(auto row, statement.step());
  if (!row) return std::optional<Row>{};
  TARVO_ASSIGN_OR_RETURN(auto values, detail::TupleRow<Row>::read(statement));
  return std::optional<Row>{std::move(values)};
}

template <typename T, typename... Args>
Result<std::optional<T>> query_row(const Connection& connection, std::string_view sql,
                                   const Args&... args) {
  TARVO_ASSIGN_OR_RETURN(auto row, query_tuple<std::tuple<T>>(connection, sql, args...));
  if (!row) return std::optional<T>{};
  return std::optional<T>{std::move(std::get<0>(*row))};
}

template <typename T, typename... Args>
Result<T> query_value(const Connection& connection, std::string_view sql, const Args&... args) {
  TARVO_ASSIGN_OR_RETURN(auto row, query_row<T>(connection, sql, args...));
  if (!row) return std::unexpected(no_rows_error());
  return std::move(*row);
}

}  // namespace tarvo::sqlite
