/*
 * Builds the details window for the equipment kind held in the static select_tech, and sells that
 * kind's next level. A refresh reads level and electricity from Lworkers, fills the widgets and
 * stores both prices; the two click handlers then test and charge those stored prices, so a
 * refresh for the same kind has to come before a tap. Each purchase checks electricity, then the
 * balance, and only then raises the level and takes the payment. Level and balances are shared
 * program state, so a purchase ends with a full redraw.
 */
#include "Game/Workers/tech_info.h"

#include <string>

#include "Game/info_scr.h"
#include "Game/info_scr_not_real_money.h"
#include "Game/main_scene.h"
#include "Game/nfo_scr_need_more_electro.h"
#include "Logic/Analytics.h"
#include "Logic/Lworkers.h"
#include "Logic/conv.h"
#include "Translater.h"
#include "main_param.h"
#include "q.h"

tech_info::tech_info()
    : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 632, .h = 422}, .cross = true}) {}

// Keeps the index inside the eight kinds: 7 stays 7, while -1 or 8 falls back to kind 0. The array
// accesses here go through it, so a stray select_tech can't read or write out of bounds.
int32_t tech_info::kind() const { return select_tech >= 0 && select_tech < 8 ? select_tech : 0; }

// The texts given here are starting values. Widgets with an into pointer are the ones the refresh
// and its prices are written to, so layout must have run before generate_redraw_f uses them.
void tech_info::layout() {
  add({
      {.name = "title", .x = 180, .y = 34, .w = 439, .h = 60, .picture = "window_title",
       .text = Text_spec{.s = T("Подробности"), .size = 20}, .swallow = true},
      // The kind: picture, name, what it uses.
      {.name = "picture", .x = 177, .y = 100, .w = 124, .h = 124, .picture = "tech_item_1",
       .into = &picture},
      {.name = "locked", .x = 176, .y = 99, .w = 126, .h = 126, .picture = "office_stuff_unactive",
       .into = &locked},
      {.name = "name_text", .x = 104, .y = 230, .w = 270, .h = 44, .picture = "you_have_stars_bg",
       .text = Text_spec{.s = Translater::slot(30), .size = 16}, .into = &name_text},
      {.name = "per_level", .x = 104, .y = 280, .w = 236, .h = 36,
       .text = Text_spec{.s = T("Потребление"), .size = 13, .halign = 2}, .text_only = true,
       .into = &per_level},
      {.name = "energy_1", .x = 344, .y = 285, .w = 20, .h = 26, .picture = "energy"},
      {.name = "in_use_label", .x = 104, .y = 316, .w = 150, .h = 26,
       .text = Text_spec{.s = T("Суммарно"), .size = 13, .halign = 2}, .text_only = true},
      {.name = "in_use", .x = 260, .y = 316, .w = 80, .h = 26,
       .text = Text_spec{.s = "0", .size = 15, .halign = 2}, .text_only = true, .into = &in_use},
      {.name = "energy_2", .x = 344, .y = 316, .w = 20, .h = 26, .picture = "energy"},
      {.name = "electro_bg", .x = 104, .y = 352, .w = 270, .h = 84, .picture = "new_bg",
       .text = Text_spec{.s = T("Доступно электроэнергии:"), .size = 13, .valign = 0, .top = 10}},
      {.name = "free_electro", .x = 114, .y = 384, .w = 200, .h = 36,
       .text = Text_spec{.s = "25/25", .size = 20, .halign = 2}, .text_only = true,
       .into = &free_electro},
      {.name = "energy_3", .x = 320, .y = 384, .w = 28, .h = 36, .picture = "energy"},

      // What it gives, and its next level.
      {.name = "factors", .x = 396, .y = 104, .w = 300, .h = 32, .picture = "factors",
       .text = Text_spec{.s = T("Бонус навыков от предмета"), .size = 14}},
      {.name = "about", .x = 396, .y = 142, .w = 300, .h = 100, .picture = "you_have_stars_bg",
       .text = Text_spec{.s = " ", .size = 12, .ml = 10, .mr = 10}, .into = &about},
      {.name = "money_btn", .x = 468, .y = 262, .w = 155, .h = 44, .picture = "button02",
       .text = Text_spec{.s = "0", .size = 16, .mr = 30}, .tap = [this] { click_up_money(); },
       .cancels_after_drag = true, .into = &money_btn},
      {.name = "small_coin", .x = 590, .y = 273, .w = 22, .h = 22, .picture = "small_coin"},
      {.name = "or", .x = 468, .y = 312, .w = 155, .h = 30,
       .text = Text_spec{.s = T("ИЛИ"), .size = 16}, .text_only = true},
      {.name = "real_btn", .x = 468, .y = 348, .w = 155, .h = 44, .picture = "button02",
       .text = Text_spec{.s = "20", .size = 16, .mr = 36}, .tap = [this] { click_up_real(); },
       .cancels_after_drag = true, .into = &real_btn},
      {.name = "money", .x = 580, .y = 358, .w = 35, .h = 23, .picture = "money"},
  });
}

