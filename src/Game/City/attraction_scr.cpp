/*
 * Shows the factors of the city's attractiveness and sells a carnival that doubles the population.
 * A redraw refreshes the cooldown, has Lcity recalculate, and then copies the results into the
 * bars. carnaval_click checks the population limit and then the price; only when both pass does it
 * start the timer, open the result window and change the balance and the population. The result
 * window shows countp, which it is handed before the doubling.
 */
#include "Game/City/attraction_scr.h"

#include <memory>

#include "Game/info_scr.h"
#include "Game/info_scr_not_real_money.h"
#include "Game/main_scene.h"
#include "Logic/Analytics.h"
#include "Logic/Lcity.h"
#include "Main.h"
#include "Translater.h"
#include "Uni_core/cooldown_timer.h"
#include "Uni_core/Other/polz_classes.h"
#include "main_param.h"
#include "q.h"

namespace {
constexpr uint32_t white = 0xFFFFFFFF;
}

attraction_scr::attraction_scr()
    : Uni_screen({.dimming = Dimming::swallows, .panel = {.w = 632, .h = 422}, .cross = true}) {}

void attraction_scr::layout() {
  const auto label = [](const std::string& s) {
    return Text_spec{.s = s, .size = 12, .halign = 2};
  };
  // timer_cover has the same frame as carnaval_btn, 498, 380 and 200 by 60, and is added after the
  // button and its price. It has to cover them during the cooldown, because carnaval_click itself
  // tests only the population and the balance.
  add({
      {.name = "title", .x = 180, .y = 34, .w = 439, .h = 60, .picture = "window_title",
       .text = Text_spec{.s = T("Привлекательность города"), .size = 18}},
      {.name = "intro", .x = 110, .y = 96, .w = 580, .h = 48, .picture = "text_place2",
       .text = Text_spec{.s = T("От привлекательности зависит скорость роста города. Чем "
                                "привлекательней город, тем больше людей хотят в нем жить!"),
                         .size = 12, .ml = 12, .mr = 12}},
      {.name = "factors", .x = 200, .y = 146, .w = 400, .h = 30, .picture = "factors",
       .text = Text_spec{.s = T("Факторы влияющие на привлекательность:"), .size = 14}},
      {.name = "houses_bg", .x = 110, .y = 178, .w = 590, .h = 170, .picture = "houses_bg"},

      {.name = "icon1", .x = 122, .y = 184, .w = 23, .h = 23, .picture = "house_icon1"},
      {.name = "label1", .x = 150, .y = 184, .w = 284, .h = 23,
       .text = label(T("Количество жилья на человека:")), .text_only = true},
      {.name = "icon2", .x = 122, .y = 209, .w = 23, .h = 23, .picture = "house_icon2"},
      {.name = "label2", .x = 150, .y = 209, .w = 284, .h = 23,
       .text = label(T("Качество жилья:")), .text_only = true},
      {.name = "icon3", .x = 122, .y = 234, .w = 23, .h = 23, .picture = "house_icon3"},
      {.name = "label3", .x = 150, .y = 234, .w = 284, .h = 23,
       .text = label(T("Доступность магазинов:")), .text_only = true},
      {.name = "icon4", .x = 122, .y = 259, .w = 23, .h = 23, .picture = "house_icon4"},
      {.name = "label4", .x = 150, .y = 259, .w = 284, .h = 23,
       .text = label(T("Социальные здания:")), .text_only = true},
      {.name = "icon5", .x = 122, .y = 284, .w = 23, .h = 23, .picture = "house_icon5"},
      {.name = "label5", .x = 150, .y = 284, .w = 284, .h = 23,
       .text = label(T("Доступность работы:")), .text_only = true},
      {.name = "label6", .x = 150, .y = 319, .w = 282, .h = 23,
       .text = Text_spec{.s = T("Итого:"), .size = 14, .halign = 2}, .text_only = true},

      {.name = "note", .x = 110, .y = 350, .w = 590, .h = 24,
       .text = Text_spec{.s = T("Эти факторы зависят от количества и типа построенных зданий."),
                         .size = 12},
       .text_only = true},
      {.name = "carnaval_about", .x = 112, .y = 378, .w = 376, .h = 66,
       .text = Text_spec{.s = T("При желании вы можете объявить карнавал. Карналал удвоит ваше "
                                "неселение. Но карнавал нельзя проводить чаще чем раз в 2 часа."),
                         .size = 12, .halign = 0},
       .text_only = true},
      {.name = "carnaval_btn", .x = 498, .y = 380, .w = 200, .h = 60, .picture = "fiesta_button",
       .text = Text_spec{.s = T("Объявить карнавал"), .size = 14, .color = white, .valign = 0,
                         .top = 7},
       .tap = [this] { carnaval_click(); }, .cancels_after_drag = true, .into = &carnaval_btn},
      {.name = "carnaval_price", .x = 540, .y = 408, .w = 56, .h = 26,
       .text = Text_spec{.s = T("90"), .size = 16, .color = white, .halign = 2},
       .text_only = true},
      {.name = "carnaval_money", .x = 600, .y = 410, .w = 35, .h = 23, .picture = "money"},
      {.name = "timer_cover", .x = 498, .y = 380, .w = 200, .h = 60, .picture = "fiesta_button",
       .text = Text_spec{.s = T("Ok"), .size = 18, .color = white},
       .tap = [this] { click_timer(); }, .into = &timer_cover},
  });
  // Each bar is a type of its own with its own X and Y, so they are placed one by one and not in a
  // loop. The index matters: generate_redraw_f gives bars[i] the entry values[i].
  bars[0] = place(std::make_unique<attraction_polz_1_polz>(), attraction_polz_1_polz::X,
                  attraction_polz_1_polz::Y);
  bars[1] = place(std::make_unique<attraction_polz_2_polz>(), attraction_polz_2_polz::X,
                  attraction_polz_2_polz::Y);
  bars[2] = place(std::make_unique<attraction_polz_3_polz>(), attraction_polz_3_polz::X,
                  attraction_polz_3_polz::Y);
  bars[3] = place(std::make_unique<attraction_polz_4_polz>(), attraction_polz_4_polz::X,
                  attraction_polz_4_polz::Y);
  bars[4] = place(std::make_unique<attraction_polz_5_polz>(), attraction_polz_5_polz::X,
                  attraction_polz_5_polz::Y);
  bars[5] = place(std::make_unique<attraction_polz_6_polz>(), attraction_polz_6_polz::X,
                  attraction_polz_6_polz::Y);
}

