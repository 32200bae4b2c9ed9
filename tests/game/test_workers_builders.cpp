// The staff window's Builders and Office tabs through real taps: the hire
// price, purchases that charge once, the cards and the list's length, the
// Office tab's gate and what it shows.
#include <SDL_ttf.h>

#include "Logic/Lbuilding.h"
#include "Logic/get_name.h"
#include "platform/px.h"
#include "platform/text.h"
#include "test_workers_env.h"

namespace {

class Workers_builders_test : public Workers_env {};

// Nobody is hired yet, so this pins the empty state: the arrow points the player to the hire
// button, the list has zero length, and the Office tab and its sign stay hidden.
TEST_F(Workers_builders_test, FreshTabOffersTheFirstBuilderForNine) {
  open_staff();
  ASSERT_TRUE(staff().visible);
  EXPECT_TRUE(builders().visible);
  // The expected label is the translated template with its 100 replaced by the price, so the check
  // doesn't depend on the wording of the text table.
  EXPECT_EQ(text_of(*builders().hire_button),
            Translater::replace_first(T("Нанять нового строителя\n100$"), "100", "9"));
  EXPECT_TRUE(builders().arrow->visible());
  EXPECT_EQ(builders().zone->content_length, 0);
  EXPECT_FALSE(staff().office_tab->visible());
  EXPECT_FALSE(staff().office_tab_sign->visible());
}

TEST_F(Workers_builders_test, HireChargesTheShownPriceOnceOrDoesNothing) {
  struct Case {
    const char* what;
    double money, left;
    int hired;
  };
  // Money equal to the price is enough (9 - 9 leaves 0), while 8 buys nothing and stays 8. NaN
  // must neither buy a builder nor turn into a number.
  const Case cases[] = {
      {"exactly the price", 9, 0, 1},
      {"one short", 8, 8, 0},
      {"no money at all", std::nan(""), std::nan(""), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case leaves one builder hired, so the staff is set back to none before each case;
    // otherwise the expected count and price would carry over.
    hire_builders(0);
    open_staff();
    main_param::total_money = c.money;
    tap(*builders().hire_button);
    EXPECT_EQ(Lworkers::count_open_worker(), c.hired);
    // NaN is unequal even to itself, so an equality check would fail although the money is
    // untouched; it needs its own test.
    if (std::isnan(c.left)) {
      EXPECT_TRUE(std::isnan(main_param::total_money));
    } else {
      EXPECT_DOUBLE_EQ(main_param::total_money, c.left);
    }
    EXPECT_FALSE(box().visible);  // a shortage says nothing
  }
}

TEST_F(Workers_builders_test, FirstHireShowsItsCardAndTheNextPrice) {
  open_staff();
  main_param::total_money = 9;
  tap(*builders().hire_button);
  EXPECT_EQ(text_of(*builders().hire_button),
            Translater::replace_first(T("Нанять нового строителя\n100$"), "100", "81"));
  EXPECT_FALSE(builders().arrow->visible());
  // The cast is to a reference, so an item of another type throws and fails the test instead of
  // giving a null pointer.
  auto& card = dynamic_cast<builder_zone_item&>(*builders().zone->array_of_items[0]);
  EXPECT_TRUE(card.visible);
  EXPECT_FALSE(builders().zone->array_of_items[1]->visible);
  // The saved name ends in a blank; the card draws it without.
  const std::string& name = Lworkers::workers_array[0].name;
  ASSERT_EQ(name.back(), ' ');
  // The assertion above makes sure that the one character cut off here is the blank and not a
  // letter of the name.
  EXPECT_EQ(text_of(*card.name_line), "#1. " + name.substr(0, name.size() - 1));
  EXPECT_EQ(text_of(*card.level_text), Translater::replace_first(T("Уровень 1"), "1", "1"));
  EXPECT_EQ(text_of(*card.persec_text), Translater::replace_first(T("5 в сек"), "5", "1"));
  EXPECT_EQ(card.polz_this2->polz_text->text->text, "0 / 100");
  EXPECT_EQ(events("flury_first_hire"), 1);

  // 81 is exactly the second price, so the purchase leaves 0. The event count must still be 1
  // afterwards, because the event belongs to the first hire alone.
  main_param::total_money = 81;
  tap(*builders().hire_button);
  EXPECT_EQ(Lworkers::open_worker, 2);
  EXPECT_DOUBLE_EQ(main_param::total_money, 0);
  EXPECT_EQ(events("flury_first_hire"), 1);
}

// Level 12 has to appear both as the level and as the output per second, which shows that the card
// derives both lines from the builder's level.
TEST_F(Workers_builders_test, CardShowsTheBuildersLevelAsOutput) {
  hire_builders(1);
  Lworkers::workers_array[0].level = 12;
  open_staff();
  auto& card = dynamic_cast<builder_zone_item&>(*builders().zone->array_of_items[0]);
  EXPECT_EQ(text_of(*card.level_text), Translater::replace_first(T("Уровень 1"), "1", "12"));
  EXPECT_EQ(text_of(*card.persec_text), Translater::replace_first(T("5 в сек"), "5", "12"));
}

// Two builders give a length of 135, which doesn't scroll, and three give 270, which does. Both
// ends are tested with drags longer than the list can follow.
TEST_F(Workers_builders_test, ListScrollsFromTheThirdBuilderWithinItsContent) {
  hire_builders(2);
  open_staff();
  EXPECT_EQ(builders().zone->content_length, 135);
  const double x = zones::workers_builders_zone.x + shift() + 150;
  drag(x, 350, x, 200);
  EXPECT_EQ(builders().zone->pos, 0);

  hire_builders(3);
  full_redraw();
  EXPECT_EQ(builders().zone->content_length, 270);
  // The finger moves up by 200, but the list stops at -30, where its content ends.
  drag(x, 350, x, 150);
  EXPECT_EQ(builders().zone->pos, -30);
  // Moving 180 down from -30 would give 150; the list must stop at 0 so that no gap opens above
  // the first card.
  drag(x, 200, x, 380);
  EXPECT_EQ(builders().zone->pos, 0);
}

TEST_F(Workers_builders_test, AllBuildersHiredRefusesWithoutTakingMoney) {
  hire_builders(Lworkers::worker_count);
  open_staff();
  // The money equals the price on the button, so a refusal can't come from a shortage; the full
  // staff is the only reason left.
  main_param::total_money = builders().price_it;
  const double before = main_param::total_money;
  tap(*builders().hire_button);
  EXPECT_EQ(main_param::total_money, before);
  EXPECT_EQ(Lworkers::count_open_worker(), Lworkers::worker_count);
}

// Two separate gates are checked on both sides of their limits: the tab is hidden at one builder
// and shown at two, and a tap on it is refused with a message at level 19 and accepted at 20.
TEST_F(Workers_builders_test, OfficeTabShowsFromTwoBuildersAndOpensFromLevelTwenty) {
  hire_builders(1);
  open_staff();
  EXPECT_FALSE(staff().office_tab->visible());
  hire_builders(2);
  // hire_builders changes the staff while the window is already open, so a redraw is needed before
  // the tab's visibility follows.
  full_redraw();
  ASSERT_TRUE(staff().office_tab->visible());

  Lcompany::level_company = 19;
  tap(*staff().office_tab);
  EXPECT_FALSE(office().visible);
  EXPECT_TRUE(builders().visible);
  ASSERT_TRUE(box().visible);
  EXPECT_EQ(box_title(), T("Низкий уровень"));
  EXPECT_EQ(box_text(), T("Нужен двадцатый уровень, чтобы получить доступ"));
  box().f_close_it();

  Lcompany::level_company = 20;
  tap(*staff().office_tab);
  EXPECT_TRUE(office().visible);
  EXPECT_FALSE(builders().visible);

  // Closed on the Office tab, it opens on it again.
  tap(*staff().cross);
  EXPECT_FALSE(staff().visible);
  open_staff();
  EXPECT_TRUE(office().visible);
  tap(*staff().builders_tab);
  EXPECT_TRUE(builders().visible);
  EXPECT_FALSE(office().visible);
}

TEST_F(Workers_builders_test, OfficeTabCountsSeatsAndElectricity) {
  open_office();
  ASSERT_TRUE(office().visible);
  EXPECT_EQ(text_of(*office().seats), "1/1");
  EXPECT_EQ(text_of(*office().electro), "25/25");

  // The single seat is now taken, so the free count before the slash drops from 1 to 0.
  // Electricity is unaffected by the hire: all 1500 units remain free.
  hire_staff(1);
  Lworkers::total_electro_in_office = 1500;
  full_redraw();
  EXPECT_EQ(text_of(*office().seats), "0/1");
  EXPECT_EQ(text_of(*office().electro), "1.50K/1500");  // free in short form, total in full
}

TEST_F(Workers_builders_test, OfficeButtonsOpenOneChildAtATime) {
  open_office();
  tap(office().item("tech_btn"));
  EXPECT_TRUE(tech().visible);
  tap(20, 20);  // the equipment list's dimming layer closes it
  EXPECT_FALSE(tech().visible);
  tap(office().item("staff_btn"));
  EXPECT_TRUE(staff_list().visible);
  tap(20, 20);
  tap(office().item("upgrade_office_btn"));
  EXPECT_TRUE(office_scr::s_upgrade_office->visible);
  EXPECT_FALSE(staff_list().visible);
  // Two classes have a member of this name. They must be different objects, or the visibility
  // check above could be met by the company screen's window.
  EXPECT_NE(office_scr::s_upgrade_office, company_scr::s_upgrade_office);

  // Left open, the equipment list is there again with the staff window.
  office_scr::s_upgrade_office->visible = false;
  tap(office().item("tech_btn"));
  // Hiding the main windows takes the staff window away without closing the equipment list inside
  // it, so reopening the staff window must bring back both the Office tab and the list.
  main_scene::hide_main_windows();
  open_staff();
  EXPECT_TRUE(office().visible);
  EXPECT_TRUE(tech().visible);
}

class Workers_builders_narrow : public Workers_env {
 public:
  // googletest constructs the fixture before it calls SetUp, so the size is already in place when
  // the environment is set up.
  Workers_builders_narrow() { screen_w = 1024, screen_h = 768; }
};

// A 5:3 canvas 1024 wide is about 614 high, so on a 768 high screen part of the stage lies outside
// it. The layer has to cover that part too, and the taps below try both areas.
TEST_F(Workers_builders_narrow, TheDimmingLayerShowsAndSwallowsTapsBesideThePanel) {
  open_staff();
  ASSERT_TRUE(staff().visible);
  full_redraw();
  ASSERT_NE(staff().dark_fon, nullptr);
  EXPECT_TRUE(staff().dark_fon->visible()) << "4:3 has no room beside the panel for the menu";
  const auto& box = *staff().dark_fon->box;
  EXPECT_LE(box.x, 0);
  EXPECT_GE(box.y + box.height, float(Main::hei));
  EXPECT_EQ(staff().item("panel").x(), conv::to_int(scene->left + 84)) << "no wide shift";

  // Below the panel lies the main screen's build area: the layer takes the tap.
  const double points = Lbuilding::building_array[0].now_build_point;
  // An unchanged build point count proves that the tap didn't reach the building underneath; the
  // window staying open shows that the layer doesn't close it either.
  tap(400, 470);
  EXPECT_TRUE(staff().visible);
  EXPECT_DOUBLE_EQ(Lbuilding::building_array[0].now_build_point, points);
  // And so on the stage below the canvas.
  stage.touch(pf::TouchPhase::Begin, 500, float(Main::hei - 3));
  stage.touch(pf::TouchPhase::End, 500, float(Main::hei - 3));
  EXPECT_TRUE(staff().visible);
  EXPECT_DOUBLE_EQ(Lbuilding::building_array[0].now_build_point, points);
  // The layer must not swallow taps meant for the panel itself, so the cross still has to close
  // the window.
  tap(*staff().cross);
  EXPECT_FALSE(staff().visible);
}

// The longest name a builder can draw fits the card's name line on one line,
// in the language's font at every fit of the canvas.
struct Names_case {
  int w, h;
  const char* lang;
};

class Builder_names : public Workers_env, public ::testing::WithParamInterface<Names_case> {
 protected:
  // Owns the second scene, the one laid out in the case's language; the inherited scene pointer
  // refers into this stage after SetUp.
  pf::Stage lang_stage;
  Builder_names() {
    screen_w = GetParam().w;
    screen_h = GetParam().h;
  }
  // A scene laid out in the language, as the program lays it out at start.
  void SetUp() override {
    Workers_env::SetUp();
    const bool ru = std::string(GetParam().lang) == "ru";
    // The Russian cases switch here, after the base setup and before the new scene is built; the
    // English ones keep the language the base setup leaves.
    if (ru) Translater::to_rus();
    auto made = std::make_unique<main_scene>();
    // The address has to be taken before the std::move below, which leaves made empty.
    Game_main::_main_scene = made.get();
    scene = Uni_sprite::put_on(lang_stage, std::move(made));
  }
};

TEST_P(Builder_names, TheLongestNameFitsOneLineOfTheNameBox) {
  const bool ru = std::string(GetParam().lang) == "ru";
  using List = std::vector<std::string>;
  // First names, then one or two surnames (Spanish names carry two).
  std::vector<std::vector<const List*>> kinds;
  if (ru) {
    kinds = {{&get_name::rus_name(), &get_name::rus_fam()}};
  } else {
    // The Spanish surname list is entered twice, so the widest surname is counted twice in the
    // longest name.
    kinds = {{&get_name::eng_name(), &get_name::eng_fam()},
             {&get_name::es_name(), &get_name::es_fam(), &get_name::es_fam()}};
  }
  // With everyone hired, the cards reach the last builder, whose three-digit number makes the
  // prefix before the name as long as it gets.
  hire_builders(Lworkers::worker_count);
  scene->s_workers_scr_show(1);
  const auto card = [&](int n) -> builder_zone_item& {
    return dynamic_cast<builder_zone_item&>(*builders().zone->array_of_items.at(n));
  };
  // Font and size come from a real card, so the widths are compared at the pixel size used on this
  // screen.
  const pf::TextField& last = *card(Lworkers::worker_count - 1).name_line->text;
  TTF_Font* font = pf::text::font(last.font, false, pf::px_round(last.size));
  ASSERT_NE(font, nullptr);
  const auto width = [&](const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return w;
  };
  // The names as the generator makes them: the widest of each list makes
  // the widest name, since widths add up. And one the eye caught wrapping.
  std::vector<std::string> names = {"Константин Александров "};
  for (const auto& k : kinds) {
    std::string name;
    for (const List* list : k) {
      std::string widest;
      // Each part is measured between two W's, so blanks at its ends count towards the width. The
      // W's are the same for all parts and don't affect which one wins; on a tie the earlier part
      // stays.
      for (const std::string& part : *list)
        if (width("W" + part + "W") > width("W" + widest + "W")) widest = part;
      name += widest;
    }
    names.push_back(name);
  }
  for (const std::string& name : names) {
    for (int n : {99, Lworkers::worker_count - 1}) {  // #100 and #200
      Lworkers::workers_array[n].name = name;
      // The card takes up the new name on a redraw, so the field must be read after it.
      full_redraw();
      const pf::TextField& field = *card(n).name_line->text;
      SCOPED_TRACE(field.text);
      ASSERT_EQ(field.text, "#" + std::to_string(n + 1) + ". " + name.substr(0, name.size() - 1));
      // What is drawn, wrapped as the renderer wraps it, is as tall as the
      // same text on one line.
      TTF_Font* f = pf::text::font_for(field.font, field.bold, pf::px_round(field.size), field.text);
      ASSERT_NE(f, nullptr);
      const SDL_Color white{255, 255, 255, 255};
      SDL_Surface* one = TTF_RenderUTF8_Blended(f, field.text.c_str(), white);
      // Wrapping happens at the field's width in whole pixels. A name that is too wide gets a
      // second line, which makes this surface taller than the one-line one.
      SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(f, field.text.c_str(), white,
                                                          Uint32(pf::px_round(field.width)));
      ASSERT_TRUE(one && drawn);
      EXPECT_EQ(drawn->h, one->h) << "wraps in " << pf::px_round(field.width) << " px";
      // SDL_ttf hands the surfaces over to the caller, so both are freed in each round.
      SDL_FreeSurface(one);
      SDL_FreeSurface(drawn);
    }
  }
}

// The sizes cover a screen of the canvas's own 5:3 shape, a narrower 4:3 one and a wider 16:9 one,
// since rounding of font size and field width can differ between them.
INSTANTIATE_TEST_SUITE_P(Sizes, Builder_names,
                         ::testing::Values(Names_case{800, 480, "ru"}, Names_case{1024, 768, "ru"},
                                           Names_case{1920, 1080, "ru"}, Names_case{800, 480, "en"},
                                           Names_case{1024, 768, "en"},
                                           Names_case{1920, 1080, "en"}),
                         [](const auto& p) {
                           // Gives names such as ru_800x480; googletest accepts only letters,
                           // digits and underscores here, and the names must be unique.
                           return std::string(p.param.lang) + "_" + std::to_string(p.param.w) +
                                  "x" + std::to_string(p.param.h);
                         });

}  // namespace
