/*
 * Turns scene hook calls into records appended to calls, and analytics events into entries in
 * events, so a test can ask afterwards what happened and in what order. The two lists are
 * separate, so the order between a hook call and an event is not kept. Both fill one shared
 * recorder, which goes on growing until it is cleared.
 */
#include "support/scene_recorder.h"

#include <algorithm>
#include <utility>

void Scene_recorder::clear() {
  calls.clear();
  events.clear();
}

int Scene_recorder::count(const std::string& what) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                        [&](const Scene_call& c) { return c.what == what; }));
}

// Returns copies, so the result stays valid when later hooks grow calls or clear() empties it.
std::vector<Scene_call> Scene_recorder::of(const std::string& what) const {
  std::vector<Scene_call> out;
  for (const auto& c : calls)
    if (c.what == what) out.push_back(c);
  return out;
}

int Scene_recorder::event_count(const std::string& name) const {
  return static_cast<int>(std::count_if(events.begin(), events.end(),
                                        [&](const Analytics_event& e) { return e.name == name; }));
}

std::vector<std::string> Scene_recorder::names(bool without_redraws) const {
  std::vector<std::string> out;
  for (const auto& c : calls)
    if (!without_redraws || c.what != "full_redraw") out.push_back(c.what);
  return out;
}

namespace {
// Fields a hook does not pass stay empty or 0: money_label(5) is stored with n = 5, empty a and b,
// and w = h = 0.
Scene_call call(std::string what, std::string a = "", std::string b = "", double n = 0, int w = 0,
                int h = 0) {
  return Scene_call{std::move(what), std::move(a), std::move(b), n, w, h};
}
}  // namespace

void Scene_recorder::full_redraw() { calls.push_back(call("full_redraw")); }
void Scene_recorder::info_scr(const std::string& title, const std::string& text) {
  calls.push_back(call("info_scr", title, text));
}
void Scene_recorder::info_scr_not_real_money(const std::string& title, const std::string& text) {
  calls.push_back(call("info_scr_not_real_money", title, text));
}
void Scene_recorder::money_label(double money_of_one) {
  calls.push_back(call("money_label", "", "", money_of_one));
}
void Scene_recorder::lab_label(double gain, const std::string& picture, int w, int h) {
  calls.push_back(call("lab_label", "", picture, gain, w, h));
}
void Scene_recorder::new_house_open_show() { calls.push_back(call("new_house_open_show")); }
void Scene_recorder::new_build_close() { calls.push_back(call("new_build_close")); }
void Scene_recorder::hide_city_scr() { calls.push_back(call("hide_city_scr")); }
void Scene_recorder::hide_company_scr() { calls.push_back(call("hide_company_scr")); }
void Scene_recorder::hide_change_city_scr() { calls.push_back(call("hide_change_city_scr")); }
void Scene_recorder::tap_label() { calls.push_back(call("tap_label")); }
void Scene_recorder::click_sound() { calls.push_back(call("click_sound")); }

// Created on first use and the same object ever after, so the pointer and reference handed out
// below stay good between tests.
Scene_recorder& scene_recorder() {
  static Scene_recorder r;
  return r;
}

void install_scene_recorder() {
  Scene_recorder& r = scene_recorder();
  r.clear();
  scene_hooks::install(&r);
  // The lambda keeps r by reference, which works because r is the static recorder and not a local
  // object.
  analytics::set_sink([&r](const std::string& name, const analytics::Params& params) {
    r.events.push_back({name, params});
  });
}
