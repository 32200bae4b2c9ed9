#pragma once
// A pool of ten floating labels (a text and a picture each), used in turn:
// each call places the next pair, lets it rise for 1 s and fades it out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Uni_core/Uni_core_text.h"
#include "Uni_core/Uni_image.h"
#include "Uni_core/Uni_sprite.h"

struct Float_pool_setup {
  int32_t text_size = 20;
  int32_t x0 = 0;    // anchor x from the owner's left
  int32_t range = 0; // random sideways spread added to x0
  int32_t y0 = 0;    // start height
  int32_t rise = 0;  // how far it rises
};

class Uni_float_labels {
 public:
  explicit Uni_float_labels(Float_pool_setup setup);

  // Makes the ten pairs and adds them to the owner (text, then picture, slot
  // by slot). left is the owner's left edge (0 for list rows).
  void make(Uni_sprite& owner, double left);

  // Shows the next slot. A picture name of one character or none keeps the
  // slot's picture; w and h above 0 size it. The third argument is unused.
  void click_zone_function(const std::string& text = "", const std::string& picture = "",
                           int32_t third = 0, int32_t randomX = 1, int32_t w = 0, int32_t h = 0);

  std::vector<std::unique_ptr<Uni_core_text>> array_10_text;
  std::vector<std::unique_ptr<Uni_image>> array_10_img;
  int32_t nomer_of_array_10 = 0;
  double pozy_10 = 0;  // target y of the latest call, device pixels
  struct Point {
    double x = 0, y = 0;
  } po_10;  // anchor of the latest call

  const Float_pool_setup& setup() const { return setup_; }

  static constexpr int32_t slots = 10;
  static constexpr double rise_ms = 1000, fade_delay_ms = 1000, fade_ms = 500;

 private:
  Float_pool_setup setup_;
  double left_ = 0;
};

// The five pools of the game (owner, prefix).
namespace float_pools {
inline constexpr Float_pool_setup object_nomer356x245{20, 230, 281, 318, 166};  // main_scene: the build tap
inline constexpr Float_pool_setup zone_get_money{18, 655, 66, 339, 111};        // main_scene: money of a building
inline constexpr Float_pool_setup spend_real_20{14, 400, 80, 386, 71};          // office_workers_hire: -20
inline constexpr Float_pool_setup sciense_move{20, 222, 57, 142, 68};           // spec_lab_scr: science points
inline constexpr Float_pool_setup object_nomer198x198{20, 10, 164, 157, 198};   // building_zone_item: the card's tap
}  // namespace float_pools
