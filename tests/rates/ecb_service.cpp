/*
 * Builds rate answers as CSV text and serves them over the loopback server, whose callback leads
 * to answer(). The setters and answer() share lock_, so each reply is made from one consistent
 * state. The server is the last member declared, so what its callback reads is built before it and
 * destroyed after it.
 */
#include "rates/ecb_service.h"

namespace tarvo::testing {
namespace {

// Gives empty text when the query has no startPeriod, and answer() then keeps all rows.
std::string start_period(const std::string& target) {
  const std::string key = "startPeriod=";
  const std::size_t at = target.find(key);
  if (at == std::string::npos) return {};
  const std::size_t from = at + key.size();
  // If no '&' follows, find() returns npos and the length is still past the end, so substr() takes
  // the rest.
  return target.substr(from, target.find('&', from) - from);
}

std::string data_only_line(const EcbRow& row) {
  return "EXR.D." + row.currency + ".EUR.SP00.A,D," + row.currency + ",EUR,SP00,A," + row.day +
         "," + row.value;
}

}  // namespace

std::string ecb_csv(const std::vector<EcbRow>& rows, EcbLayout layout) {
  std::string out;
  switch (layout) {
    case EcbLayout::data_only:
      out = "KEY,FREQ,CURRENCY,CURRENCY_DENOM,EXR_TYPE,EXR_SUFFIX,TIME_PERIOD,OBS_VALUE\r\n";
      for (const EcbRow& row : rows) out += data_only_line(row) + "\r\n";
      break;
    case EcbLayout::reordered:
      out = "TIME_PERIOD,OBS_VALUE,KEY,CURRENCY_DENOM,CURRENCY,FREQ,EXR_TYPE,EXR_SUFFIX\r\n";
      for (const EcbRow& row : rows) {
        out += row.day + "," + row.value + ",EXR.D." + row.currency + ".EUR.SP00.A,EUR," +
               row.currency + ",D,SP00,A\r\n";
      }
      break;
    case EcbLayout::full_detail:
      out =
          "KEY,FREQ,CURRENCY,CURRENCY_DENOM,EXR_TYPE,EXR_SUFFIX,TIME_PERIOD,OBS_VALUE,OBS_STATUS,"
          "OBS_CONF,COLLECTION,DECIMALS,TITLE,TITLE_COMPL,UNIT,UNIT_MULT\r\n";
      // The title is quoted because it holds a comma. A reader that splits on every comma would
      // see the columns after it shifted by one.
      for (const EcbRow& row : rows) {
        out += data_only_line(row) + ",A,F,A,4," + row.currency +
               "/Euro,\"ECB reference exchange rate, " + row.currency +
               "/Euro, 2:15 pm (C.E.T.)\"," + row.currency + ",0\r\n";
      }
      break;
  }
  return out;
}

std::vector<EcbRow> ecb_day(const std::string& day, const std::string& usd, const std::string& gbp,
                            const std::string& cad) {
  return {{"USD", day, usd}, {"GBP", day, gbp}, {"CAD", day, cad}};
}

EcbService::EcbService()
    : server_([this](const LoopbackRequest& request) { return answer(request); }) {}

void EcbService::set_rows(std::vector<EcbRow> rows) {
  std::lock_guard hold(lock_);
  rows_ = std::move(rows);
}

void EcbService::set_layout(EcbLayout layout) {
  std::lock_guard hold(lock_);
  layout_ = layout;
}

void EcbService::set_status(int status) {
  std::lock_guard hold(lock_);
  status_ = status;
}

LoopbackReply EcbService::answer(const LoopbackRequest& request) {
  std::lock_guard hold(lock_);
  // A set status comes before everything else, whatever the rows are.
  if (status_ != 0) return LoopbackReply{status_, {}, "Service Unavailable"};
  const std::string start = start_period(request.target);
  std::vector<EcbRow> kept;
  for (const EcbRow& row : rows_) {
    // Days written as year-month-day sort as text in date order, so "2024-03-15" is kept for a
    // start of "2024-03-14".
    if (row.day >= start) kept.push_back(row);
  }
  if (kept.empty())
    return LoopbackReply{404, {{"Content-Type", "text/plain"}}, "No results found."};
  return LoopbackReply{200,
                       {{"Content-Type", "application/vnd.sdmx.data+csv; version=1.0.0"}},
                       ecb_csv(kept, layout_)};
}

}  // namespace tarvo::testing
