// The analytics session and events: Main's side with a recording client, and
// the desktop client's JSON lines.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Logic/Analytics.h"
#include "fakes.h"
#include "main_param.h"

namespace {

using Analytics = Services_test;

TEST_F(Analytics, TheSessionStartsOnceWithTheKeyAndStaysEndedAfterDeactivation) {
  main_param::Analytics_id = "ABCDEFGHIJ0123456789";
  Main::start_analytics_session();
  Main::start_analytics_session();
  EXPECT_EQ(analytics.calls, (std::vector<std::string>{"start:ABCDEFGHIJ0123456789"}));

  // Ending the session does not reset the started mark: activating again and calling start adds no
  // second "start" entry.
  Main::services_deactivate();
  Main::services_activate();
  Main::start_analytics_session();  // never started again in this run
  Main::services_deactivate();
  analytics::log("spend_carnaval");
  // The second "end" comes from the second deactivation, although no session began in between. The
  // event logged after it still arrives, so an ended session does not stop events.
  EXPECT_EQ(analytics.calls,
            (std::vector<std::string>{"start:ABCDEFGHIJ0123456789", "end", "end", "event:spend_carnaval"}));
}

TEST_F(Analytics, EventsReachTheClientWithTheirNomer) {
  analytics::log("buy_special_upgrade", {{"nomer", 3}});
  analytics::log("ads_hire_worker");
  ASSERT_EQ(analytics.params.size(), 2u);
  EXPECT_EQ(analytics.params[0], (pf::AnalyticsParams{{"nomer", 3}}));
  EXPECT_TRUE(analytics.params[1].empty());
  // A once_event goes through the same sink.
  main_param::once_event(main_param::flury_lab, "flury_lab");
  // The flag was used up by the call before, so the same flag and name add nothing and the count
  // stays at 1.
  main_param::once_event(main_param::flury_lab, "flury_lab");
  EXPECT_EQ(analytics.count("event:flury_lab"), 1);
}

TEST_F(Analytics, WithTheSwitchOffNothingIsSent) {
  // Set before the session starts, so that start, event, end and the purchase below all run with
  // the switch at 0.
  Main::flurru_use = 0;
  Main::start_analytics_session();
  analytics::log("spend_carnaval");
  Main::services_deactivate();
  Main::setup_billing(&billing);
  billing.success({"money100", "GPA.1"});
  EXPECT_TRUE(analytics.calls.empty());
  // The starting 99 coins plus 100 for money100.
  EXPECT_EQ(main_param::real_money_coin, 199);  // the credit itself does not depend on it
}

// Each line is parsed on its own, and parse throws on a blank or broken one, so a record split
// over two lines fails the test. A file that can't be opened gives an empty list.
std::vector<nlohmann::json> lines_of(const std::filesystem::path& p) {
  std::vector<nlohmann::json> out;
  std::ifstream in(p);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST(JsonlAnalytics, EachEventIsOneLineWithTimeNameAndParams) {
  Temp_dir dir;
  double now = 1700000000123.75;
  // The clock captures now by reference, so the later assignment changes the time the client
  // reads.
  pf::JsonlAnalytics client(pf::DataDir::open(dir.path), [&] { return now; });
  client.start_session("SECRETAPPKEY00000001");
  client.log_event("buy_special_upgrade", {{"nomer", 2}});
  client.end_session();
  now = std::nan("");  // before the first frame
  // The quotes and the line break must be escaped, or this one event would spoil the
  // one-line-per-event format.
  client.log_event("Кириллица \"quoted\"\n", {});
  auto lines = lines_of(dir.path / "analytics.jsonl");
  // Four calls, two lines: starting and ending a session write nothing.
  ASSERT_EQ(lines.size(), 2u);
  // The fraction of the time is dropped: 1700000000123.75 becomes 1700000000123.
  EXPECT_EQ(lines[0], (nlohmann::json{{"time", 1700000000123}, {"name", "buy_special_upgrade"},
                                      {"params", {{"nomer", 2}}}}));
  // JSON has no NaN, so the time becomes null and the event is still kept.
  EXPECT_TRUE(lines[1]["time"].is_null());
  EXPECT_EQ(lines[1]["name"], "Кириллица \"quoted\"\n");
  EXPECT_EQ(lines[1]["params"], nlohmann::json::object());
  EXPECT_EQ(file_text(dir.path / "analytics.jsonl").find("SECRETAPPKEY"), std::string::npos);

  // A second client (the next run) appends.
  pf::JsonlAnalytics next(pf::DataDir::open(dir.path), [] { return 1.0; });
  next.log_event("flury_just_load", {});
  // Two lines kept and one added; truncating on open would leave one.
  EXPECT_EQ(lines_of(dir.path / "analytics.jsonl").size(), 3u);
}

TEST(JsonlAnalytics, SwitchedOffOrUnwritableItSendsNothingAndGoesOn) {
  Temp_dir dir;
  pf::JsonlAnalytics off(
      pf::DataDir::open(dir.path), [] { return 1.0; }, false);
  off.start_session("K");
  off.log_event("e", {});
  EXPECT_FALSE(std::filesystem::exists(dir.path / "analytics.jsonl"));

  pf::JsonlAnalytics nowhere(pf::DataDir::open(dir.path / "missing" / "deeper"),
                             [] { return 1.0; });
  nowhere.log_event("e", {});
  // Repeated to show that a failed write leaves the client usable.
  nowhere.log_event("e", {});
  EXPECT_FALSE(std::filesystem::exists(dir.path / "missing"));
}

}  // namespace
