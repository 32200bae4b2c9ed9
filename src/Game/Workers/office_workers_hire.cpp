/*
 * Offers three candidates for hire: slot 0 at no cost, slot 1 after an ad and slot 2 for premium
 * coins. The offers live in two Lworkers arrays indexed by slot, one for the role and one for the
 * skill, and the cards read them on each redraw. A refresh replaces the offers and is either free
 * once the cooldown is over or paid with coins. The cards do not hold a pointer to the window;
 * after a hire they hide it through the static pointer in office_workers_control. Both the window
 * and a card fill the arrays when they find a zero there.
 */
#include "Game/Workers/office_workers_hire.h"

#include <string>

#include "Game/Workers/office_workers_control.h"
#include "Game/info_scr_not_real_money.h"
#include "Game/main_scene.h"
#include "Logic/Analytics.h"
#include "Logic/Lworkers.h"
#include "Main.h"
#include "Translater.h"
#include "Uni_core/cooldown_timer.h"
#include "Uni_core/Other/zone_table.h"
#include "Uni_core/Uni_zone.h"
#include "main_param.h"
#include "q.h"

namespace {

// The 100 in the translated text is a slot for the price, so a price of 20 makes it read "Вам
// нужно 20".
void not_enough_coins(int32_t price) {
  main_scene::s_info_scr_not_real_money->generate_info_scr(
      T("У вас нехватает денег"),
      Translater::replace_first(T("Вам нужно 100"), "100", std::to_string(price)));
}

void hide_hiring() {
  // The pointer is null until office_workers_control has created its child windows. Only the
  // visible flag is changed here; no redraw is asked for.
  if (office_workers_control::s_office_workers_hire)
    office_workers_control::s_office_workers_hire->visible = false;
}

}  // namespace

office_workers_hire::office_workers_hire()
    : Uni_screen({.dimming = Dimming::closes,
                  .panel = {.w = 500, .h = 355},
                  .cross = true,
                  .cross_x = 606,
                  .cross_y = 76}),
      spend_real_20(std::make_unique<Uni_float_labels>(float_pools::spend_real_20)) {}

// Defined here rather than in the class, because destroying the smart pointer in spend_real_20
// needs the full type it holds.
office_workers_hire::~office_workers_hire() = default;

void office_workers_hire::layout() {
  add({
      {.name = "title", .x = 180, .y = 14, .w = 439, .h = 60, .picture = "window_title",
       .text = Text_spec{.s = T("Найм нового сотрудника"), .size = 18}},
      {.name = "subtitle", .x = 165, .y = 124, .w = 470, .h = 38, .picture = "text_place2",
       .text = Text_spec{.s = T("Выберите кого вы хотели бы нанять"), .size = 14}},
  });
  const auto& z = zones::office_workers_hire_zone;
  // The count is fixed at 3, matching the slots 0 to 2 that the cards accept.
  zone = place(std::make_unique<Uni_zone>(z.setup, Uni_zone::rows_of<office_hire_new_item>(),
                                          [] { return 3.0; }),
               z.x, z.y);
  // The paid button and the free one share the same rectangle at 322, 385. The free one is added
  // later and lies over the paid one and its coin; the redraw hides it while the cooldown runs,
  // which leaves the paid refresh in reach.
  add({
      {.name = "help", .x = 559, .y = 76, .w = 45, .h = 45, .picture = "ask_button",
       .tap = [this] { f_object_nomer200x35_click(); }},
      {.name = "timer_text", .x = 300, .y = 369, .w = 200, .h = 16,
       .text = Text_spec{.s = T("  "), .size = 12}, .text_only = true, .into = &timer_text},
      {.name = "pay_money_for_refresh", .x = 322, .y = 385, .w = 155, .h = 30, .picture = "but_3",
       .text = Text_spec{.s = T("20"), .size = 16, .mr = 50},
       .tap = [this] { pay_money_for_refresh_click(); }, .cancels_after_drag = true,
       .into = &pay_money_for_refresh},
      {.name = "coin", .x = 420, .y = 388, .w = 35, .h = 23, .picture = "money"},
      {.name = "hire_timer_button", .x = 322, .y = 385, .w = 155, .h = 30, .picture = "but_3",
       .text = Text_spec{.s = T("Обновить список"), .size = 14},
       .tap = [this] { click_f_timer(); }, .into = &hire_timer_button},
  });
  spend_real_20->make(*this, left);
}

