#pragma once
// A window declared as a table checked as data, with no renderer: every
// picture is artwork, every text was found, everything lies on the canvas.
// Header only: it reads the manifest from the test's own BV_SOURCE_DIR.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "Logic/conv.h"
#include "Main.h"
#include "Uni_core/Uni_screen.h"
#include "Uni_core/Uni_zone.h"

// Picture names of the artwork manifest (first column), empty when it is not there yet.
inline std::set<std::string> manifest_names() {
  std::set<std::string> names;
  std::ifstream in(BV_SOURCE_DIR "/data/pictures.tsv");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    names.insert(line.substr(0, line.find('\t')));
  }
  return names;
}

// What a window may do that the plain check forbids.
struct Declared_rules {
  int32_t width = 800, height = 480;
  int32_t shift = 0;  // design x the window is moved right by (the wide layout)
  // Widgets that may lie anywhere (stretched over the whole screen, rows).
  std::function<bool(const Widget&)> off_canvas{};
  std::set<std::string> past_right_edge{};  // only their right edge goes unchecked
  std::set<std::string> filled_later{};     // texts set by the refresh, empty at first
  bool named = false;                       // every widget has a name
  bool closes_act = false;                  // every close and cross does something
  bool manifest_optional = false;           // pictures unchecked while the manifest is missing
};

inline void check_declared(const Uni_screen& w, const std::set<std::string>& pictures,
                           const Declared_rules& rules = {}) {
  for (const auto& d : w.declared()) {
    const Widget& s = d.spec;
    SCOPED_TRACE(s.name);
    if (rules.named) {
      EXPECT_FALSE(s.name.empty());
    }
    if (!(rules.off_canvas && rules.off_canvas(s))) {
      const int32_t x = s.x + rules.shift;
      EXPECT_GE(x, 0);
      EXPECT_GE(s.y, 0);
      if (!rules.past_right_edge.count(s.name)) {
        EXPECT_LE(x + s.w, rules.width);
      }
      EXPECT_LE(s.y + s.h, rules.height);
    }
    if (!s.picture.empty() && !(rules.manifest_optional && pictures.empty())) {
      EXPECT_TRUE(pictures.count(s.picture)) << s.picture;
    }
    if (s.text && !rules.filled_later.count(s.name)) {
      EXPECT_FALSE(s.text->s.empty()) << "a text whose key is not in the table";
    }
    if (rules.closes_act && (s.name == "close" || s.name == "cross")) {
      EXPECT_TRUE(static_cast<bool>(s.tap));
    }
  }
}

// The panel picture "bg_big2" keeps its bottom 17 design pixels for its wooden
// frame and shadow. Every widget and list of a window (or of a tab panel shown
// in it) ends above them, so the frame stays in sight below the content.
inline constexpr int32_t panel_frame_bottom = 17;

// w is the window or one of the tab panels of owner, whose panel it is.
inline void check_inside_frame(const Uni_screen& w, const Uni_screen& owner) {
  const Widget* panel = nullptr;
  for (const auto& d : owner.declared())
    if (d.spec.name == "panel") panel = &d.spec;
  ASSERT_NE(panel, nullptr);
  const int32_t limit = panel->y + panel->h - panel_frame_bottom;
  for (const auto& d : w.declared()) {
    const Widget& s = d.spec;
    if (s.name == "panel" || (s.w >= 800 && s.h >= 480)) continue;  // the panel, a dimming layer
    SCOPED_TRACE(s.name);
    EXPECT_LE(s.y + s.h, limit);
  }
  for (const pf::DisplayObject* o : w.objects)
    if (const auto* z = dynamic_cast<const Uni_zone*>(o)) {
      SCOPED_TRACE("the list");
      EXPECT_LE(conv::to_int(z->y * Main::scale) + z->setup().height, limit);
    }
}

