#include "platform/analytics.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace pf {

JsonlAnalytics::JsonlAnalytics(std::shared_ptr<const DataDir> dir, std::function<double()> clock,
                               bool enabled)
    : dir_(std::move(dir)), clock_(std::move(clock)), enabled_(enabled && dir_) {}

void JsonlAnalytics::start_session(const std::string&) {
  if (enabled_) in_session_ = true;
}

void JsonlAnalytics::end_session() { in_session_ = false; }

void JsonlAnalytics::log_event(const std::string& name, const AnalyticsParams& params) {
  if (!enabled_) return;
  nlohmann::json line;
  double t = clock_ ? clock_() : std::nan("");
  if (std::isfinite(t) && std::fabs(t) < 9e15)
    line["time"] = int64_t(std::llround(std::floor(t)));
  else
    line["time"] = nullptr;
  line["name"] = name;
  nlohmann::json p = nlohmann::json::object();
  for (const auto& [key, value] : params) p[key] = value;
  line["params"] = std::move(p);
  // One whole line at a time, each event on its own: no place to write drops
  // the event, and the game goes on. Invalid UTF-8 in a name is replaced
  // rather than throwing.
  dir_->append(kFile, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace pf
