#pragma once
// The analytics client: a session and named events with optional whole-number
// parameters. The desktop provider appends each event as one JSON line
// {"time", "name", "params"} to a file in the data directory.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

  // `enabled` false (--analytics=none): nothing is written, not even the file.
  // `clock` gives milliseconds since the epoch for each line.
  JsonlAnalytics(std::filesystem::path data_dir, std::function<double()> clock, bool enabled = true);

  // The key identifies the app to a real service; it is never written here.
  void start_session(const std::string& app_key) override;
  void log_event(const std::string& name, const AnalyticsParams& params) override;
  void end_session() override;

  bool in_session() const { return in_session_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::function<double()> clock_;
  bool enabled_;
  bool in_session_ = false;
  std::ofstream out_;
};

}  // namespace pf
