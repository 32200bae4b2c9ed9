#pragma once
// The analytics client: a session and named events with optional whole-number
// parameters. The desktop provider appends each event as one JSON line
// {"time", "name", "params"} to a file in the data directory.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/data_dir.h"

namespace pf {

using AnalyticsParams = std::vector<std::pair<std::string, int>>;

class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;
  virtual void start_session(const std::string& app_key) = 0;
  virtual void log_event(const std::string& name, const AnalyticsParams& params) = 0;
  virtual void end_session() = 0;
};

class JsonlAnalytics : public AnalyticsClient {
 public:
  static inline const std::string kFile = "analytics.jsonl";

  // `enabled` false (--analytics=none) or no directory: nothing is written,
  // not even the file. `clock` gives milliseconds since the epoch for each line.
  JsonlAnalytics(std::shared_ptr<const DataDir> dir, std::function<double()> clock,
                 bool enabled = true);

  // The key identifies the app to a real service; it is never written here.
  void start_session(const std::string& app_key) override;
  void log_event(const std::string& name, const AnalyticsParams& params) override;
  void end_session() override;

  bool in_session() const { return in_session_; }
  // Where the events go, for messages.
  std::filesystem::path path() const { return dir_ ? dir_->shown(kFile) : std::filesystem::path(); }

 private:
  std::shared_ptr<const DataDir> dir_;
  std::function<double()> clock_;
  bool enabled_;
  bool in_session_ = false;
};

}  // namespace pf
