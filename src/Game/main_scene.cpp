/*
 * Builds the main screen and its windows, and links them to the game model in both directions.
 * Taps and menu buttons call into the model or open a window; the model calls back through
 * Scene_hooks, which layout() installs and the destructor removes. onEnterFrame() advances the
 * economy and opens the offline-gains window when Lidle has a result waiting, while
 * generate_redraw_f() copies the model's state into the widgets. The window pointers are static
 * and set in children(), so the openers and the hooks that use windows need it to have run.
 */
#include "Game/main_scene.h"

#include <cmath>
#include <cstdlib>

#include "Game/Bonus_real.h"
#include "Game/Building/building_more_info.h"
#include "Game/Building/building_scr.h"
#include "Game/City/city_scr.h"
#include "Game/Company/company_scr.h"
#include "Game/Lab/Lab_scr.h"
#include "Game/Workers/office_worker_item_upgrade.h"
#include "Game/Workers/tech_info.h"
#include "Game/Workers/workers_scr.h"
#include "Game/get_real_coins.h"
#include "Game/idle_scr.h"
#include "Game/info_scr.h"
#include "Game/info_scr_not_real_money.h"
#include "Game/more_idle_bonus.h"
#include "Game/nfo_scr_need_more_electro.h"
#include "Game/poproshaika1.h"
#include "Game/poproshaika2.h"
#include "Game/poproshaika3.h"
#include "Game/poproshaika4.h"
#include "Game/poproshaika_rate.h"
#include "Game/selected_other_house.h"
#include "Logic/Analytics.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcompany.h"
#include "Logic/Lidle.h"
#include "Logic/Lmain_scene.h"
#include "Logic/Lworkers.h"
#include "Logic/Scene_hooks.h"
#include "Logic/economy_tick.h"
#include "Main.h"
#include "Translater.h"
#include "Uni_core/Other/polz_classes.h"
#include "Uni_core/Uni_float_labels.h"
#include "main_param.h"
#include "q.h"

namespace {

constexpr uint32_t black = 0xFF000000, white = 0xFFFFFFFF;

// Types count from 0 but pictures from 1: type 0 gives "house1_110".
std::string house_picture(int32_t type) { return "house" + std::to_string(type + 1) + "_110"; }

// What the model asks of the scene, answered by the main scene and its windows.
class Main_scene_hooks : public Scene_hooks {
 public:
  // Keeps a reference, so the scene must outlive this object; the scene owns it through hooks_.
  explicit Main_scene_hooks(main_scene& s) : scene_(s) {}

  // The qualified name is needed: a plain full_redraw() would call this same method without end.
  void full_redraw() override { Uni_screen::full_redraw(); }
  void info_scr(const std::string& title, const std::string& text) override {
    main_scene::s_info_scr->generate_info_scr(title, text);
  }
  void info_scr_not_real_money(const std::string& title, const std::string& text) override {
    main_scene::s_info_scr_not_real_money->generate_info_scr(title, text);
  }
  void money_label(double money_of_one) override {
    // "res1", the pool's own 35x23 picture, is a round coin in that frame;
    // the 33x33 "coin" squeezed into it would not be.
    scene_.zone_get_moneyclick_zone_function("+" + q::get_string_many(money_of_one), "res1", 0, 0);
  }
  // Keeps decimals in the text, unlike money_label(), and goes to the lab's own label rather than
  // to a pool of this scene.
  void lab_label(double gain, const std::string& picture, int w, int h) override {
    Lab_scr::sciense_label("+" + q::get_text_decimals(gain), picture, w, h);
  }
  void new_house_open_show() override { main_scene::s_company_scr->New_house_open_show(); }
  // The null check lets the model ask for this before the company window has made its child.
  void new_build_close() override {
    if (company_scr::s_new_build) company_scr::s_new_build->f_close_it();
  }
  // Sets the flag directly, without f_close_it(). The pointer is not checked, so children() must
  // have run.
  void hide_city_scr() override { main_scene::s_city_scr->visible = false; }
  void hide_company_scr() override { main_scene::s_company_scr->visible = false; }
  void hide_change_city_scr() override {
    if (city_scr::s_change_city_scr) city_scr::s_change_city_scr->visible = false;
  }
  // Passes 1 for randomX and a 30x30 picture size, where money_label() passes 0 and leaves the
  // size at its default of 0.
  void tap_label() override {
    scene_.object_nomer356x245click_zone_function("+1", "molot", 0, 1, 30, 30);
  }
  void click_sound() override { Main::play_click(); }

