#pragma once
// What the model asks of the main scene and its windows. The model knows no
// window: it calls these, the main scene installs its own implementation at
// start, tests install a recorder. With nothing installed every call does nothing.
#include <string>

class Scene_hooks {
 public:
  virtual ~Scene_hooks() = default;

  // Game_main.full_redraw
  virtual void full_redraw() {}
  // main_scene.s_info_scr.generate_info_scr: texts already looked up.
  virtual void info_scr(const std::string& title, const std::string& text) {}
  // main_scene.s_info_scr_not_real_money.generate_info_scr
  virtual void info_scr_not_real_money(const std::string& title, const std::string& text) {}
  // The main scene's money label for one completed building of the shown
  // type: "+" and the money formatted for display, a coin, no random
  // sideways offset. The scene formats it (formatting lives above the model).
  virtual void money_label(double money_of_one) {}
  // The lab research tab's floating label for a gain of science points: "+"
  // and the gain formatted for display, formatted by the scene as the money
  // label is (works while the tab is hidden).
  virtual void lab_label(double gain, const std::string& picture, int w, int h) {}
  // company_scr.New_house_open_show: the new-building notice.
  virtual void new_house_open_show() {}
  // company_scr.s_new_build.f_close_it: closes the new-building window (with its redraw).
  virtual void new_build_close() {}
  // Hide main_scene.s_city_scr / main_scene.s_company_scr / city_scr.s_change_city_scr
  // (visible = false, no redraw).
  virtual void hide_city_scr() {}
  virtual void hide_company_scr() {}
  virtual void hide_change_city_scr() {}
  // The build tap's feedback on the main screen: the rising "+1" with the
  // hammer picture (30 x 30, random sideways offset), then the click sound.
  virtual void tap_label() {}
  virtual void click_sound() {}
};

namespace scene_hooks {

// Installs the implementation (not owned; it must outlive its use). nullptr clears.
void install(Scene_hooks* hooks);
// The installed implementation, or one that does nothing.
Scene_hooks& get();

}  // namespace scene_hooks
