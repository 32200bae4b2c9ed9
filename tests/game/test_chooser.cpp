// The building-type chooser: its list's geometry, the tiles that show, and
// the selection, through the real touch routing.
#include "Game/Company/company_scr.h"
#include "Game/selected_other_house.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcompany.h"
#include "Logic/Lmain_scene.h"
#include "game_env.h"

namespace {

// Runs on the default 800x480 screen, where the scale is 1 and x800 is 0, so design and device
// pixels agree.
class Chooser : public Game_env {
 protected:
  void open_types(int n) {
    for (int i = 0; i < Lbuilding::type_count; ++i) Lbuilding::building_array[i].open = i < n;
    full_redraw();
  }
  selected_other_house& w() { return *main_scene::s_selected_other_house; }
  selected_other_house_zone& list() { return *w().zone_object_nomer600x300; }
  selected_house_zone_item& tile(int i) {
    return *static_cast<selected_house_zone_item*>(list().array_of_items[i]);
  }
  // The design point of tile i's middle on the canvas, as the list shows it now.
  std::pair<double, double> tile_centre(int i) {
    float sx = 0, sy = 0;
    tile(i).stage_position(sx, sy);
    // Undoes the canvas fit: the left margin x800 is in device pixels and comes off before
    // scaling, then 85 and 70 lead from the tile's corner to its middle.
    return {(sx - Main::x800) * Main::scale + 85, sy * Main::scale + 70};
  }
};

TEST_F(Chooser, TwoTypesFillTheFirstColumnAndDoNotScroll) {
  open_types(2);
  ASSERT_TRUE(scene->chose_builds->visible());
  tap(*scene->chose_builds);
  ASSERT_TRUE(w().visible);
  // The list holds eleven tiles even with two types open; the closed ones are hidden, not left
  // out.
  EXPECT_EQ(list().array_of_items.size(), 11u);
  EXPECT_TRUE(tile(0).visible);
  EXPECT_TRUE(tile(1).visible);
  for (int i = 2; i < 11; ++i) EXPECT_FALSE(tile(i).visible) << i;
  EXPECT_FLOAT_EQ(tile(0).x, tile(1).x);
  EXPECT_FLOAT_EQ(tile(1).y - tile(0).y, q::r(150));
  EXPECT_EQ(selected_other_house_zone::width_this_screen, 180);
  const auto [x, y] = tile_centre(0);
  drag(x + 100, y, x - 200, y);
  EXPECT_EQ(list().pos, 0) << "content narrower than the viewport does not move";
}

TEST_F(Chooser, ElevenTypesMakeSixColumnsThatScrollBy480) {
  open_types(11);
  scene->f_chose_builds_click();
  // Two lanes to a column put eleven tiles in six columns, 1080 wide. With 600 of that in view,
  // the list can move by 480.
  EXPECT_EQ(selected_other_house_zone::width_this_screen, 6 * 180);
  EXPECT_EQ(tile(10).house->grid_item->text_texture, "house11_110");
  EXPECT_FLOAT_EQ(tile(10).x - tile(0).x, q::r(5 * 180));
  EXPECT_FLOAT_EQ(tile(10).y, tile(0).y) << "lane 0 of the sixth column";
  // A drag that began on a tile scrolls the list and still chooses that tile.
  const auto [x, y] = tile_centre(2);
  // 700 asks for more than the 480 there is, so pos shows the limit and not the finger's travel.
  drag(x, y, x - 700, y, 20);
  EXPECT_EQ(list().pos, -480);
  EXPECT_FALSE(w().visible);
  EXPECT_EQ(Lmain_scene::selected_house, 2);

  // The chooser reopens where it was left; a drag back from the last tile chooses it.
  scene->f_chose_builds_click();
  EXPECT_EQ(list().pos, -480);
  const auto [x10, y10] = tile_centre(10);
  drag(x10, y10, x10 + 600, y10, 20);
  EXPECT_EQ(list().pos, 0);
  EXPECT_EQ(Lmain_scene::selected_house, 10);
  EXPECT_FALSE(w().visible);
}

TEST_F(Chooser, AClosedTypesTileStaysHiddenWithItsBarKeptUp) {
  open_types(2);
  Lbuilding::building_array[5].now_build_point = 1234;
  scene->f_chose_builds_click();
  EXPECT_FALSE(tile(5).visible);
  // 1234 is not a whole number of thousands and is below ten of them, so it keeps two decimals;
  // 19000 divides evenly and keeps none.
  EXPECT_EQ(tile(5).polz_this_polz->polz_text->text->text, "1.23K / 19K");
  EXPECT_EQ(tile(5).house->grid_item->text_texture, "house1_110") << "until its type opens";
}

TEST_F(Chooser, ATapOnATileSelectsItsTypeAndCloses) {
  open_types(3);
  scene->f_chose_builds_click();
  // Zeroed after the chooser is up, so the count below belongs to the selection alone.
  full_redraws = 0;
  const auto [x, y] = tile_centre(2);
  tap(x, y);
  EXPECT_FALSE(w().visible);
  EXPECT_EQ(Lmain_scene::selected_house, 2);
  EXPECT_EQ(full_redraws, 1);
  EXPECT_EQ(scene->img_hause->grid_item->text_texture, "house3_110");
  EXPECT_EQ(scene->left_text->text->text, " = 100");
  // A tap on the scene adds a build point to the selected type, which shows that the choice
  // reached the model and not just the pictures.
  tap(400, 300);
  EXPECT_EQ(Lbuilding::building_array[2].now_build_point, 1);

  // The type already selected: only closes and redraws.
  scene->f_chose_builds_click();
  const auto [x2, y2] = tile_centre(2);
  tap(x2, y2);
  EXPECT_FALSE(w().visible);
  EXPECT_EQ(Lmain_scene::selected_house, 2);
}

TEST_F(Chooser, ItsDimmingLayerSwallowsTapsAndTheCrossCloses) {
  open_types(2);
  scene->f_chose_builds_click();
  ASSERT_NE(w().dark_fon, nullptr);
  EXPECT_EQ(w().item("list_bg").x(), conv::to_int(scene->left + 50 + 94)) << "wide: 50 right";
  EXPECT_FALSE(w().dark_fon->visible()) << "wide: its menu column stays usable";
  tap(*w().cross);
  EXPECT_FALSE(w().visible);
}

TEST_F(Chooser, InTheWideLayoutTheMenuBesideItOpensAnotherWindow) {
  open_types(2);
  Lcompany::level_company = 2;
  main_param::first_build = 1;
  full_redraw();
  scene->f_chose_builds_click();
  tap(*scene->button_1);
  EXPECT_FALSE(w().visible);
  EXPECT_TRUE(main_scene::s_company_scr->visible);
}

class Chooser_narrow : public Chooser {
 public:
  // Set in the constructor because SetUp builds the scene from these sizes. 1024x768 has an aspect
  // of 1.33, under 1.45, so the canvas is a 4:3 box and the scale is 480 / 768 = 0.625.
  Chooser_narrow() { screen_w = 1024, screen_h = 768; }
};

TEST_F(Chooser_narrow, KeepsItsDimmingLayerAndItsPlace) {
  open_types(2);
  scene->f_chose_builds_click();
  EXPECT_TRUE(w().dark_fon->visible());
  EXPECT_EQ(w().item("list_bg").x(), conv::to_int(scene->left + 94));
  // A tap that fell through to the scene would add a point to the selected type, so an unchanged
  // count shows that the layer held it.
  const double before = Lbuilding::building_array[0].now_build_point;
  // x800 is -128 at this size, so design x 90 lands at device x 16, near the left edge.
  tap(90, 20);  // on the dimming layer, beside the panel
  EXPECT_TRUE(w().visible) << "the layer only swallows the tap";
  EXPECT_EQ(Lbuilding::building_array[0].now_build_point, before);
  const auto [x, y] = tile_centre(1);
  tap(x, y);
  EXPECT_EQ(Lmain_scene::selected_house, 1);
}

}  // namespace
