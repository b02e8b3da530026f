// Time of converting money inside SQL: sum(shown_cents(hero_net, currency, day)) over a table
// of 1,000,000 hands in a SQLite file, against sum(hero_net) and against a registered
// function that only reads the same three values. The rate table holds 6,500 working days;
// the hands are spread over the calendar days of that stretch in playing order (as an import
// stores them), a quarter each in euros, dollars, pounds and Canadian dollars, and the
// display currency is the US dollar. Prints the fastest and the median of the runs:
//   {"query":"shown_cents","fastestMs":F,"medianMs":M}
// Usage: money_conversion [--db PATH] [--repeat K]
//   --db a file to build the table in (default: a file in the temporary folder, removed
//   after); --repeat K runs per query (default 9).

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "db/money_functions.h"
#include "db/sqlite_connection.h"
#include "stats/local_time.h"

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

constexpr int HANDS = 1'000'000;
constexpr int RATE_DAYS = 6'500;
constexpr const char* CURRENCIES[] = {"eur", "usd", "gbp", "cad"};

std::string day_text(std::chrono::sys_days day) {
  const std::chrono::year_month_day date{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

// The working days from 2000-01-03 on, RATE_DAYS of them, with rates that drift.
tarvo::ExchangeRateTable rate_table(std::vector<std::string>& calendar) {
  tarvo::ExchangeRateTable table;
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> drift(-0.004, 0.004);
  double usd = 1.0, gbp = 0.7, cad = 1.5;
  std::chrono::sys_days day = std::chrono::sys_days(std::chrono::year(2000) / 1 / 3);
  while (static_cast<int>(table.size()) < RATE_DAYS) {
    calendar.push_back(day_text(day));
    const unsigned weekday = std::chrono::weekday(day).c_encoding();
    if (weekday != 0 && weekday != 6) {
      usd *= 1 + drift(random);
      gbp *= 1 + drift(random);
      cad *= 1 + drift(random);
      table.emplace(calendar.back(), std::array<double, 3>{usd, gbp, cad});
    }
    day += std::chrono::days(1);
  }
  return table;
}

void check(int code, sqlite3* db) {
  if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::exit(1);
  }
}

void build_hands(sqlite3* db, const std::vector<std::string>& calendar) {
  check(sqlite3_exec(db,
                     "DROP TABLE IF EXISTS hands;"
                     "CREATE TABLE hands (id INTEGER PRIMARY KEY, hero_net INTEGER, currency TEXT,"
                     " day TEXT NOT NULL);"
                     "BEGIN;",
                     nullptr, nullptr, nullptr),
        db);
  sqlite3_stmt* insert = nullptr;
  check(sqlite3_prepare_v2(db, "INSERT INTO hands (hero_net, currency, day) VALUES (?1, ?2, ?3)",
                           -1, &insert, nullptr),
        db);
  std::mt19937_64 random(11);
  std::uniform_int_distribution<int> net(-20'000, 20'000);
  std::uniform_int_distribution<int> currency(0, 3);
  for (int i = 0; i < HANDS; ++i) {
    const std::string& day = calendar[static_cast<std::size_t>(i) * calendar.size() / HANDS];
    sqlite3_bind_int64(insert, 1, net(random));
    sqlite3_bind_text(insert, 2, CURRENCIES[currency(random)], -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 3, day.c_str(), static_cast<int>(day.size()), SQLITE_TRANSIENT);
    check(sqlite3_step(insert), db);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  check(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), db);
}

// The baseline function: reads the amount, the currency's text and the day's text, answers
// the amount.
void read_three(sqlite3_context* context, int, sqlite3_value** args) {
  const sqlite3_int64 cents = sqlite3_value_int64(args[0]);
  const unsigned char* currency = sqlite3_value_text(args[1]);
  const unsigned char* day = sqlite3_value_text(args[2]);
  const int used = sqlite3_value_bytes(args[1]) + sqlite3_value_bytes(args[2]);
  sqlite3_result_int64(context, cents + (currency && day && used < 0 ? 1 : 0));
}

double run_ms(sqlite3* db, const char* sql, sqlite3_int64& sum) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), db);
  const auto start = Steady::now();
  check(sqlite3_step(statement), db);
  sum = sqlite3_column_int64(statement, 0);
  const auto end = Steady::now();
  sqlite3_finalize(statement);
  return std::chrono::duration<double, std::milli>(end - start).count();
}
int run(const fs::path& path, int repeat) {
  std::vector<std::string> calendar;
  auto table = std::make_shared<const tarvo::ExchangeRateTable>(rate_table(calendar));
  auto connection = tarvo::sqlite::Connection::open(
      path, tarvo::sqlite::OPEN_READWRITE | tarvo::sqlite::OPEN_CREATE);
  if (!connection) {
    std::fprintf(stderr, "%s\n", connection.error().message.c_str());
    return 1;
  }
  sqlite3* db = connection->handle();
  build_hands(db, calendar);
  const tarvo::MoneyView view{table, tarvo::UserZone::from_setting(std::nullopt),
                              tarvo::Currency::usd};
  if (!tarvo::register_money_functions(*connection, view)) return 1;
  check(sqlite3_create_function_v2(db, "read_three", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   read_three, nullptr, nullptr, nullptr),
        db);

  const std::pair<const char*, const char*> queries[] = {
      {"sum", "SELECT sum(hero_net) FROM hands"},
      {"read_three", "SELECT sum(read_three(hero_net, currency, day)) FROM hands"},
      {"shown_cents", "SELECT sum(shown_cents(hero_net, currency, day)) FROM hands"},
  };
  for (const auto& [name, sql] : queries) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(repeat));
    sqlite3_int64 sum = 0;
    run_ms(db, sql, sum);  // warm
    for (int i = 0; i < repeat; ++i) times.push_back(run_ms(db, sql, sum));
    std::sort(times.begin(), times.end());
    std::printf("{\"query\":\"%s\",\"fastestMs\":%.1f,\"medianMs\":%.1f,\"sum\":%lld}\n", name,
                times.front(), times[times.size() / 2], static_cast<long long>(sum));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path path;
  int repeat = 9;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--db") path = argv[i + 1];
    if (flag == "--repeat") repeat = std::max(1, std::atoi(argv[i + 1]));
  }
  const bool temporary = path.empty();
  if (temporary) path = fs::temp_directory_path() / "tarvo-money-bench.sqlite";
  const int failed = run(path, repeat);
  if (temporary) fs::remove(path);
  return failed;
}
