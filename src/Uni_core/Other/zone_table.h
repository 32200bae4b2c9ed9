#pragma once
// The ten drag lists of the game: their axis, viewport, pitch, lanes and rows,
// and where their owner places them (design pixels from its left and top).
// An owner declares its list as
//   place(std::make_unique<Uni_zone>(zones::building_scr_zone.setup,
//                                    Uni_zone::rows_of<building_zone_item>(),
//                                    [] { return Lbuilding::how_much_open(); }),
//         zones::building_scr_zone.x, zones::building_scr_zone.y);
#include "Uni_core/Uni_zone.h"

namespace zones {

struct Placed {
  Zone_setup setup;
  int32_t x, y;
};

// Horizontal lists.
inline constexpr Placed office_workers_hire_zone{{false, 480, 190, 160, 1, 0, 3}, 160, 178};
// Raised 18 from 302 so that its rows end inside the panel's frame.
inline constexpr Placed city_scr_zone{{false, 380, 150, 155, 3, 50, 11}, 115, 284};
inline constexpr Placed selected_other_house_zone{{false, 600, 300, 180, 2, 150, 11}, 99, 150};
inline constexpr Placed building_scr_zone{{false, 599, 300, 220, 1, 0, 11}, 100, 157};
inline constexpr Placed tech_scr_zone{{false, 584, 270, 220, 1, 0, 8}, 108, 146};
// Vertical lists.
inline constexpr Placed special_upgrades_scr_zone{{true, 600, 300, 80, 1, 0, 12}, 100, 145};
// The lab's two lists end inside the panel's frame: 289 and 217 high, not 305 and 235.
inline constexpr Placed level_lab_scr_zone{{true, 600, 289, 90, 1, 0, 11}, 99, 143};
inline constexpr Placed spec_lab_scr_zone{{true, 595, 217, 90, 1, 0, 0}, 102, 215};
inline constexpr Placed workers_builders_zone{{true, 600, 240, 135, 2, 300, 200}, 99, 150};
inline constexpr Placed office_workers_control_zone{{true, 375, 243, 75, 1, 0, 50}, 105, 164};

}  // namespace zones
