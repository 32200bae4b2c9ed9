// The text-on-text check finds what it checks: a shot with no text shown
// fails it, as do two texts whose ink meets or a text on a mark; texts apart
// pass. Faults of the check itself would let every window shot pass.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/display.h"
#include "support/text_overlap.h"

namespace {

struct Shot {
  pf::Stage stage;
  pf::Container* window = stage.add<pf::Container>();

  Shot() {
    window->name = "window";
    window->x = 40;
    window->y = 30;
  }
  pf::TextField* text(const std::string& s, float x, float y) {
    auto* t = window->add<pf::TextField>();
    t->text = s;
    t->x = x;
    t->y = y;
    t->width = 200;
    t->height = 30;
    t->size = 20;
    t->color = {255, 255, 255, 255};
    return t;
  }
};

TEST(Text_overlap, AShotWithNoTextShownFails) {
  Shot empty;
  EXPECT_NONFATAL_FAILURE(text_overlap::expect_no_text_on_text(*empty.window), "texts shown");

  // Texts there, but none of them shows.
  Shot unseen;
  unseen.text("hidden", 0, 0)->visible = false;
  unseen.text("clear", 0, 40)->color.a = 0;
  unseen.text("   ", 0, 80);
  unseen.text("", 0, 120);
  unseen.text("faded", 0, 160)->alpha = 0;
  EXPECT_NONFATAL_FAILURE(text_overlap::expect_no_text_on_text(*unseen.window), "texts shown");

  // Clipped away entirely.
  Shot cut;
  cut.text("outside", 0, 0)->x = 300;
  cut.window->clip = pf::Rect{0, 0, 100, 100};
  EXPECT_NONFATAL_FAILURE(text_overlap::expect_no_text_on_text(*cut.window), "texts shown");

  // Fewer than the caller asks for.
  Shot one;
  one.text("Title", 0, 0);
  EXPECT_NONFATAL_FAILURE(text_overlap::expect_no_text_on_text(*one.window, {}, 2), "texts shown");
}

TEST(Text_overlap, TextsApartPassTextsThatMeetOrLieOnAMarkFail) {
  Shot apart;
  apart.text("Title", 0, 0);
  apart.text("Body", 0, 40);
  apart.text("   ", 0, 0);  // blanks have no ink to meet
  text_overlap::expect_no_text_on_text(*apart.window, {{300, 0, 20, 20}}, 2);
  EXPECT_EQ(text_overlap::inked_texts(*apart.window).size(), 2u);

  Shot over;
  over.text("Title", 0, 0);
  over.text("Body", 5, 4);
  EXPECT_NONFATAL_FAILURE(text_overlap::expect_no_text_on_text(*over.window), "text on text");

  // The mark is in stage pixels: the window's own offset counts.
  Shot marked;
  marked.text("Title", 0, 0);
  EXPECT_NONFATAL_FAILURE(text_overlap::expect_no_text_on_text(*marked.window, {{40, 30, 200, 30}}),
                          "text on a mark");
}

}  // namespace