 private:
  main_scene& scene_;
};

}  // namespace

// The two pools are created here, but they join the screen in layout(), where make() is called at
// their place in the stacking order.
main_scene::main_scene()
    : object_nomer356x245(std::make_unique<Uni_float_labels>(float_pools::object_nomer356x245)),
      zone_get_money(std::make_unique<Uni_float_labels>(float_pools::zone_get_money)) {}

main_scene::~main_scene() {
  // hooks_ is null if layout() never ran. The address check leaves hooks installed by another
  // scene in place; without the removal the model would keep a pointer to a destroyed object.
  if (hooks_ && &scene_hooks::get() == hooks_.get()) scene_hooks::install(nullptr);
}

void main_scene::layout() {
  // Installed before the widgets and windows are built, so the model has a scene to answer it from
  // here on. Answers that go to a window also need children().
  hooks_ = std::make_unique<Main_scene_hooks>(*this);
  scene_hooks::install(hooks_.get());

  // Order is stacking order, back to front. click_space comes after the background and before the
  // buttons, so the menu lies above the large tap area.
  add({
      {.name = "back_image", .w = 800, .h = 480, .picture = "bg", .into = &back_image},
      {.name = "right_shadow", .x = 720, .w = 80, .h = 480, .fill_alpha = 80, .border_width = 0,
       .into = &right_shadow},
      {.name = "left_shadow", .w = 80, .h = 480, .fill_alpha = 80, .border_width = 0,
       .into = &left_shadow},
      {.name = "click_space", .x = 88, .y = 126, .w = 718, .h = 354, .fill = 0xFFFFFF,
       .fill_alpha = 1, .border_width = 0, .tap = [this] { click_space_f(); }, .into = &click_space},
      {.name = "button_3", .x = 90, .y = 91, .w = 75, .h = 75, .picture = "menu5",
       .tap = [this] { worker_but_click(); }, .into = &button_3},
      {.name = "button_1", .x = 90, .y = 169, .w = 75, .h = 75, .picture = "menu2",
       .tap = [this] { company_click(); }, .into = &button_1},
      {.name = "button_4", .x = 90, .y = 247, .w = 75, .h = 75, .picture = "menu3",
       .tap = [this] { builder_click(); }, .into = &button_4},
      {.name = "total_m", .x = 584, .y = 10, .w = 105, .h = 40, .fill_alpha = 0, .border_width = 0,
       .text = Text_spec{.s = "", .size = 18, .color = black, .halign = 2}, .text_only = true,
       .into = &total_m},
      {.name = "button_6", .x = 90, .y = 403, .w = 75, .h = 75, .picture = "menu4_2",
       .tap = [this] { city_click(); }, .into = &button_6},
      {.name = "button_5", .x = 90, .y = 325, .w = 75, .h = 75, .picture = "menu6",
       .tap = [this] { lab_click(); }, .into = &button_5},
      {.name = "left_arrow", .x = 145, .y = 97, .w = 56, .h = 64, .picture = "arrow_left",
       .into = &left_arrow},
      {.name = "img_hause", .x = 358, .y = 288, .w = 110, .h = 110, .picture = "house1_110",
       .into = &img_hause},
      {.name = "text_main", .x = 247, .y = 112, .w = 333, .h = 171, .fill_alpha = 0,
       .border_width = 0, .text = Text_spec{.s = "", .size = 18, .color = black, .valign = 0},
       .text_only = true, .into = &text_main},
  });
  // The add() calls are split so that the progress bars and label pools, which are not plain grid
  // items, get their own level between the widgets before and after them.
  polz_polz_main_scr =
      place(std::make_unique<polz_main_scr_polz2>(), polz_main_scr_polz2::X, polz_main_scr_polz2::Y);
  // The tap labels lie above the house and its progress bar, but below the widgets added next.
  object_nomer356x245->make(*this, left);
  add({
      {.name = "left_text", .x = 540, .y = 322, .w = 158, .h = 59,
       .picture = "money_for_one_house_bg",
       .text = Text_spec{.s = "", .size = 16, .halign = 2, .mr = 45}, .into = &left_text},
      {.name = "chose_builds", .x = 529, .y = 384, .w = 180, .h = 94,
       .picture = "choose_another_house_button",
       .text = Text_spec{.s = T("Выбрать \nдругой дом"), .size = 14, .color = white},
       .tap = [this] { f_chose_builds_click(); }, .into = &chose_builds},
      {.name = "button_0", .x = 90, .y = 13, .w = 75, .h = 75, .picture = "menu1",
       .tap = [this] { first_click(); }, .into = &button_0},
      {.name = "real_money_text", .x = 430, .y = 10, .w = 85, .h = 40, .fill_alpha = 0,
       .border_width = 0, .text = Text_spec{.s = "", .size = 18, .color = black, .halign = 2},
       .text_only = true, .into = &real_money_text},
      {.name = "real_money_mark", .x = 518, .y = 19, .w = 35, .h = 23, .picture = "money"},
      {.name = "coin_mark", .x = 655, .y = 335, .w = 33, .h = 33, .picture = "coin"},
      {.name = "money_mark", .x = 692, .y = 19, .w = 22, .h = 22, .picture = "small_coin"},
  });
  zone_get_money->make(*this, left);
  add({
      {.name = "object_nomer25x25", .x = 557, .y = 18, .w = 25, .h = 25, .picture = "plus",
       .tap = [this] { f_object_nomer25x25_click(); }, .into = &object_nomer25x25},
      {.name = "bonus_btn", .x = 170, .y = 48, .w = 103, .h = 63, .picture = "bonus",
       .tap = [this] { bonus_btn_click(); }, .into = &bonus_btn},
      {.name = "level_text", .x = 170, .y = 10, .w = 157, .h = 32, .picture = "lvl",
       .text = Text_spec{.s = T("Уровень: 1"), .size = 14, .color = white, .halign = 0,
                         .valign = 0, .top = 4, .ml = 8},
       .into = &level_text},
  });
  polz_exp_polz_mine_scr = place(std::make_unique<exp_polz_mine_scr_polz2>(),
                                 exp_polz_mine_scr_polz2::X, exp_polz_mine_scr_polz2::Y);
  // The on and off pictures of a switch share one position and one handler. The off picture is
  // added second and covers the other when visible.
  add({
      {.name = "on_mus", .x = 610, .y = 52, .w = 48, .h = 35, .picture = "sound_on",
       .tap = [this] { mus_switch(); }, .into = &on_mus},
      {.name = "not_mus", .x = 610, .y = 52, .w = 48, .h = 35, .picture = "sound_off",
       .tap = [this] { mus_switch(); }, .into = &not_mus},
      {.name = "on_sound", .x = 662, .y = 52, .w = 48, .h = 35, .picture = "music_on",
       .tap = [this] { sound_switch(); }, .into = &on_sound},
      {.name = "not_sound", .x = 662, .y = 52, .w = 48, .h = 35, .picture = "music_off",
       .tap = [this] { sound_switch(); }, .into = &not_sound},
      {.name = "mini_hause", .x = 548, .y = 332, .w = 40, .h = 40, .picture = "house1_60",
       .into = &mini_hause},
  });
  // These three start hidden; a redraw decides when each of them appears.
  left_arrow->visible(false);
  bonus_btn->visible(false);
  chose_builds->visible(false);
}

