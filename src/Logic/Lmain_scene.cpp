/*
 * Runs the main screen's logic on the shared model: a tap builds the shown type, and each redraw
 * moves the tutorial on. main_text is where the tutorial state advances; vis_4 to vis_6 read that
 * state, so their menu entries appear only after main_text has reached it.
 */
#include "Logic/Lmain_scene.h"

#include "Logic/Lbuilding.h"
#include "Logic/Lcompany.h"
#include "Logic/Lworkers.h"
#include "Logic/Scene_hooks.h"
#include "Translater.h"
#include "main_param.h"

int32_t Lmain_scene::shown_house() {
  const int32_t n = selected_house;
  // The fallback is written back, so a bad selection is repaired for later readers too.
  if (!Lbuilding::valid_type(n) || Lbuilding::building_array[n].open != 1) selected_house = 0;
  return selected_house;
}

void Lmain_scene::click() {
  Lbuilding::click_build(shown_house());
  auto& hooks = scene_hooks::get();
  hooks.full_redraw();
  hooks.tap_label();
  hooks.click_sound();
}

std::string Lmain_scene::main_text() {
  // A reference, so each step below is stored at once. The tests run in ascending order and can
  // chain: state 1 at level 10 with two open types goes through 3, 4 and 5 to 6 in one call.
  int32_t& s = main_text_study;
  const int32_t level = Lcompany::level_company;
  if (s == 0 && main_param::total_money > 9) s = 1;
  // 2 never stays; a save holding it goes on as from 1.
  if ((s == 1 || s == 2) && level > 1) s = 3;
  // Opening a second type skips whatever earlier steps remain, even from state 0.
  if (s < 4 && Lbuilding::how_much_open() > 1) s = 4;
  if (s == 4 && level > 3) s = 5;
  if (s == 5 && level > 9) s = 6;

  switch (s) {
    case 0:
      return T("Чтобы строить дом щелкайте на нем.\nЗа строительство вы получите деньги");
    case 1:
    case 2:
      if (Lworkers::count_open_worker() < 1)
        return T("Теперь вы можете нанимать строителей. Нажмите на кнопку слева и наймите одного");
      return T("Продолжайте строить здания. Заработанные деньги повышают ваш уровень, а за каждый "
               "уровень вы будете получать звезды");
    case 3:
      main_param::once_event(main_param::flury_before_open_build, "flury_flury_before_open_build");
      return T("Вы получили новый уровень. Ваших звезд хватит, чтобы открыть новое здание. "
               "Откройте новое здание");
    case 4:
      return T("Вы открыли новое здание. Продолжайте строить. На 4-ом уровне вы получите доступ к "
               "лаборатории.");
    case 5:
      return T("Вам наконец стала доступна лаборатория. Вы можете потратить свои деньги на "
               "прокачку зданий");
    case 6:
      return T("Стал доступен экран города. Вы можете посмотреть сколько у вас зданий и каких не "
               "хватает. От количества жителей зависит прибыль от строительства");
    // State 7 has no text, and no step above leads to it.
    default:
      return "";
  }
}

// Follows the level alone, unlike the other three tests.
bool Lmain_scene::vis_3(int32_t) { return Lcompany::level_company > 1; }
bool Lmain_scene::vis_4(int32_t) { return main_text_study > 3; }
bool Lmain_scene::vis_5(int32_t) { return main_text_study > 4; }
bool Lmain_scene::vis_6(int32_t) { return main_text_study > 5; }

int32_t Lmain_scene::arrow_y(int32_t state) {
  if (Lcompany::level_company > 10) return -1;
  switch (state) {
    case 1:
      // The arrow goes away as soon as one builder is hired, though the state stays 1.
      return Lworkers::count_open_worker() < 1 ? 97 : -1;
    case 3:
      return 178;
    case 5:
      return 335;
    case 6:
      return 410;
    default:
      return -1;
  }
}
