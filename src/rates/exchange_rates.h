#pragma once
// The exchange rates every money-showing command converts with (managed state `rates`): the
// current table of daily euro reference rates, shared by pointer and replaced whole, so that
// a call keeps the table it took for as long as it runs.

#include <memory>
#include <shared_mutex>
#include <utility>

#include "db/exchange_rate_table.h"

namespace tarvo {

class ExchangeRates {
 public:
  // An empty table: no amount is converted until rates come in.
  ExchangeRates() : table_(std::make_shared<const ExchangeRateTable>()) {}
  explicit ExchangeRates(ExchangeRateTable table)
      : table_(std::make_shared<const ExchangeRateTable>(std::move(table))) {}
  ExchangeRates(const ExchangeRates&) = delete;
  ExchangeRates& operator=(const ExchangeRates&) = delete;

  // The table as it stands now; a later replacement leaves the snapshot unchanged.
  std::shared_ptr<const ExchangeRateTable> snapshot() const {
    std::shared_lock lock(lock_);
    return table_;
  }

 private:
  mutable std::shared_mutex lock_;
  std::shared_ptr<const ExchangeRateTable> table_;
};

}  // namespace tarvo