void main_scene::children() {
  // Creation order is stacking order, so moving a line changes which window covers which. The
  // message boxes stand near the end so that they appear above the windows that raise them.
  s_selected_other_house = add_window<selected_other_house>();
  s_idle_scr = add_window<idle_scr>();
  s_more_idle_bonus = add_window<more_idle_bonus>();
  s_get_real_coins = add_window<get_real_coins>();
  s_company_scr = add_window<company_scr>();
  s_building_scr = add_window<building_scr>();
  s_city_scr = add_window<city_scr>();
  s_workers_scr = add_window<workers_scr>();
  s_Lab_scr = add_window<Lab_scr>();
  s_Bonus_real = add_window<Bonus_real>();
  s_poproshaika1 = add_window<poproshaika1>();
  s_poproshaika2 = add_window<poproshaika2>();
  s_poproshaika3 = add_window<poproshaika3>();
  s_poproshaika4 = add_window<poproshaika4>();
  s_poproshaika_rate = add_window<poproshaika_rate>();
  s_building_more_info = add_window<building_more_info>();
  s_office_worker_item_upgrade = add_window<office_worker_item_upgrade>();
  s_tech_info = add_window<tech_info>();
  s_info_scr = add_window<info_scr>();
  s_info_scr_not_real_money = add_window<info_scr_not_real_money>();
  s_nfo_scr_need_more_electro = add_window<nfo_scr_need_more_electro>();
}

