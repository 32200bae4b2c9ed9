/*
 * Sells two office limits for stars: seats and electricity. One helper builds both columns, which
 * differ in texts, icon, bound fields and buy handler. A redraw has Lworkers work out the two
 * prices, then shows them below the use of each limit. The handlers test and charge those same
 * Lworkers prices, raise the limit and redraw. Limits, prices and stars all live in Lworkers and
 * Lcompany, so the window only displays and changes them.
 */
#include "Game/Company/upgrade_office.h"

#include <string>

#include "Game/info_scr.h"
#include "Game/main_scene.h"
#include "Logic/Lcompany.h"
#include "Logic/Lworkers.h"
#include "Logic/conv.h"
#include "Translater.h"
#include "q.h"

upgrade_office::upgrade_office()
    : Uni_screen({.dimming = Dimming::closes, .panel = {.w = 632, .h = 422}, .cross = true}) {}

void upgrade_office::layout() {
  // Two columns on the office background: seats on the left, electricity on the right.
  add({
      {.name = "title", .x = 180, .y = 34, .w = 439, .h = 52, .picture = "window_title",
       .text = Text_spec{.s = T("Развитие офиса"), .size = 18}},
      {.name = "text", .x = 104, .y = 88, .w = 592, .h = 58, .picture = "text_place2",
       .text = Text_spec{.s = T("В офисе есть сотрудники и офисная техника.\nСотрудники повышают "
                                "эффективность вашей компании.\nОфисная техника повышает "
                                "эффективность ваших сотрудников"),
                         .size = 12, .ml = 8, .mr = 8}},
      {.name = "for_office_bg", .x = 99, .y = 150, .w = 602, .h = 286, .picture = "for_office_bg"},
  });
  // The background is 602 wide from x 99, so each column gets 301 and the second starts at 99 +
  // 301 = 400. The last three arguments are passed by reference, for column to bind to its
  // widgets.
  column(99, T("Сотрудникам нужны рабочие места"), T("Свободно мест \nв офисе"), "worker",
         T("Расширить \nофис"), [this] { more_people_click(); }, count_peoples,
         button_more_people, price_office_space);
  column(400, T("Технике нужно электричество"), T("Доступно электроэнергии"), "energy",
         T("Расширить \nэнергосеть"), [this] { more_electro_click(); }, electry,
         button_more_electro, price_office_electro);
  // The number ends by its star, as in the other windows.
  add({
      {.name = "stars_label", .x = 190, .y = 384, .w = 240, .h = 40, .fill = 0xFFFFFF,
       .fill_alpha = 70, .border_width = 0,
       .text = Text_spec{.s = T("В наличии звезд:"), .size = 18, .halign = 2, .mr = 8}},
      {.name = "have_stars", .x = 436, .y = 384, .w = 100, .h = 40,
       .text = Text_spec{.s = "0", .size = 22, .halign = 2}, .text_only = true,
       .into = &have_stars},
      {.name = "stars", .x = 540, .y = 385, .w = 38, .h = 38, .picture = "stars"},
  });
}

