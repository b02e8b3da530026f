#pragma once
// A stand-in for the central bank's rate service on the loopback server: answers the daily
// rate query in the service's comma-separated form (its real columns, CRLF line ends),
// keeping the days from `startPeriod` on and answering 404 "No results found" when none is
// left. Tests change the rows, the layout or the status between requests.

#include <mutex>
#include <string>
#include <vector>

#include "support/loopback_server.h"

namespace tarvo::testing {

struct EcbRow {
  std::string currency;  // "USD"
  std::string day;       // "2024-03-15"
  std::string value;     // "1.0887", as the service writes it
};

enum class EcbLayout : std::uint8_t {
  data_only,    // KEY,FREQ,CURRENCY,CURRENCY_DENOM,EXR_TYPE,EXR_SUFFIX,TIME_PERIOD,OBS_VALUE
  reordered,    // the same columns in another order
  full_detail,  // the data columns, then the attribute columns (a title with a quoted comma)
};

// The answer text of these rows.
std::string ecb_csv(const std::vector<EcbRow>& rows, EcbLayout layout = EcbLayout::data_only);

// The three rates of one day.
std::vector<EcbRow> ecb_day(const std::string& day, const std::string& usd, const std::string& gbp,
                            const std::string& cad);

class EcbService {
 public:
  EcbService();
  std::string base_url() const { return server_.url(""); }
  std::vector<LoopbackRequest> requests() const { return server_.requests(); }

  void set_rows(std::vector<EcbRow> rows);
  void set_layout(EcbLayout layout);
  void set_status(int status);  // answered instead of the rows (0: the rows)

 private:
  LoopbackReply answer(const LoopbackRequest& request);

  mutable std::mutex lock_;
  std::vector<EcbRow> rows_;
  EcbLayout layout_ = EcbLayout::data_only;
  int status_ = 0;
  LoopbackServer server_;
};

}  // namespace tarvo::testing