void main_scene::hide_main_windows() {
  // The null check makes this usable before children() has run. It sets visible directly, without
  // f_close_it(). The offline-gains window is in the list too, but the frame hook opens it again
  // while its result is still waiting.
  for (Uni_screen* w : std::initializer_list<Uni_screen*>{
           s_selected_other_house, s_idle_scr, s_more_idle_bonus, s_get_real_coins, s_company_scr,
           s_building_scr, s_city_scr, s_workers_scr, s_Lab_scr, s_Bonus_real})
    if (w) w->visible = false;
}

void main_scene::generate_redraw_f() {
  if (!visible) return;
  // Menu.
  button_1->visible(Lmain_scene::vis_3());
  // The company, building, city and lab buttons depend on the model; home and staff have no such
  // condition here.
  button_4->visible(Lmain_scene::vis_4());
  button_6->visible(Lmain_scene::vis_6());
  button_5->visible(Lmain_scene::vis_5());
  mus_visible();
  sound_visible();

  // Chooses between two arrangements by the left edge. With left 0 the screen counts as wide: the
  // menu column goes to x 20 and the level panel to x 120. With left -10 or less the side shadows
  // are shown instead.
  const bool wide = left > -10;
  const double arrow_x = left + (wide ? 80 : 145);
  if (wide) {
    for (Uni_griditem* b : {button_0, button_3, button_1, button_4, button_5, button_6})
      b->x(left + 20);
    left_arrow->x(arrow_x);
    level_text->x(left + 120);
    bonus_btn->x(left + 120);
    right_shadow->visible(false);
    left_shadow->visible(false);
    // On a wide screen the two switches stand one above the other, at y 10 and y 60, instead of
    // side by side as laid out.
    for (Uni_griditem* m : {on_mus, not_mus}) {
      m->x(left + 720);
      m->y(10);
    }
    for (Uni_griditem* s : {on_sound, not_sound}) {
      s->x(left + 720);
      s->y(60);
    }
  } else {
    right_shadow->visible(true);
    left_shadow->visible(true);
    // The menu column leaves too little room left of the experience bar: the
    // level panel steps down below it, and the advert button stands beside the
    // panel, above the tutorial text.
    level_text->y(46);
    bonus_btn->x(level_text->x() + level_text->width_start);
    bonus_btn->y(46);
  }

  // The selected type.
  const int32_t n = Lmain_scene::shown_house();
  // The selected type n also indexes building_array below, so it must be a valid type.
  total_m->set_text(q::get_string_many(main_param::total_money));
  real_money_text->set_text(q::get_string_many(main_param::real_money_coin));
  img_hause->grid_item->new_preload_texture(house_picture(n));
  mini_hause->grid_item->new_preload_texture(house_picture(n));
  // The small picture now uses the same 110 texture as the big house, not the house1_60 of the
  // layout, so its 40x40 size is set again after the change.
  mini_hause->width(40);
  mini_hause->height(40);
  left_text->set_text(" = " + q::get_string_many(Lbuilding::get_count_money(n)));
  polz_polz_main_scr->new_values(Lbuilding::building_array[n].now_build_point,
                                 Lbuilding::need_point_to_build(n));
  // Needs company level 4 or higher and an offer made by the frame hook.
  bonus_btn->visible(Lcompany::level_company > 3 && can_show_ads == 1);

  // Tutorial: the arrow from the state before this step, then the step.
  left_arrow->visible(false);
  // Read before main_text() is called, because that call may move the tutorial on. A negative
  // value means that this step has no arrow.
  const int32_t arrow_y = Lmain_scene::arrow_y(Lmain_scene::main_text_study);
  if (arrow_y >= 0) {
    left_arrow->x(arrow_x);
    left_arrow->y(arrow_y);
    left_arrow->visible(true);
  }
  text_main->set_text(Lmain_scene::main_text());
  // From company level 12, with the tutorial past step 5, the text is hidden for good: nothing
  // here shows it again.
  if (Lcompany::level_company > 11 && Lmain_scene::main_text_study > 5) text_main->visible(false);

  chose_builds->visible(Lbuilding::how_much_open() > 1);
  // The translated sample serves as the template: its first "1" is replaced, so level 12 gives
  // "Уровень: 12". A translation without a "1" would have no place for the number.
  level_text->set_text(Translater::replace_first(T("Уровень: 1"), "1",
                                                 std::to_string(Lcompany::level_company)));
  polz_exp_polz_mine_scr->new_values(Lcompany::get_now_exp(), Lcompany::get_need_exp());
  Main::check_music();
  main_param::once_event(main_param::flury_just_load, "flury_just_load");
  // Comes last because the tutorial step above may just have shown the arrow, which must not point
  // at the menu while the staff window is open.
  if (s_workers_scr->visible) left_arrow->visible(false);
}