// Places one column relative to x0. The last three parameters are references to the window's own
// fields, so .into receives addresses that stay valid after the call; with plain pointer
// parameters it would get the addresses of dead locals. icon serves twice, as a picture name and
// as the switch between two sets of widget names.
void upgrade_office::column(int32_t x0, const std::string& heading, const std::string& plate,
                            const std::string& icon, const std::string& caption,
                            std::function<void()> buy, Uni_griditem*& count,
                            Uni_griditem*& button, Uni_griditem*& price) {
  // Any icon other than worker gets the electricity names, so a third column would need a new case
  // here and in the three names chosen below.
  const std::string key = icon == "worker" ? "people" : "electro";
  // The heading runs from x0 + 10 to x0 + 291, which leaves 10 on each side of a 301 wide column.
  // The price lies inside the button (336 to 364 within 298 to 368) and ends at x0 + 157, 4 short
  // of its star.
  add({
      {.name = key + "_heading", .x = x0 + 10, .y = 156, .w = 281, .h = 36,
       .picture = "text_place2", .text = Text_spec{.s = heading, .size = 14, .ml = 6, .mr = 6}},
      {.name = key + "_plate", .x = x0 + 64, .y = 198, .w = 173, .h = 92,
       .picture = "energy_and_workers_bg",
       .text = Text_spec{.s = plate, .size = 14, .valign = 0, .top = 6, .ml = 6, .mr = 6}},
      {.name = icon == "worker" ? "count_peoples" : "electry", .x = x0 + 69, .y = 246, .w = 100,
       .h = 38, .text = Text_spec{.s = "0/0", .size = 20, .halign = 2}, .text_only = true,
       .into = &count},
      {.name = key + "_icon", .x = x0 + 175, .y = 246, .w = 30, .h = 38, .picture = icon},
      {.name = icon == "worker" ? "button_more_people" : "button_more_electro", .x = x0 + 73,
       .y = 298, .w = 155, .h = 70, .picture = "button01",
       .text = Text_spec{.s = caption, .size = 13, .valign = 0, .top = 4},
       .tap = std::move(buy), .cancels_after_drag = true, .into = &button},
      // Texts take no taps: the price and its star leave the button's taps to it.
      {.name = icon == "worker" ? "price_office_space" : "price_office_electro", .x = x0 + 77,
       .y = 336, .w = 80, .h = 28, .text = Text_spec{.s = "0", .size = 16, .halign = 2},
       .text_only = true, .into = &price},
      {.name = key + "_stars", .x = x0 + 161, .y = 337, .w = 26, .h = 26, .picture = "stars"},
  });
}

void upgrade_office::generate_redraw_f() {
  if (!visible) return;
  // Reads as used/total: 3 people and 10 seats give 3/10.
  count_peoples->set_text(std::to_string(conv::to_int(Lworkers::count_peoples_in_office())) + "/" +
                          std::to_string(Lworkers::total_space_in_office));
  electry->set_text(q::get_string_many(Lworkers::count_use_electro()) + "/" +
                    std::to_string(Lworkers::total_electro_in_office));
  have_stars->set_text(q::get_string_many(Lcompany::you_have_stars));
  // Goes before the two price texts, so that they show its results. The buy handlers later charge
  // from these same two fields.
  Lworkers::calculate_price_office_up();
  price_office_space->set_text(q::get_string_many(Lworkers::spread_office_price));
  price_office_electro->set_text(q::get_string_many(Lworkers::more_electro_price));
}

namespace {
void not_enough_stars() {
  main_scene::s_info_scr->generate_info_scr(
      T("Недостаточно звезд"), T("У вас нехватает звезд. Подкачайтесь и попробуйте снова"));
}
}  // namespace

// Each tap charges the price the last redraw showed, and redraws only this window.
void upgrade_office::more_people_click() {
  // Stars equal to the price are enough and bring the total to 0.
  if (Lcompany::you_have_stars >= Lworkers::spread_office_price) {
    Lworkers::total_space_in_office += 1;
    // Has to come before redraw_f, which makes Lworkers calculate the price again.
    Lcompany::you_have_stars -= Lworkers::spread_office_price;
  } else {
    not_enough_stars();
  }
  // Runs after a refusal as well as after a purchase.
  redraw_f();
}

void upgrade_office::more_electro_click() {
  if (Lcompany::you_have_stars >= Lworkers::more_electro_price) {
    // Electricity grows in steps of 25, so a limit of 100 becomes 125, while a seat purchase adds
    // 1.
    Lworkers::total_electro_in_office += 25;
    Lcompany::you_have_stars -= Lworkers::more_electro_price;
  } else {
    not_enough_stars();
  }
  // Comes last, so that the new limit, star total and price appear together.
  redraw_f();
}