void tech_info::generate_redraw_f() {
  // A hidden window keeps its old texts and prices until a refresh finds it visible.
  if (!visible) return;
  const int32_t i = kind();
  const int32_t level = Lworkers::office_tech_level_array[i];
  const int32_t per = Lworkers::office_tech_array[i].electro;
  // Pictures count from 1 and kinds from 0, so kind 0 uses tech_item_1.
  picture->grid_item->new_preload_texture("tech_item_" + std::to_string(i + 1));
  locked->visible(level == 0);
  name_text->set_text(Translater::slot(30 + i));
  per_level->set_text(T("Потребление") + " " + std::to_string(per) + " " + T("на каждый уровень"));
  // The sum is the use of one level times the level: 3 per level at level 4 shows 12, and level 0
  // shows 0.
  in_use->set_text(conv::num_text(double(per) * level));
  free_electro->set_text(q::get_string_many(Lworkers::count_use_electro()) + "/" +
                         std::to_string(Lworkers::total_electro_in_office));
  price = Lworkers::price_for_up_tech(i);
  // Grows by 20 coins a level: 20 at level 0, 40 at level 1, 80 at level 3.
  price_real_int = level * 20 + 20;
  about->set_text(Lworkers::text_about_tech_item(i));
  money_btn->set_text(q::get_string_many(price));
  real_btn->set_text(std::to_string(price_real_int));
}

// Compares what one more level uses with the amount shown as available. The test is strict, so a
// level that needs 5 is allowed with exactly 5 left and refused with 4. It shows the message
// itself, and callers just return on true.
bool tech_info::refused_for_electricity() {
  if (!(Lworkers::office_tech_array[kind()].electro > Lworkers::count_use_electro())) return false;
  main_scene::s_nfo_scr_need_more_electro->generate_info_scr(
      T("Недостаточно электричества"), T("Вам нужно \nбольше электричества для этого"));
  return true;
}

void tech_info::click_up_money() {
  if (refused_for_electricity()) return;
  // A balance equal to the price is enough; a refusal leaves level and money untouched.
  if (!(main_param::total_money >= price)) {
    main_scene::s_info_scr->generate_info_scr(T("Нехватает средств"),
                                              T("У вас недостаточно денег, чтобы сделать это"));
    return;
  }
  Lworkers::office_tech_level_array[kind()] += 1;
  main_param::total_money -= price;
  // Level and balance are already changed here, so the redraw picks up the new numbers.
  f_close_it();
  full_redraw();
}

void tech_info::click_up_real() {
  if (refused_for_electricity()) return;
  if (!(main_param::real_money_coin >= price_real_int)) {
    // The sentence is a template whose 100 gives way to the price, so at level 2 it asks for 60. A
    // translation has to keep those digits.
    main_scene::s_info_scr_not_real_money->generate_info_scr(
        T("У вас нехватает денег"),
        Translater::replace_first(T("Вам нужно 100"), "100", std::to_string(price_real_int)));
    return;
  }
  // Logged after both tests, so refused taps are not counted as spending.
  analytics::log("spend_tech_up");
  Lworkers::office_tech_level_array[kind()] += 1;
  main_param::real_money_coin -= price_real_int;
  f_close_it();
  full_redraw();
}
