// The tutorial: its transitions and texts, and how the main screen shows the
// text and the arrow.
#include "Game/Workers/workers_scr.h"
#include "Game/main_scene.h"
#include "Logic/Lbuilding.h"
#include "Logic/Lcompany.h"
#include "Logic/Lmain_scene.h"
#include "Logic/Lworkers.h"
#include "Uni_core/save_load/game_save.h"
#include "game_env.h"

namespace {

const char* const k0 = "Чтобы строить дом щелкайте на нем.\nЗа строительство вы получите деньги";
const char* const k1 = "Теперь вы можете нанимать строителей. Нажмите на кнопку слева и наймите одного";
const char* const k1h =
    "Продолжайте строить здания. Заработанные деньги повышают ваш уровень, а за каждый уровень вы "
    "будете получать звезды";
const char* const k3 =
    "Вы получили новый уровень. Ваших звезд хватит, чтобы открыть новое здание. Откройте новое "
    "здание";
const char* const k4 =
    "Вы открыли новое здание. Продолжайте строить. На 4-ом уровне вы получите доступ к "
    "лаборатории.";
const char* const k5 =
    "Вам наконец стала доступна лаборатория. Вы можете потратить свои деньги на прокачку зданий";
const char* const k6 =
    "Стал доступен экран города. Вы можете посмотреть сколько у вас зданий и каких не хватает. От "
    "количества жителей зависит прибыль от строительства";

struct Step {
  int from;
  double money;
  int level, open_types, builders;
  int to;
  const char* key;  // nullptr: the empty text
};

class Tutorial : public Game_env {
 protected:
  void set(const Step& s) {
    Lmain_scene::main_text_study = s.from;
    main_param::total_money = s.money;
    Lcompany::level_company = s.level;
    for (int i = 0; i < Lbuilding::type_count; ++i)
      Lbuilding::building_array[i].open = i < s.open_types ? 1 : 0;
    for (int i = 0; i < Lworkers::worker_count; ++i)
      Lworkers::workers_array[i].open = i < s.builders ? 1 : 0;
  }
};

TEST_F(Tutorial, TransitionsAndTexts) {
  const Step steps[] = {
      {0, 4, 1, 1, 0, 0, k0},
      {0, 9, 1, 1, 0, 0, k0},         // money must be above 9
      {0, 10, 1, 1, 0, 1, k1},
      {1, 0, 1, 1, 1, 1, k1h},        // a builder hired: another text, same state
      {1, 0, 2, 1, 0, 3, k3},
      {0, 10, 3, 1, 0, 3, k3},        // a loaded save passes 0, 1 and rests at 3
      {0, 10, 3, 2, 0, 4, k4},        // ... or at 4 with a second type
      {1, 0, 2, 2, 0, 4, k4},         // level 2 and a second type together: 1 to 4
      {0, 0, 1, 2, 0, 4, k4},         // a second type open leads from any state below 4
      {3, 0, 2, 1, 0, 3, k3},
      {4, 0, 3, 2, 0, 4, k4},
      {4, 0, 4, 2, 0, 5, k5},
      {4, 0, 10, 2, 0, 6, k6},        // 4 to 5 to 6 in one call
      {5, 0, 9, 2, 0, 5, k5},
      {6, 0, 30, 5, 3, 6, k6},        // 6 is final for the step
      {7, 1e9, 30, 11, 9, 7, nullptr},
      {2, 0, 1, 1, 0, 2, k1},         // a stored 2 goes on as 1
      {2, 0, 2, 1, 0, 3, k3},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "from " << s.from << " money " << s.money << " level "
                                    << s.level << " open " << s.open_types);
    set(s);
    const std::string text = Lmain_scene::main_text();
    EXPECT_EQ(Lmain_scene::main_text_study, s.to);
    EXPECT_EQ(text, s.key ? T(s.key) : "");
    EXPECT_FALSE(s.key && text.empty()) << "the key is in the text table";
  }
}

TEST_F(Tutorial, StateThreeSendsItsEventOnceAndOnlyWhenItRestsThere) {
  set({1, 0, 2, 2, 0, 4, k4});
  Lmain_scene::main_text();
  EXPECT_EQ(scene_recorder().event_count("flury_flury_before_open_build"), 0);
  set({1, 0, 2, 1, 0, 3, k3});
  Lmain_scene::main_text();
  Lmain_scene::main_text();
  EXPECT_EQ(scene_recorder().event_count("flury_flury_before_open_build"), 1);
  EXPECT_EQ(main_param::flury_before_open_build, 1);
}

