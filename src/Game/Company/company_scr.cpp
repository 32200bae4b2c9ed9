/*
 * Shows the company's level, experience, stars and prices, and sends each button to a child
 * window, some of them only from a certain level. The order of the add calls in layout decides
 * what the tutorial cover blocks, so it is part of the behaviour. generate_redraw_f takes
 * everything from Lcompany and Lbuilding and stores no state of its own: the tutorial and the "all
 * open" look both follow from the number of open types. The click handlers check their conditions
 * again at the tap and do not rely on what was drawn.
 */
#include "Game/Company/company_scr.h"

#include <cmath>
#include <string>

#include "Game/info_scr.h"
#include "Game/main_scene.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcompany.h"
#include "Translater.h"
#include "Uni_core/Other/polz_classes.h"
#include "q.h"

namespace {
constexpr uint32_t white = 0xFFFFFFFF;
}

// The standard cross is switched off because layout adds its own at a chosen place in the drawing
// order.
company_scr::company_scr()
    : Uni_screen({.wide_shift = true, .dimming = Dimming::menu, .panel = {.w = 632, .h = 422},
                  .cross = false}) {}

void company_scr::layout() {
  // The caption sits 12 below the top edge because a price and a star are laid over the lower part
  // of the button: the office button starts at y 340, its price at y 394. The office and
  // new-building buttons both take their size and top from here, so they stay alike.
  const Text_spec on_button{.size = 14, .valign = 0, .top = 12, .ml = 8, .mr = 8};
  add({
      {.name = "button_office", .x = 104, .y = 340, .w = 180, .h = 94, .picture = "button03",
       .text = Text_spec{.s = T("Улучшить офис"), .size = on_button.size, .valign = 0,
                         .top = on_button.top, .ml = 8, .mr = 8},
       .tap = [this] { upgrade_office_click(); }, .into = &button_office},
      {.name = "title", .x = 180, .y = 34, .w = 439, .h = 56, .picture = "window_title",
       .text = Text_spec{.s = T("Управление вашей компанией"), .size = 18}},
      {.name = "stars_bg", .x = 290, .y = 212, .w = 157, .h = 32, .picture = "stars_bg"},
      {.name = "lvl", .x = 110, .y = 108, .w = 157, .h = 32, .picture = "lvl"},
      {.name = "explain", .x = 104, .y = 148, .w = 592, .h = 54, .picture = "text_place2",
       .text = Text_spec{.s = T("Опыт зависит от заработанных денег\nЗа каждый уровень вы будете "
                                "получать звезды."),
                         .size = 14, .ml = 10, .mr = 10},
       .into = &explain},
      {.name = "stars_label", .x = 104, .y = 210, .w = 180, .h = 36,
       .text = Text_spec{.s = T("В наличии звезд:"), .size = 16, .halign = 2}, .text_only = true},
      {.name = "button_more_exp", .x = 229, .y = 256, .w = 154, .h = 41,
       .picture = "get_more_stars_button",
       .text = Text_spec{.s = T("Получить\nбольше опыта"), .size = 13},
       .tap = [this] { more_exp_click(); }, .into = &button_more_exp},
      {.name = "button_more_stars", .x = 417, .y = 256, .w = 154, .h = 41,
       .picture = "get_more_stars_button",
       .text = Text_spec{.s = T("Получить \nбольше звезд"), .size = 13},
       .tap = [this] { more_stars_click(); }, .into = &button_more_stars},
      {.name = "have_stars", .x = 296, .y = 212, .w = 143, .h = 32,
       .text = Text_spec{.s = "0", .size = 20, .halign = 2}, .text_only = true,
       .into = &have_stars},
      {.name = "have_stars_icon", .x = 452, .y = 209, .w = 38, .h = 38, .picture = "stars"},
      {.name = "you_will_get_stars", .x = 498, .y = 204, .w = 204, .h = 48,
       .text = Text_spec{.s = T("На следующем уровне вы получите еще 10 звезд"), .size = 13},
       .text_only = true, .into = &you_will_get_stars},
      {.name = "level_text", .x = 110, .y = 108, .w = 157, .h = 32,
       .text = Text_spec{.s = T("Уровень: 1"), .size = 18, .color = white}, .text_only = true,
       .into = &level_text},
  });
  // The experience bar is a widget class of its own, so it is placed between two add calls. That
  // keeps it below the tutorial cover, which is added later.
  polz_polz_company =
      place(std::make_unique<polz_company_polz2>(), polz_company_polz2::X, polz_company_polz2::Y);
  // The you_open_all_b plate takes exactly the place of click_new_build, 180 by 94 at 310, 340.
  // The redraw shows one of the two, never both.
  add({
      {.name = "button_special", .x = 516, .y = 340, .w = 180, .h = 94, .picture = "button03",
       .text = Text_spec{.s = T("Открыть окно \nособых прокачек"), .size = 14, .ml = 8, .mr = 8},
       .tap = [this] { special_upgrades(); }, .into = &button_special},
      {.name = "price_upgrade_office", .x = 124, .y = 394, .w = 96, .h = 30,
       .text = Text_spec{.s = "0", .size = 18, .halign = 2}, .text_only = true,
       .into = &price_upgrade_office},
      {.name = "office_stars", .x = 224, .y = 395, .w = 28, .h = 28, .picture = "stars"},
      {.name = "spend_title", .x = 104, .y = 304, .w = 592, .h = 30,
       .text = Text_spec{.s = T("На что вы хотите потратить звезды?"), .size = 16},
       .text_only = true},
      {.name = "you_open_all_b", .x = 310, .y = 340, .w = 180, .h = 94, .picture = "button03",
       .text = Text_spec{.s = T("Вы открыли все здания. \nПоздравляем!"), .size = 13, .ml = 10,
                         .mr = 10},
       .into = &you_open_all_b},
  });
  // Added before darc_top, so during the tutorial the cover lies over the cross and takes its
  // taps.
  cross = &add(Widget{.name = "cross", .x = 676, .y = 25, .w = 45, .h = 44, .picture = "close2",
                      .tap = [this] { f_close_it(); }});
  // Widgets added later lie above earlier ones. The cover comes first here and swallows taps meant
  // for the buttons before it; click_new_build and its price come after it and stay usable. Moving
  // that button ahead of darc_top would put it out of reach during the tutorial.
  add({
      // Moved to left - 50 on every redraw: in the wide layout that is the canvas.
      {.name = "darc_top", .x = -50, .w = 800, .h = 480, .fill = 0, .fill_alpha = 169,
       .border_width = 0, .swallow = true, .into = &darc_top},
      // Between the two experience and stars buttons, above the section title.
      {.name = "arrow", .x = 368, .y = 248, .w = 64, .h = 56, .picture = "arrow_down",
       .into = &arrow},
      {.name = "click_new_build", .x = 310, .y = 340, .w = 180, .h = 94, .picture = "button03",
       .text = Text_spec{.s = T("Открыть новое здание"), .size = on_button.size, .valign = 0,
                         .top = on_button.top, .ml = 8, .mr = 8},
       .tap = [this] { new_build_click(); }, .into = &click_new_build},
      {.name = "price_new_build", .x = 330, .y = 394, .w = 96, .h = 30,
       .text = Text_spec{.s = "0", .size = 18, .halign = 2}, .text_only = true,
       .into = &price_new_build},
      {.name = "new_build_stars", .x = 430, .y = 395, .w = 28, .h = 28, .picture = "stars",
       .into = &new_build_stars},
      // On the explanation strip in place of its own lines, so the stars owned
      // and the stars of the next level stay in sight.
      {.name = "dark_down", .x = 104, .y = 144, .w = 592, .h = 62, .fill_alpha = 0,
       .border_width = 0,
       .text = Text_spec{.s = T("Нажмите кнопку \nи откройте новое здание"), .size = 24,
                         .color = white},
       .text_only = true, .into = &dark_down},
  });
}