void office_workers_hire::children() {
  s_office_workers_hire_help = add_window<office_workers_hire_help>();
  hides({s_office_workers_hire_help});
}

void office_workers_hire::generate_redraw_f() {
  if (!visible) return;
  // Stored for two uses: the visibility of the free button below and the claim in click_f_timer().
  timer_timer_text_status =
      cooldown_timer::refresh(timer_timer_text, timer_period, *timer_text, T("  "));
  // A skill of 0 in the first slot is taken to mean that no offers have been drawn up yet.
  if (Lworkers::office_hireplace_value_array[0] == 0) Lworkers::refresh_office_hirelpaces();
  hire_timer_button->visible(timer_timer_text_status == 1);
}

void office_workers_hire::start_timer_timer_text() { timer_timer_text = Main::now_date_time; }

void office_workers_hire::f_object_nomer200x35_click() { s_office_workers_hire_help->show(this); }

void office_workers_hire::click_f_timer() {
  // Nothing happens unless the last refresh left a status that can be claimed.
  if (!cooldown_timer::claim(timer_timer_text_status)) return;
  Lworkers::refresh_office_hirelpaces();
  // The new start time is set before the redraw, so the redraw measures the cooldown from now and
  // can hide the free button.
  start_timer_timer_text();
  full_redraw();
}

void office_workers_hire::pay_money_for_refresh_click() {
  // The button caption and the floating "-20" below are literal texts, so a new price has to be
  // entered there too.
  constexpr int32_t price = 20;
  if (!(main_param::real_money_coin >= price)) {
    not_enough_coins(price);
    return;
  }
  analytics::log("spend_refresh_office");
  main_param::real_money_coin -= price;
  // The paid refresh leaves the timer alone, so the wait for the next free one goes on unchanged.
  Lworkers::refresh_office_hirelpaces();
  spend_real_20click_zone_function("-20", "money", 0, 0);
  full_redraw();
}

void office_workers_hire::spend_real_20click_zone_function(const std::string& text,
                                                           const std::string& picture,
                                                           int32_t third, int32_t randomX,
                                                           int32_t w, int32_t h) {
  spend_real_20->click_zone_function(text, picture, third, randomX, w, h);
}

// --- a candidate's card ---

office_hire_new_item::office_hire_new_item(int32_t slot) : Uni_screen(slot) {}

// All three cards are built from the same widgets, and the redraw hides those that do not fit the
// slot. Only slot 2 sets cancels_after_drag, as the other buttons here that spend coins do.
void office_hire_new_item::layout() {
  add({
      {.name = "card", .x = 0, .y = 0, .w = 160, .h = 190, .picture = "hire_worker_card"},
      {.name = "person_img", .x = 45, .y = 10, .w = 70, .h = 70, .picture = "worker_1_100",
       .into = &person_img},
      {.name = "role_text", .x = 6, .y = 82, .w = 148, .h = 36,
       .text = Text_spec{.s = T("Агент по недвижимости"), .size = 13}, .text_only = true,
       .into = &role_text},
      {.name = "skill_value_text", .x = 6, .y = 118, .w = 148, .h = 22,
       .text = Text_spec{.s = T("Навык: 5"), .size = 13}, .text_only = true,
       .into = &skill_value_text},
      {.name = "button", .x = 28, .y = 144, .w = 105, .h = 40, .picture = "button01",
       .text = Text_spec{.s = T("Бесплатно"), .size = 14}, .tap = [this] { click_f(); },
       .cancels_after_drag = nomer == 2, .into = &button},
      {.name = "image_ads", .x = 61, .y = 148, .w = 39, .h = 31, .picture = "video",
       .into = &image_ads},
      {.name = "price_real_money", .x = 34, .y = 144, .w = 54, .h = 40,
       .text = Text_spec{.s = T("190"), .size = 15, .halign = 2}, .text_only = true,
       .into = &price_real_money},
      {.name = "image_real", .x = 91, .y = 153, .w = 35, .h = 23, .picture = "money",
       .into = &image_real},
  });
}

