// A window declared as a table can be checked as data, with no renderer:
// every picture is artwork, every text was found, everything lies on the
// canvas, every button does something.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "Translater.h"
#include "sample_window.h"
#include "toolkit_env.h"

namespace {

// Picture names of the artwork manifest (first column), empty when it is not there yet.
std::set<std::string> manifest_names() {
  std::set<std::string> names;
  std::ifstream in(BV_SOURCE_DIR "/data/pictures.tsv");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    names.insert(line.substr(0, line.find('\t')));
  }
  return names;
}

void check_declared(const Uni_screen& w, const std::set<std::string>& pictures) {
  for (const auto& d : w.declared()) {
    const Widget& s = d.spec;
    SCOPED_TRACE(s.name);
    EXPECT_GE(s.x, 0);
    EXPECT_GE(s.y, 0);
    EXPECT_LE(s.x + s.w, 800);
    EXPECT_LE(s.y + s.h, 480);
    if (!s.picture.empty() && !pictures.empty()) {
      EXPECT_TRUE(pictures.count(s.picture)) << s.picture;
    }
    if (s.text) {
      EXPECT_FALSE(s.text->s.empty()) << "a text whose key is not in the table";
    }
    if (s.name == "close" || s.name == "cross") {
      EXPECT_TRUE(static_cast<bool>(s.tap));
    }
  }
}

class Declared_test : public Toolkit_env {
 protected:
  void SetUp() override {
    Toolkit_env::SetUp();
    Translater::Initialization();
    Translater::to_rus();
  }
  void TearDown() override {
    Translater::Initialization();
    Toolkit_env::TearDown();
  }
};

TEST_F(Declared_test, SampleWindowAndItsRowsAreSoundAsData) {
  auto* w = put<sample_window>();
  const auto pictures = manifest_names();
  check_declared(*w, pictures);
  EXPECT_EQ(w->declared().front().spec.name, "object_nomer800x480");  // the dimming layer first
  EXPECT_EQ(w->declared()[1].spec.name, "panel");
  for (Uni_sprite* row : w->list->array_of_items) check_declared(*static_cast<Uni_screen*>(row), pictures);
}

}  // namespace