TEST_F(Tutorial, AFreshGameLeadsToTheStaffButton) {
  for (int i = 0; i < 32; ++i) tap(400, 300);
  EXPECT_EQ(main_param::total_money, 12);
  // The redraw after the second completion moved to state 1 with the hiring text...
  EXPECT_EQ(Lmain_scene::main_text_study, 1);
  EXPECT_EQ(scene->text_main->text->text, T(k1));
  full_redraw();
  // ... and from the redraw after that the arrow points at the staff button.
  EXPECT_TRUE(scene->left_arrow->visible());
  EXPECT_EQ(scene->left_arrow->y(), 97);

  Lworkers::buy_new_worker();
  EXPECT_EQ(scene->text_main->text->text, T(k1h));
  EXPECT_FALSE(scene->left_arrow->visible());
  EXPECT_EQ(Lmain_scene::main_text_study, 1);
}

TEST_F(Tutorial, TheArrowFollowsTheStateBeforeTheStep) {
  struct Case {
    int state, level;
    int y;  // -1: hidden
  } cases[] = {{0, 1, -1}, {3, 2, 178}, {4, 3, -1}, {5, 5, 335}, {6, 10, 410},
               {6, 11, -1}, {7, 12, -1}};
  Lbuilding::building_array[1].open = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Lmain_scene::main_text_study = c.state;
    Lcompany::level_company = c.level;
    full_redraw();
    EXPECT_EQ(scene->left_arrow->visible(), c.y >= 0);
    if (c.y >= 0) {
      EXPECT_EQ(scene->left_arrow->y(), c.y);
      EXPECT_EQ(scene->left_arrow->x(), conv::to_int(scene->left + 80));  // 800x480 is wide
    }
  }
  // Reaching level 2 in state 1 moves to 3 in this redraw; the arrow follows on the next.
  Lmain_scene::main_text_study = 1;
  Lcompany::level_company = 2;
  Lbuilding::building_array[1].open = 0;
  Lworkers::buy_new_worker();
  EXPECT_EQ(Lmain_scene::main_text_study, 3);
  EXPECT_FALSE(scene->left_arrow->visible());
  full_redraw();
  EXPECT_EQ(scene->left_arrow->y(), 178);
}

TEST_F(Tutorial, TheTextGoesForGoodAfterLevelElevenPastStateFive) {
  Lbuilding::building_array[1].open = 1;
  Lmain_scene::main_text_study = 6;
  Lcompany::level_company = 11;
  full_redraw();
  EXPECT_TRUE(scene->text_main->visible());
  EXPECT_EQ(scene->text_main->text->text, T(k6));
  EXPECT_FALSE(scene->left_arrow->visible());
  Lcompany::level_company = 12;
  full_redraw();
  EXPECT_FALSE(scene->text_main->visible());
  full_redraw();
  EXPECT_FALSE(scene->text_main->visible());
}

TEST_F(Tutorial, TheCityButtonEndsIt) {
  Lbuilding::building_array[1].open = 1;
  Lmain_scene::main_text_study = 6;
  Lcompany::level_company = 10;
  full_redraw();
  ASSERT_TRUE(scene->button_6->visible());
  tap(*scene->button_6);
  EXPECT_EQ(Lmain_scene::main_text_study, 7);
  full_redraw();
  EXPECT_EQ(scene->text_main->text->text, "");
  EXPECT_FALSE(scene->left_arrow->visible());
}

// The end is kept: after a restart from the save it wrote, no text and no
// arrow return, neither at levels 10 and 11 nor later.
TEST_F(Tutorial, TheCityButtonEndsItForGoodAcrossARestart) {
  Lbuilding::building_array[1].open = 1;
  Lmain_scene::main_text_study = 6;
  Lcompany::level_company = 10;
  full_redraw();
  tap(*scene->button_6);
  ASSERT_EQ(Lmain_scene::main_text_study, 7);
  const nlohmann::json saved = game_save::build();
  for (int level : {10, 11, 12}) {
    SCOPED_TRACE(level);
    fresh_game(3);
    game_save::apply_record(saved);
    Lcompany::level_company = level;
    EXPECT_EQ(Lmain_scene::main_text_study, 7);
    full_redraw();
    EXPECT_EQ(scene->text_main->text->text, "");
    EXPECT_FALSE(scene->left_arrow->visible());
    EXPECT_EQ(game_save::build()["Lmain_scene_main_text_study"], 7);
  }
}

TEST_F(Tutorial, MenuButtonsFollowTheState) {
  Lcompany::level_company = 2;
  struct Case {
    int state;
    bool list, lab, city;
  } cases[] = {{3, false, false, false}, {4, true, false, false}, {5, true, true, false},
               {6, true, true, true}, {7, true, true, true}};
  Lbuilding::building_array[1].open = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Lmain_scene::main_text_study = c.state;
    full_redraw();
    EXPECT_TRUE(scene->button_1->visible());
    EXPECT_EQ(scene->button_4->visible(), c.list);
    EXPECT_EQ(scene->button_5->visible(), c.lab);
    EXPECT_EQ(scene->button_6->visible(), c.city);
  }
}

}  // namespace
