// The global parameters: fresh values and the once_event rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/Analytics.h"
#include "Main.h"
#include "main_param.h"
#include "support/fresh_game.h"

namespace {

// Checks process-wide parameters, so the fixture starts and ends with a fresh game to keep one
// test's changes from reaching the next. An analytics sink records the name of each event sent, in
// order, and the tests read that list to tell whether a call sent something or only set its flag.
class Params : public ::testing::Test {
 protected:
  std::vector<std::string> sent;
  void SetUp() override {
    fresh_game();
    analytics::set_sink([this](const std::string& name, const analytics::Params&) { sent.push_back(name); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it is taken out before the fixture and its list are
    // destroyed.
    analytics::set_sink({});
    // Undoes a test that switched sending off, so later tests start with it on.
    Main::flurru_use = 1;
    fresh_game();
  }
};

}  // namespace

TEST_F(Params, FreshGameValues) {
  main_param::total_money = 1e15;  // reals: far past a 32-bit int, no wrap
  main_param::flury_city = 1;
  main_param::this_lang = "ru";
  main_param::reset_to_fresh();
  EXPECT_EQ(main_param::total_money, 4);
  EXPECT_EQ(main_param::real_money_coin, 99);
  EXPECT_EQ(main_param::first_build, 0);
  EXPECT_EQ(main_param::popr, 0);
  // flury_city was set to 1 above, so its zero here comes from the reset.
  for (int32_t f : {main_param::flury_just_load, main_param::flury_first_level,
                    main_param::flury_first_build, main_param::flury_first_open_build,
                    main_param::flury_first_hire, main_param::flury_first_company,
                    main_param::flury_first_window_buy_build, main_param::flury_first_worker,
                    main_param::flury_before_open_build, main_param::flury_lab, main_param::flury_city})
    EXPECT_EQ(f, 0);
  EXPECT_EQ(main_param::now_time, 0);
  EXPECT_EQ(main_param::status_study, 0);
  EXPECT_EQ(main_param::timer_get_free_exp, 0);
  EXPECT_EQ(main_param::this_lang, "us");
  EXPECT_EQ(main_param::font_main_name, "Verdana");
  EXPECT_EQ(main_param::Save_store_id, "reu213ins9058obse45yu7");
  EXPECT_EQ(main_param::file_save_air, "tqzsave1.bin");
  EXPECT_EQ(main_param::Analytics_id.size(), 20u);

  // init takes the time from this clock value, replacing the 0 the reset left.
  Main::now_date_time = 1.7e12;
  main_param::init();
  EXPECT_EQ(main_param::now_time, 1.7e12);
}

TEST_F(Params, OnceEventSetsItsFlagThenSendsOnlyTheFirstTime) {
  // The flag goes in by reference: the first call turns it from 0 to 1, and the second finds it
  // set and sends nothing.
  main_param::once_event(main_param::flury_first_build, "flury_first_build");
  main_param::once_event(main_param::flury_first_build, "flury_first_build");
  EXPECT_EQ(main_param::flury_first_build, 1);
  EXPECT_EQ(sent, std::vector<std::string>{"flury_first_build"});

  // A flag already set (a loaded game) never sends.
  main_param::flury_lab = 1;
  main_param::once_event(main_param::flury_lab, "flury_lab");
  EXPECT_EQ(sent.size(), 1u);

  // With analytics off the flag is still set, so the event never goes out later.
  Main::flurru_use = 0;
  main_param::once_event(main_param::flury_before_open_build, "flury_flury_before_open_build");
  EXPECT_EQ(main_param::flury_before_open_build, 1);
  Main::flurru_use = 1;
  // Sending is on again, but the flag is already 1, so the count stays at the one event from the
  // start of the test.
  main_param::once_event(main_param::flury_before_open_build, "flury_flury_before_open_build");
  EXPECT_EQ(sent.size(), 1u);
}
