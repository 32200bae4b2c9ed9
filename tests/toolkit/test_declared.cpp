// A window declared as a table can be checked as data, with no renderer:
// every picture is artwork, every text was found, everything lies on the
// canvas, every button does something.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Translater.h"
#include "sample_window.h"
#include "support/declared_check.h"
#include "toolkit_env.h"

namespace {

// Pictures are checked once the manifest is there.
void check_window(const Uni_screen& w, const std::set<std::string>& pictures) {
  ::check_declared(w, pictures, {.closes_act = true, .manifest_optional = true});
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
  check_window(*w, pictures);
  EXPECT_EQ(w->declared().front().spec.name, "object_nomer800x480");  // the dimming layer first
  EXPECT_EQ(w->declared()[1].spec.name, "panel");
  for (Uni_sprite* row : w->list->array_of_items) check_window(*static_cast<Uni_screen*>(row), pictures);
}

}  // namespace
