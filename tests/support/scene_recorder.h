#pragma once
// A Scene_hooks that records what the model asked of the scene, and the
// analytics events it sent, in order.
#include <string>
#include <vector>

#include "Logic/Analytics.h"
#include "Logic/Scene_hooks.h"

struct Scene_call {
  std::string what;   // the hook's name: "full_redraw", "info_scr", "money_label", ...
  std::string a, b;   // title and text, or label text and picture (b alone for the lab label)
  double n = 0;       // money of a money label, science of a lab label
  int w = 0, h = 0;   // label picture size
};

struct Analytics_event {
  std::string name;
  analytics::Params params;
};

class Scene_recorder : public Scene_hooks {
 public:
  std::vector<Scene_call> calls;
  std::vector<Analytics_event> events;

  void clear();
  int count(const std::string& what) const;
  std::vector<Scene_call> of(const std::string& what) const;
  int event_count(const std::string& name) const;
  // The hook names in call order (redraws left out when without_redraws).
  std::vector<std::string> names(bool without_redraws = false) const;

  void full_redraw() override;
  void info_scr(const std::string& title, const std::string& text) override;
  void info_scr_not_real_money(const std::string& title, const std::string& text) override;
  void money_label(double money_of_one) override;
  void lab_label(double gain, const std::string& picture, int w, int h) override;
  void new_house_open_show() override;
  void new_build_close() override;
  void hide_city_scr() override;
  void hide_company_scr() override;
  void hide_change_city_scr() override;
  void tap_label() override;
  void click_sound() override;
};

// The recorder that fresh_game installs (scene hooks and analytics sink).
Scene_recorder& scene_recorder();
// Installs scene_recorder() as the scene hooks and the analytics sink, cleared.
void install_scene_recorder();
