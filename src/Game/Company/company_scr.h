#pragma once
// The company window: level, experience, stars, and the five places where
// experience and stars are got or spent. While fewer than two building types
// are open a dark overlay leaves only the new-building button usable.
#include "Game/Company/New_house_open.h"
#include "Game/Company/more_exp.h"
#include "Game/Company/more_stars.h"
#include "Game/Company/new_build.h"
#include "Game/Company/special_upgrades_scr.h"
#include "Game/Company/upgrade_office.h"
#include "Uni_core/Uni_screen.h"

struct polz_company_polz2;

class company_scr : public Uni_screen {
 public:
  company_scr();

  static inline more_exp* s_more_exp = nullptr;
  static inline more_stars* s_more_stars = nullptr;
  static inline special_upgrades_scr* s_special_upgrades_scr = nullptr;
  static inline upgrade_office* s_upgrade_office = nullptr;
  static inline new_build* s_new_build = nullptr;
  static inline New_house_open* s_New_house_open = nullptr;

  Uni_griditem* have_stars = nullptr;
  Uni_griditem* you_will_get_stars = nullptr;
  Uni_griditem* level_text = nullptr;
  polz_company_polz2* polz_polz_company = nullptr;
  Uni_griditem* price_upgrade_office = nullptr;
  Uni_griditem* you_open_all_b = nullptr;
  Uni_griditem* darc_top = nullptr;
  Uni_griditem* arrow = nullptr;
  Uni_griditem* click_new_build = nullptr;
  Uni_griditem* price_new_build = nullptr;
  Uni_griditem* new_build_stars = nullptr;
  Uni_griditem* dark_down = nullptr;
  Uni_griditem* explain = nullptr;
  Uni_griditem* button_office = nullptr;
  Uni_griditem* button_special = nullptr;
  Uni_griditem* button_more_exp = nullptr;
  Uni_griditem* button_more_stars = nullptr;

  // The model's way to congratulate on a new type: above every other child, hiding none.
  void New_house_open_show();

  void more_exp_click();
  void more_stars_click();
  void new_build_click();
  void upgrade_office_click();
  void special_upgrades();

 protected:
  void layout() override;
  void children() override;
  void generate_redraw_f() override;
};