// Fills the static pointers that the click handlers use without a null check, so it has to run
// before the first tap.
void company_scr::children() {
  s_more_exp = add_window<more_exp>();
  s_more_stars = add_window<more_stars>();
  s_special_upgrades_scr = add_window<special_upgrades_scr>();
  s_upgrade_office = add_window<upgrade_office>();
  s_new_build = add_window<new_build>();
  // Created last, which puts the notice above the other five windows if one of them is still open.
  s_New_house_open = add_window<New_house_open>();
  // The notice is hidden only by its own buttons.
  hides({s_more_exp, s_more_stars, s_special_upgrades_scr, s_upgrade_office, s_new_build});
}

// Refreshes the texts first, then the visibility of the tutorial and of the new-building button. A
// new-building price of 10 is shown as floor(7.5), that is 7, while the office price is shown
// without a discount.
void company_scr::generate_redraw_f() {
  if (!visible) return;
  darc_top->x(left - 50);
  Uni_screen::cover_screen(*darc_top);

  polz_polz_company->new_values(Lcompany::get_now_exp(), Lcompany::get_need_exp());
  // The translated sample serves as the template: its first "1" is replaced by the level, so level
  // 12 gives "Уровень: 12". Every translation must keep that digit, with no other 1 before it.
  level_text->set_text(
      Translater::replace_first(T("Уровень: 1"), "1", std::to_string(Lcompany::level_company)));
  have_stars->set_text(q::get_string_many(Lcompany::you_have_stars));
  // Works the same way with "10" as the part to replace, so translations must keep that number
  // too.
  you_will_get_stars->set_text(Translater::replace_first(
      T("На следующем уровне вы получите еще 10 звезд"), "10", Lcompany::how_many_get_stars()));

  // Worked out anew on each redraw, so the tutorial ends by itself once the second type is open.
  // Only the text of explain is hidden below; its picture stays as the background of the hint.
  const bool tutorial = Lbuilding::how_much_open() < 2;
  darc_top->visible(tutorial);
  arrow->visible(tutorial);
  dark_down->visible(tutorial);
  explain->text->visible = !tutorial;  // the hint takes the strip

  // The button shows the price after the advert discount.
  price_new_build->set_text(q::get_string_many(std::floor(Lcompany::price_for_new_build() * 0.75)));
  price_upgrade_office->set_text(q::get_string_many(Lcompany::price_for_upgrade_office()));

  // The comparison also covers a count above max_builds. The price and its star follow the button,
  // since they are separate widgets and would otherwise stay on top of the congratulation.
  const bool all_open = Lbuilding::how_much_open() >= Lbuilding::max_builds;
  you_open_all_b->visible(all_open);
  click_new_build->visible(!all_open);
  price_new_build->visible(!all_open);
  new_build_stars->visible(!all_open);
}

