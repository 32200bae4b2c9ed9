// Pictures are made at the size they are drawn at: every window's pictures,
// bars and labels are copied to the screen, never resampled on a frame, so
// a window opened again costs only its drawing.
#include <functional>
#include <string>
#include <vector>

#include "Game/Building/building_scr.h"
#include "Game/City/city_scr.h"
#include "Game/Company/company_scr.h"
#include "Game/Lab/Lab_scr.h"
#include "Game/Workers/workers_scr.h"
#include "Game/selected_other_house.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcompany.h"
#include "Logic/Lworkers.h"
#include "game_env.h"
#include "platform/px.h"
#include "platform/renderer.h"
#include "platform/texture.h"

namespace {

class Picture_sizes : public Sized_game_env {
 protected:
  // A game past its first minutes: lists long enough to scroll, so that
  // their last cards are cut by the lists' edges.
  void settle() {
    main_param::first_build = 1;
    main_param::total_money = 1e6;
    Lcompany::level_company = 20;
    for (int i = 0; i < 4; ++i) Lbuilding::building_array[i].open = 1;
    for (int i = 0; i < 20; ++i) Lworkers::workers_array[i].open = 1;
    Lworkers::count_open_worker();
    full_redraw();
  }
};

// Every artwork picture on the stage, shown or not, whose texture is not at
// the size it is displayed at.
void stretched_pictures(const pf::DisplayObject& o, const std::string& path,
                        std::vector<std::string>& out) {
  if (auto* img = dynamic_cast<const pf::Image*>(&o); img && img->texture()) {
    const pf::Texture& t = *img->texture();
    // Generated pictures (one design pixel per pixel) stretch by design.
    if (t.scale_factor() == 1 && (t.pixel_width() != pf::px_trunc(img->width) ||
                                  t.pixel_height() != pf::px_trunc(img->height)))
      out.push_back(path + "/" + img->name + " made " + std::to_string(t.pixel_width()) + "x" +
                    std::to_string(t.pixel_height()) + ", shown " +
                    std::to_string(pf::px_trunc(img->width)) + "x" +
                    std::to_string(pf::px_trunc(img->height)));
  }
  if (auto* c = dynamic_cast<const pf::Container*>(&o))
    for (const auto& child : c->children()) stretched_pictures(*child, path + "/" + o.name, out);
}

TEST_P(Picture_sizes, MenuWindowsOpenedAgainResampleNothing) {
  settle();
  auto r = pf::Renderer::offscreen(Main::wid, Main::hei);
  ASSERT_NE(r, nullptr);
  const auto run = [&](int n) {
    for (int i = 0; i < n; ++i) {
      frame();
      r->draw_stage(stage);
    }
  };
  run(2);
  // Each menu window opened from its menu button, left open for half a
  // second (bars fill, labels rise), and closed by its cross; twice.
  const std::vector<std::pair<Uni_griditem*, std::function<Uni_screen*()>>> menu = {
      {scene->button_1, [] { return main_scene::s_company_scr; }},
      {scene->button_4, [] { return main_scene::s_building_scr; }},
      {scene->button_3, [] { return main_scene::s_workers_scr; }},
      {scene->button_5, [] { return main_scene::s_Lab_scr; }},
      {scene->button_6, [] { return main_scene::s_city_scr; }},
      {scene->chose_builds, [] { return main_scene::s_selected_other_house; }},
  };
  for (int round = 0; round < 2; ++round)
    for (const auto& [button, window] : menu) {
      tap(*button);
      ASSERT_TRUE(window()->visible) << button->grid_item->text_texture;
      run(30);
      ASSERT_NE(window()->cross, nullptr);
      tap(*window()->cross);
      ASSERT_FALSE(window()->visible);
      run(5);
    }
  EXPECT_EQ(r->stretch_makes(), 0u);

  // The windows not opened here, child windows, rows and bars included.
  std::vector<std::string> stretched;
  stretched_pictures(stage, "", stretched);
  EXPECT_TRUE(stretched.empty()) << stretched.size() << " pictures, the first "
                                 << (stretched.empty() ? "" : stretched.front());
}

INSTANTIATE_TEST_SUITE_P(Screens, Picture_sizes,
                         ::testing::Values(Screen_size{800, 480}, Screen_size{1024, 768},
                                           Screen_size{1280, 720}, Screen_size{1920, 1080},
                                           Screen_size{3840, 2160}),
                         screen_size_name);

}  // namespace