void office_hire_new_item::generate_redraw_f() {
  if (nomer < 0 || nomer > 2) return;
  image_ads->visible(nomer == 1);
  // The button carries a caption only in slot 0. In slot 1 the video picture takes its place, and
  // in slot 2 the price with the coin.
  button->set_text(nomer == 0 ? T("Бесплатно") : "");
  image_real->visible(nomer == 2);
  price_real_money->visible(nomer == 2);
  // Role 0 marks an empty slot. The refresh comes before the role is read, so that the card shows
  // the new offer.
  if (Lworkers::office_hireplace_array[nomer] == 0) Lworkers::refresh_office_hirelpaces();
  const int32_t role = Lworkers::office_hireplace_array[nomer];
  person_img->grid_item->new_preload_texture("portret" + std::to_string(role) + "_140");
  person_img->width(70);
  person_img->height(70);
  role_text->set_text(role >= 1 && role <= 5 ? Lworkers::role_text_array[role] : "");
  skill_value_text->set_text(Translater::replace_first(
      T("Навык: 5"), "5", std::to_string(Lworkers::office_hireplace_value_array[nomer])));
}

void office_hire_new_item::click_f() {
  switch (nomer) {
    case 0:
      // The window closes only if the candidate was added; otherwise it stays open with the offers
      // still on it.
      if (Lworkers::add_office_people(0)) hide_hiring();
      break;
    case 1:
      // The callback captures this card, so the card has to exist until the ad code calls back.
      Main::show_adver([this](const std::string& k, int a) { get_reward(k, a); });
      break;
    case 2:
      if (!(main_param::real_money_coin >= price_real)) {
        not_enough_coins(price_real);
        return;
      }
      // The hire comes before the charge, so a failed one returns with no coins taken and nothing
      // logged.
      if (!Lworkers::add_office_people(2)) return;
      analytics::log("spend_buy_office_worker");
      main_param::real_money_coin -= price_real;
      hide_hiring();
      break;
    default:
      break;
  }
}

// Runs from the ad callback and completes the hire for slot 1, the step that slots 0 and 2 take
// directly in click_f(). Neither argument is used.
void office_hire_new_item::get_reward(const std::string&, int32_t) {
  analytics::log("ads_hire_worker");
  Lworkers::add_office_people(1);
  hide_hiring();
}

// --- help ---

office_workers_hire_help::office_workers_hire_help()
    : Uni_screen({.dimming = Dimming::closes,
                  .panel = {.w = 540, .h = 400, .swallows = false},
                  .cross = true}) {}

// The professions are described in the same order as the five bonus labels of the staff list:
// stars, building money, builders' experience, city and laboratory.
void office_workers_hire_help::layout() {
  add({
      // Below the cross, which sits on the panel's corner.
      {.name = "heading", .x = 148, .y = 84, .w = 504, .h = 30, .picture = "text_place2",
       .text = Text_spec{.s = T("У офисных работников есть несколько разных профессии."),
                         .size = 13}},
      {.name = "body", .x = 150, .y = 120, .w = 499, .h = 263,
       .text = Text_spec{.s = T("-- Руководитель. \nУвеличивает прирост звезд за каждый уровень "
                                "компании.\n\n-- Агент по недвижимости.\nУвеличивает количество "
                                "денег, получаемых за строительство.\n\n-- Бригадир.\n"
                                "Увеличивает скорость набора опыта вашими строителями.\n\n-- "
                                "Пиарщик\nУвеличивает бонус который мы получаем от города.\n\n-- "
                                "Ученый\nДает бонусы для вашей лаборатории"),
                         .size = 12, .halign = 0, .valign = 0},
       .text_only = true},
      // Over the body box's empty foot: the body's text ends far above it.
      {.name = "footer", .x = 148, .y = 340, .w = 504, .h = 30, .picture = "text_place2",
       .text = Text_spec{.s = T("Величина навыка влияет на величину бонуса."), .size = 13}},
      {.name = "close", .x = 322, .y = 380, .w = 155, .h = 40, .picture = "but_3",
       .text = Text_spec{.s = T("Закрыть помощь"), .size = 15}, .tap = [this] { f_close_it(); }},
  });
}