// The flag is set directly instead of calling show, so the windows already open stay as they are.
// It must be set before redraw_f, because the notice's generate_redraw_f returns at once while
// hidden and would keep the picture of an earlier house.
void company_scr::New_house_open_show() {
  s_New_house_open->visible = true;
  s_New_house_open->redraw_f();
  s_New_house_open->redraw_line();
}

void company_scr::more_exp_click() { s_more_exp->show(this); }
void company_scr::more_stars_click() { s_more_stars->show(this); }

void company_scr::new_build_click() {
  // Hidden with all types open; a tap that still lands here opens nothing to buy.
  if (Lbuilding::how_much_open() >= Lbuilding::max_builds) return;
  s_new_build->show(this);
}

// Level 20 is the first to get in; 19 and below get the info box. The message names the level in
// words, so a new limit needs a new text as well.
void company_scr::upgrade_office_click() {
  if (Lcompany::level_company > 19) {
    s_upgrade_office->show(this);
  } else {
    main_scene::s_info_scr->generate_info_scr(T("Низкий уровень"),
                                              T("Нужен двадцатый уровень, чтобы получить доступ"));
  }
}

// Same pattern with level 5 as the first allowed. The button looks the same below that level, so
// the tap is where the player learns about the limit.
void company_scr::special_upgrades() {
  if (Lcompany::level_company > 4) {
    s_special_upgrades_scr->show(this);
  } else {
    main_scene::s_info_scr->generate_info_scr(T("Низкий уровень"),
                                              T("Нужен пятый уровень, чтобы получить доступ"));
  }
}
