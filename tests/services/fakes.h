/*
 * Lets a test play both ends of each service: it reads what Main asked for from the fakes' lists,
 * then answers by calling a callback that the ads or billing fake has kept. The fakes never answer
 * by themselves. Services_test owns them, gives Main the addresses of all but billing in SetUp,
 * and has its save hook write into the billing list, so saves and store calls share one order.
 * TearDown resets Main's services while the fakes still exist. The free helpers tap through a
 * stage's touch routing, hand out a scratch directory and read a file's bytes back.
 */
#pragma once
// Recording stand-ins for the four service clients, and a fixture that gives
// every test a fresh game with them installed.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Main.h"
#include "platform/adverts.h"
#include "platform/analytics.h"
#include "platform/audio.h"
#include "platform/billing.h"
#include "platform/display.h"
#include "support/fresh_game.h"

struct Fake_ads : pf::RewardedAds {
  bool ready = false;
  std::vector<std::string> asked;  // placements asked about
  int shows = 0;
  std::string shown_placement;
  pf::RewardFn reward;
  std::function<void()> declined, unavailable;

  bool is_ready(const std::string& placement) override {
    asked.push_back(placement);
    return ready;
  }
  void show(pf::RewardFn r, std::function<void()> d, std::function<void()> u,
            const std::string& placement) override {
    ++shows;
    shown_placement = placement;
    // A second show replaces the callbacks of the first, so a test can end only the latest video.
    // Before any show they are empty, and calling one throws std::bad_function_call.
    reward = std::move(r);
    declined = std::move(d);
    unavailable = std::move(u);
  }
};

struct Fake_billing : pf::Billing {
  bool supported = true;
  std::vector<std::string> calls;  // "ready_handler", "start:KEY", "purchase:ID", "consume:ID", ...
  std::function<void()> ready;
  std::function<void(const pf::Purchase&)> success;
  std::function<void(const std::string&)> failed;
  std::function<void(const std::vector<pf::Purchase>&)> inventory;

  bool is_supported() override { return supported; }
  void on_service_ready(std::function<void()> h) override {
    calls.push_back("ready_handler");
    ready = std::move(h);
  }
  void on_purchase_success(std::function<void(const pf::Purchase&)> h) override {
    calls.push_back("success_handler");
    success = std::move(h);
  }
  void on_purchase_failed(std::function<void(const std::string&)> h) override {
    calls.push_back("failed_handler");
    failed = std::move(h);
  }
  void on_inventory_loaded(std::function<void(const std::vector<pf::Purchase>&)> h) override {
    calls.push_back("inventory_handler");
    inventory = std::move(h);
  }
  void start(const std::string& key) override { calls.push_back("start:" + key); }
  void load_inventory() override { calls.push_back("load_inventory"); }
  void purchase(const std::string& id) override { calls.push_back("purchase:" + id); }
  void consume(const std::string& id) override { calls.push_back("consume:" + id); }
  int count(const std::string& call) const {
    int n = 0;
    // Compares whole entries: "consume:money1" does not count a "consume:money100".
    for (const auto& c : calls) n += c == call;
    return n;
  }
};

struct Fake_analytics : pf::AnalyticsClient {
  std::vector<std::string> calls;  // "start:KEY", "end", "event:NAME"
  // params[i] belongs to the i-th "event:" entry, not to calls[i]: after "start:K" and "event:a",
  // params[0] goes with calls[1].
  std::vector<pf::AnalyticsParams> params;
  void start_session(const std::string& key) override { calls.push_back("start:" + key); }
  void log_event(const std::string& name, const pf::AnalyticsParams& p) override {
    calls.push_back("event:" + name);
    params.push_back(p);
  }
  void end_session() override { calls.push_back("end"); }
  int count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
};

struct Fake_audio : pf::Audio {
  struct Play {
    int sound, repeats;
    double volume;
  };
  std::vector<std::string> loaded;
  std::vector<Play> plays;
  std::vector<std::pair<int, double>> volumes;  // (playing, volume)
  int load(const std::string& path, Kind) override {
    loaded.push_back(path);
    // Ids start at 1 and follow the order of loading; the same path loaded twice gets two ids.
    return int(loaded.size());
  }
  int play(int sound, int repeats, double volume) override {
    plays.push_back({sound, repeats, volume});
    // The first play returns 101, so a handle h in volumes came from plays[h - 101].
    return 100 + int(plays.size());
  }
  void set_volume(int playing, double volume) override { volumes.push_back({playing, volume}); }
};

// A fresh game with recording clients installed (billing not yet set up) and
// both stores "written" into a counter.
class Services_test : public ::testing::Test {
 protected:
  Fake_ads ads;
  Fake_billing billing;
  Fake_analytics analytics;
  Fake_audio audio;
  int saves = 0;
  bool save_ok = true;

  void SetUp() override {
    ads = Fake_ads();
    billing = Fake_billing();
    analytics = Fake_analytics();
    audio = Fake_audio();
    saves = 0;
    save_ok = true;
    fresh_game();
    Main::services_reset();
    Main::ads = &ads;
    Main::audio = &audio;
    Main::install_analytics(&analytics);
    Main::save_after_credit = [this] {
      ++saves;
      billing.calls.push_back("save");  // one order for "save, then consume"
      // With save_ok false a test plays a failed save, which is still counted and listed.
      return save_ok;
    };
  }
  // Main holds pointers to this fixture's members and a hook that captures this; gtest calls
  // TearDown before it destroys the fixture.
  void TearDown() override { Main::services_reset(); }
};

// Taps (begin and end) at a stage point in device pixels.
inline void tap(pf::Stage& stage, float x, float y) {
  stage.touch(pf::TouchPhase::Begin, x, y);
  stage.touch(pf::TouchPhase::End, x, y);
}

// Taps the centre of an object on the stage.
inline void tap_centre(pf::Stage& stage, const pf::DisplayObject& o) {
  float sx, sy;
  o.stage_position(sx, sy);
  // An object at (100, 40) sized 200 by 60 is tapped at (200, 70).
  tap(stage, sx + o.width / 2, sy + o.height / 2);
}

// A directory of its own for one test, removed afterwards.
struct Temp_dir {
  std::filesystem::path path;
  Temp_dir() {
    // The counter separates directories within a process, the process id those of test programs
    // running side by side.
    static std::atomic<int> n{0};
    path = std::filesystem::temp_directory_path() /
           ("bv_services_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~Temp_dir() {
    // The error_code overload reports a failed removal without throwing, since an exception
    // leaving a destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  Temp_dir(const Temp_dir&) = delete;
  Temp_dir& operator=(const Temp_dir&) = delete;
};

inline std::string file_text(const std::filesystem::path& p) {
  // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string.
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