// --- frame hook ---

void main_scene::onEnterFrame() {
  ++time_ads;
  // The first chance comes at frame 3001. If adverts are not allowed then, the counter keeps
  // growing and the test is repeated on later frames until they are. The button itself appears at
  // the next redraw.
  if (time_ads > 3000 && Main::can_we_show_ads_now() == 1) {
    time_ads = 0;
    can_show_ads = 1;
  }
  // Runs before the flag is read, so a result that it posts opens its window in the same frame.
  economy_frame();
  // The visibility test keeps an open window from being shown again on each frame.
  if (Lidle::show_idle_scr == 1 && !s_idle_scr->visible) f_object_nomer10x10_click();
}

// --- openers ---

void main_scene::s_company_scr_show(int32_t p) { show_child(*s_company_scr, p); }
// The openers use the static pointers unchecked, so they may be called only after children().
void main_scene::s_building_scr_show(int32_t p) { show_child(*s_building_scr, p); }
void main_scene::s_city_scr_show(int32_t p) { show_child(*s_city_scr, p); }
void main_scene::s_workers_scr_show(int32_t p) { show_child(*s_workers_scr, p); }
void main_scene::s_Lab_scr_show(int32_t p) { show_child(*s_Lab_scr, p); }
void main_scene::s_Bonus_real_show(int32_t p) { show_child(*s_Bonus_real, p); }
void main_scene::s_poproshaika1_show(int32_t p) { show_child(*s_poproshaika1, p); }
void main_scene::s_poproshaika2_show(int32_t p) { show_child(*s_poproshaika2, p); }
void main_scene::s_poproshaika3_show(int32_t p) { show_child(*s_poproshaika3, p); }
void main_scene::s_poproshaika4_show(int32_t p) { show_child(*s_poproshaika4, p); }
void main_scene::s_poproshaika_rate_show(int32_t p) { show_child(*s_poproshaika_rate, p); }

void main_scene::f_chose_builds_click() { s_selected_other_house->show(this); }
void main_scene::f_object_nomer10x10_click() { s_idle_scr->show(this); }
void main_scene::f_object_nomer25x25_click() { s_get_real_coins->show(this); }

void main_scene::popr_1() { s_poproshaika1_show(); }
void main_scene::popr_2() { s_poproshaika2_show(); }
void main_scene::popr_3() { s_poproshaika3_show(); }
void main_scene::popr_4() { s_poproshaika4_show(); }
void main_scene::popr_rate() { s_poproshaika_rate_show(); }

// --- buttons ---

void main_scene::first_click() { hide_all_child_scr(); }

