/*
 * Offers two ways to enlarge the offline gains and pays out the chosen one. Both paths run
 * work_out and then pay_out, which credits the three bonuses and hands them to the result window.
 * Lidle::show_idle_scr ties the paths together: 1 means the offline result is still open, and
 * paying sets it to 0, so one result can't be paid twice.
 */
#include "Game/idle_bonus_ads.h"

#include <cmath>

#include "Game/main_scene.h"
#include "Game/more_idle_bonus.h"
#include "Logic/Analytics.h"
#include "Logic/Lcity.h"
#include "Logic/Lcompany.h"
#include "Logic/Lidle.h"
#include "Game/info_scr_not_real_money.h"
#include "Logic/conv.h"
#include "Main.h"
#include "Translater.h"
#include "main_param.h"

namespace {
constexpr uint32_t white = 0xFFFFFFFF;
}

idle_bonus_ads::idle_bonus_ads()
    : Uni_screen({.dimming = Dimming::swallows, .panel = {.w = 400, .h = 300}}) {}

void idle_bonus_ads::layout() {
  const Text_spec choose{.s = T("Выбрать"), .size = 14};
  add({
      {.name = "title", .x = 200, .y = 80, .w = 400, .h = 60, .picture = "window_title",
       .text = Text_spec{.s = T("Выберите вариант"), .size = 20}},

      {.name = "ads_card", .x = 215, .y = 152, .w = 173, .h = 92, .picture = "energy_and_workers_bg"},
      {.name = "ads_badge", .x = 223, .y = 158, .w = 138, .h = 60, .picture = "plus_xp3",
       .text = Text_spec{.s = T("+15% ко всему"), .size = 13, .ml = 12, .mr = 12}},
      {.name = "video", .x = 340, .y = 206, .w = 39, .h = 31, .picture = "video"},

      {.name = "real_card", .x = 412, .y = 152, .w = 173, .h = 92, .picture = "energy_and_workers_bg"},
      {.name = "real_badge", .x = 420, .y = 158, .w = 138, .h = 60, .picture = "plus_xp4",
       .text = Text_spec{.s = T("+35% ко всему"), .size = 13, .ml = 12, .mr = 12}},
      {.name = "price", .x = 490, .y = 212, .w = 40, .h = 28,
       .text = Text_spec{.s = T("25"), .size = 20, .halign = 2}, .text_only = true},
      {.name = "money", .x = 535, .y = 215, .w = 35, .h = 23, .picture = "money"},

      {.name = "ads_button", .x = 224, .y = 256, .w = 155, .h = 40, .picture = "button02",
       .text = choose, .tap = [this] { ads_bonus(); }},
      {.name = "real_button", .x = 421, .y = 256, .w = 155, .h = 40, .picture = "button02",
       .text = choose, .tap = [this] { pay_real(); }, .cancels_after_drag = true},
      {.name = "close", .x = 323, .y = 326, .w = 154, .h = 41, .picture = "button02_red",
       .text = Text_spec{.s = T("Закрыть"), .size = 14, .color = white},
       .tap = [this] { f_close_it(); }},
  });
}

// The + 1 sits inside the rounding, so people gain at least 1 for a gain of zero or more. With 10
// of each and a share of 0.15, people get floor(2.5) = 2, while money and stars get floor(1.5) =
// 1.
void idle_bonus_ads::work_out(double share) {
  bonus1 = std::floor(Lidle::new_calculate_people * share + 1);
  bonus2 = std::floor(Lidle::new_calculate_money * share);
  bonus3 = std::floor(Lidle::new_calculate_stars * share);
}

// Relies on work_out having filled the bonuses just before.
void idle_bonus_ads::pay_out() {
  Lcity::count_of_people += bonus1;
  main_param::total_money += bonus2;
  Lcompany::add_stars(conv::to_int_sat(bonus3));
  Lidle::show_idle_scr = 0;

  // The result window gets its own copies of the amounts before it is shown.
  more_idle_bonus& result = *main_scene::s_more_idle_bonus;
  result.count1 = bonus1;
  result.count2 = bonus2;
  result.count3 = bonus3;
  main_scene::hide_main_windows();
  result.show();
}

void idle_bonus_ads::ads_bonus() {
  // Nothing is paid here; the reward comes through the callback, which holds this, so the window
  // must outlive the advert.
  Main::show_adver([this](const std::string& kind, int amount) { get_reward(kind, amount); });
}

void idle_bonus_ads::get_reward(const std::string&, int32_t) {
  // The video ends later; by then the result may be gone (paid another way).
  if (Lidle::show_idle_scr != 1) return;
  analytics::log("ads_idle_bonus");
  work_out(0.15);
  pay_out();
  f_close_it();
}

void idle_bonus_ads::pay_real() {
  // Only fills the bonus fields; nothing is credited unless pay_out runs.
  work_out(0.35);
  // The result was already paid, so the window closes without taking coins.
  if (Lidle::show_idle_scr != 1) {
    f_close_it();
    return;
  }
  // The price is tested now, when it is paid, never from an earlier look.
  if (main_param::real_money_coin >= price_real) {
    main_param::real_money_coin -= price_real;
    analytics::log("spend_idle_bonus");
    pay_out();
    f_close_it();
    return;
  }
  // Reached with fewer than 25 coins. The window isn't closed here, which leaves the advert offer
  // open to the player.
  main_scene::s_info_scr_not_real_money->generate_info_scr(
      T("У вас нехватает денег"), Translater::replace_first(T("Вам нужно 100"), "100", price_real));
}