void attraction_scr::children() {
  // The pointer must be set before a carnival can be declared, since carnaval_click writes countp
  // through it without a test.
  s_carnaval_scr = add_window<carnaval_scr>();
  hides({});
}

void attraction_scr::generate_redraw_f() {
  if (!visible) return;
  // The period of 7200000 ms is 2 * 60 * 60 * 1000, two hours. The returned status is kept because
  // the last line of this method uses it to show or hide the cover.
  timer_timer_carnaval_status =
      cooldown_timer::refresh(timer_timer_carnaval, carnaval_period, *timer_cover, T("Ok"));
  // Runs before the parameters are read below, so the bars show the outcome of this calculation
  // and not of an earlier one.
  Lcity::calculate_attraction();
  const double values[] = {Lcity::param_1, Lcity::param_2, Lcity::param_3,
                           Lcity::param_4, Lcity::param_5, Lcity::attraction_percent};
  // The loop is bounded by bars, not by values, so values needs at least as many entries as there
  // are bars; a new bar needs its value in the same position.
  for (std::size_t i = 0; i < bars.size(); ++i) bars[i]->new_values(values[i], 1, 1);
  timer_cover->visible(timer_timer_carnaval_status == 0);
}

// No countdown is kept here: only the starting moment is stored, and each visible redraw hands it
// to cooldown_timer with the period.
void attraction_scr::start_timer_timer_carnaval() { timer_timer_carnaval = Main::now_date_time; }

void attraction_scr::s_carnaval_scr_show() { s_carnaval_scr->show(); }

void attraction_scr::carnaval_click() {
  // The population is tested before the price, so a city that is too large gets this message even
  // when coins are short as well. A count of exactly 5e+99 still passes and doubles to 1e+100.
  if (Lcity::count_of_people > people_limit) {
    main_scene::s_info_scr->generate_info_scr(
        T("Недоступно"), T("Население вашего города уже слишком большое. Больше не влезет"));
    return;
  }
  // The negated >= also refuses a NaN, for which a plain < would be false. A balance of 90 passes
  // and ends at 0; 89 is refused.
  if (!(main_param::real_money_coin >= carnaval_price)) {
    // The sentence is translated with 100 in it and the number is swapped afterwards, so one
    // translation serves several prices. The "90" here and the one in layout are separate from
    // carnaval_price and must change with it.
    main_scene::s_info_scr_not_real_money->generate_info_scr(
        T("У вас нехватает денег"), Translater::replace_first(T("Вам нужно 100"), "100", "90"));
    return;
  }
  analytics::log("spend_carnaval");
  start_timer_timer_carnaval();
  // Taken before the doubling, because the gain equals the old count: 1000 people become 2000, and
  // the window reports 1000.
  s_carnaval_scr->countp = Lcity::count_of_people;
  s_carnaval_scr_show();
  // Charge and doubling stand together after both refusals, so a refused tap changes neither.
  main_param::real_money_coin -= carnaval_price;
  Lcity::count_of_people *= 2;
}

// --- the carnival result ---

carnaval_scr::carnaval_scr()
    : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 400, .h = 300}, .cross = true}) {}

void carnaval_scr::layout() {
  // The plate ends at 458 and its right margin is 50, so the number stops at 408, just before the
  // people picture at 412.
  add({
      {.name = "title", .x = 220, .y = 98, .w = 360, .h = 54, .picture = "window_title",
       .text = Text_spec{.s = T("Карнавал"), .size = 20}},
      {.name = "about", .x = 220, .y = 160, .w = 360, .h = 56,
       .text = Text_spec{.s = T("Вы объявили карнавал. Население города выросло на"), .size = 15},
       .text_only = true},
      {.name = "count_text", .x = 300, .y = 222, .w = 158, .h = 59,
       .picture = "money_for_one_house_bg",
       .text = Text_spec{.s = T("100"), .size = 20, .halign = 2, .mr = 50}, .into = &count_text},
      {.name = "people", .x = 412, .y = 229, .w = 38, .h = 45, .picture = "people"},
      {.name = "close", .x = 322, .y = 330, .w = 155, .h = 41, .picture = "but_3",
       .text = Text_spec{.s = T("Закрыть"), .size = 14, .color = white},
       .tap = [this] { f_close_it(); }},
  });
}

void carnaval_scr::generate_redraw_f() {
  if (!visible) return;
  // countp is read instead of the live population, so the text is the same whether this redraw
  // runs before or after the doubling in carnaval_click.
  count_text->set_text(q::get_string_many(countp));
}