void main_scene::worker_but_click() {
  // Having 10 coins once is enough: the status is set to 1 and this handler never takes it back,
  // so the button still works after the money is spent down to 2.
  if (main_param::total_money > 9) Lworkers::status_open_buton = 1;
  if (Lworkers::status_open_buton == 1) {
    main_param::once_event(main_param::flury_first_worker, "flury_first_worker");
    s_workers_scr_show(1);
  } else {
    s_info_scr->generate_info_scr(
        T("Мало денег"), T("Заработайте 10 монет. Для этого надо построить начальное здание два раза"));
  }
}

void main_scene::company_click() {
  if (main_param::first_build > 0) {
    main_param::once_event(main_param::flury_first_company, "flury_first_company");
    // Clears the company window's own sub-windows, so that it opens without one left from last
    // time. The main windows are hidden by the argument 1 of the next call.
    s_company_scr->hide_all_child_scr();
    s_company_scr_show(1);
  } else {
    s_info_scr->generate_info_scr(T("Не сейчас"), T("Сначала постройте хотя бы одно здание"));
  }
}

void main_scene::builder_click() { s_building_scr_show(1); }

void main_scene::lab_click() {
  // Above 3 means level 4 onwards, which matches the message below.
  if (Lcompany::level_company > 3) {
    s_Lab_scr_show(1);
  } else {
    s_info_scr->generate_info_scr(T("Низкий уровень"),
                                  T("Нужен четвертый уровень, чтобы получить доступ."));
  }
}

void main_scene::city_click() {
  if (Lcompany::level_company > 9) {
    s_city_scr_show(1);
    // Moves the tutorial to step 7 whatever step it was at. That is past the 5 a redraw checks
    // before hiding the tutorial text at high levels.
    Lmain_scene::main_text_study = 7;
  } else {
    s_info_scr->generate_info_scr(T("Низкий уровень"),
                                  T("Нужен десятый уровень, чтобы получить доступ."));
  }
}

void main_scene::bonus_btn_click() {
  // The reward is paid when the advert code calls back, not at the tap. The callback holds this
  // scene's pointer, so the scene must still exist then.
  Main::show_adver([this](const std::string& type, int amount) { get_reward(type, amount); });
}

void main_scene::get_reward(const std::string&, int32_t) {
  analytics::log("ads_main_scr");
  Bonus_real::pay_gift();  // paid on arrival: the window only confirms
  s_Bonus_real_show(1);
  // Ends this offer, and the button goes at the next redraw. time_ads is not reset here: it has
  // been counting since the offer was made, so waiting long before tapping shortens the time to
  // the next one.
  can_show_ads = 0;
}

void main_scene::mus_switch() {
  // Flips between 1 and 0: |1 - 1| = 0 and |0 - 1| = 1. check_music() then acts on the new value,
  // and the redraw updates the switch picture.
  Main::mus_on = std::abs(Main::mus_on - 1);
  Main::check_music();
  full_redraw();
}

void main_scene::sound_switch() {
  Main::sound_on = std::abs(Main::sound_on - 1);
  Main::check_music();
  full_redraw();
}

bool main_scene::mus_visible() {
  const bool off = Main::mus_on < 1;
  // Only the off picture is switched; the on picture stays visible beneath it and shows when this
  // one is hidden.
  not_mus->visible(off);
  return off;
}

bool main_scene::sound_visible() {
  // Works as in mus_visible(): the off picture covers the on picture at the same place. The redraw
  // calls both for this effect and ignores the result.
  const bool off = Main::sound_on < 1;
  not_sound->visible(off);
  return off;
}

// The scene adds no label or sound of its own; those come when the model asks for them through the
// hooks.
void main_scene::click_space_f() { Lmain_scene::click(); }

// --- floating labels ---

void main_scene::object_nomer356x245click_zone_function(const std::string& text,
                                                        const std::string& picture, int32_t third,
                                                        int32_t randomX, int32_t w, int32_t h) {
  object_nomer356x245->click_zone_function(text, picture, third, randomX, w, h);
}

void main_scene::zone_get_moneyclick_zone_function(const std::string& text,
                                                   const std::string& picture, int32_t third,
                                                   int32_t randomX, int32_t w, int32_t h) {
  // Passes everything on unchanged, including a size of 0 by 0 when the caller gives none, as
  // money_label() does.
  zone_get_money->click_zone_function(text, picture, third, randomX, w, h);
}
