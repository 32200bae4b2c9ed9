#pragma once
// The main scene: the screen the player taps to build, and the owner of every
// window. It lays out the main screen, then its 21 windows (hidden) in their
// stacking order, drives the economy tick and the offline check from the
// frame loop, and fills the model's hooks into the scene.
#include <cstdint>
#include <memory>
#include <string>

#include "Logic/window_statics.h"
#include "Uni_core/Uni_screen.h"

class selected_other_house;
class idle_scr;
class more_idle_bonus;
class get_real_coins;
class company_scr;
class building_scr;
class city_scr;
class workers_scr;
class Lab_scr;
class Bonus_real;
class poproshaika1;
class poproshaika2;
class poproshaika3;
class poproshaika4;
class poproshaika_rate;
class building_more_info;
class office_worker_item_upgrade;
class tech_info;
class info_scr;
class info_scr_not_real_money;
class nfo_scr_need_more_electro;
class Uni_float_labels;
class Scene_hooks;
struct polz_main_scr_polz2;
struct exp_polz_mine_scr_polz2;

class main_scene : public Uni_screen, public main_scene_statics {
 public:
  main_scene();
  ~main_scene() override;

  // The windows, in stacking order: ten main windows, then eleven overlays.
  static inline selected_other_house* s_selected_other_house = nullptr;
  static inline idle_scr* s_idle_scr = nullptr;
  static inline more_idle_bonus* s_more_idle_bonus = nullptr;
  static inline get_real_coins* s_get_real_coins = nullptr;
  static inline company_scr* s_company_scr = nullptr;
  static inline building_scr* s_building_scr = nullptr;
  static inline city_scr* s_city_scr = nullptr;
  static inline workers_scr* s_workers_scr = nullptr;
  static inline Lab_scr* s_Lab_scr = nullptr;
  static inline Bonus_real* s_Bonus_real = nullptr;
  static inline poproshaika1* s_poproshaika1 = nullptr;
  static inline poproshaika2* s_poproshaika2 = nullptr;
  static inline poproshaika3* s_poproshaika3 = nullptr;
  static inline poproshaika4* s_poproshaika4 = nullptr;
  static inline poproshaika_rate* s_poproshaika_rate = nullptr;
  static inline building_more_info* s_building_more_info = nullptr;
  static inline office_worker_item_upgrade* s_office_worker_item_upgrade = nullptr;
  static inline tech_info* s_tech_info = nullptr;
  static inline info_scr* s_info_scr = nullptr;
  static inline info_scr_not_real_money* s_info_scr_not_real_money = nullptr;
  static inline nfo_scr_need_more_electro* s_nfo_scr_need_more_electro = nullptr;

  // 1 while the advert bonus button may show. Not saved.
  static inline int32_t can_show_ads = 0;
  // Frames counted toward the advert bonus button.
  int32_t time_ads = 0;

  // The main screen's widgets (back to front).
  Uni_griditem* back_image = nullptr;
  Uni_griditem* right_shadow = nullptr;
  Uni_griditem* left_shadow = nullptr;
  Uni_griditem* click_space = nullptr;
  Uni_griditem* button_3 = nullptr;  // staff
  Uni_griditem* button_1 = nullptr;  // company
  Uni_griditem* button_4 = nullptr;  // building list
  Uni_griditem* total_m = nullptr;
  Uni_griditem* button_6 = nullptr;  // city
  Uni_griditem* button_5 = nullptr;  // lab
  Uni_griditem* left_arrow = nullptr;
  Uni_griditem* img_hause = nullptr;
  Uni_griditem* text_main = nullptr;
  polz_main_scr_polz2* polz_polz_main_scr = nullptr;
  Uni_griditem* left_text = nullptr;
  Uni_griditem* chose_builds = nullptr;
  Uni_griditem* button_0 = nullptr;  // home
  Uni_griditem* real_money_text = nullptr;
  Uni_griditem* object_nomer25x25 = nullptr;  // shop
  Uni_griditem* bonus_btn = nullptr;
  Uni_griditem* level_text = nullptr;
  exp_polz_mine_scr_polz2* polz_exp_polz_mine_scr = nullptr;
  Uni_griditem* on_mus = nullptr;
  Uni_griditem* not_mus = nullptr;
  Uni_griditem* on_sound = nullptr;
  Uni_griditem* not_sound = nullptr;
  Uni_griditem* mini_hause = nullptr;
  // The two floating-label pools: the tap's "+1" and a building's money.
  std::unique_ptr<Uni_float_labels> object_nomer356x245;
  std::unique_ptr<Uni_float_labels> zone_get_money;

  // Hides the ten main windows; overlays and child windows keep their own
  // visibility. Nothing is redrawn. (hide_all_child_scr does the same.)
  static void hide_main_windows();
  void hide_all_child_scr() override { hide_main_windows(); }

  // The per-frame hook: advert counter, economy tick, offline check, and the
  // offline-gains window while a result waits.
  void onEnterFrame();

  // Show operations: with p 1 the main windows are hidden first.
  void s_company_scr_show(int32_t p = 0);
  void s_building_scr_show(int32_t p = 0);
  void s_city_scr_show(int32_t p = 0);
  void s_workers_scr_show(int32_t p = 0);
  void s_Lab_scr_show(int32_t p = 0);
  void s_Bonus_real_show(int32_t p = 0);
  void s_poproshaika1_show(int32_t p = 0);
  void s_poproshaika2_show(int32_t p = 0);
  void s_poproshaika3_show(int32_t p = 0);
  void s_poproshaika4_show(int32_t p = 0);
  void s_poproshaika_rate_show(int32_t p = 0);
  // Openers that always hide the main windows first: the chooser, the
  // offline-gains window, the premium-coin shop.
  void f_chose_builds_click();
  void f_object_nomer10x10_click();
  void f_object_nomer25x25_click();
  // The rating chain.
  void popr_1();
  void popr_2();
  void popr_3();
  void popr_4();
  void popr_rate();

  // Button handlers.
  void first_click();
  void worker_but_click();
  void company_click();
  void builder_click();
  void lab_click();
  void city_click();
  void bonus_btn_click();
  void mus_switch();
  void sound_switch();
  void click_space_f();
  // The advert bonus reward (both arguments are ignored).
  void get_reward(const std::string& type = "", int32_t amount = 0);
  // True while the switch is off; shows or hides its off picture to match.
  bool mus_visible();
  bool sound_visible();

  // Floating labels: the tap's "+1" over the building and a building's money.
  void object_nomer356x245click_zone_function(const std::string& text = "",
                                              const std::string& picture = "", int32_t third = 0,
                                              int32_t randomX = 1, int32_t w = 0, int32_t h = 0);
  void zone_get_moneyclick_zone_function(const std::string& text = "",
                                         const std::string& picture = "", int32_t third = 0,
                                         int32_t randomX = 1, int32_t w = 0, int32_t h = 0);

 protected:
  void layout() override;
  void children() override;
  void generate_redraw_f() override;

 private:
  std::unique_ptr<Scene_hooks> hooks_;
};
