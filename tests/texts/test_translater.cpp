#include <gtest/gtest.h>

#include <string>

#include "Translater.h"
#include "main_param.h"

namespace {

// The start-up order: empty slots, English, then Russian only for "ru".
void fill_for(const std::string& lang) {
  Translater::Initialization();
  main_param::this_lang = lang;
  Translater::to_us();
  if (main_param::this_lang == "ru") Translater::to_rus();
  else Translater::to_us();
}

}  // namespace

TEST(Translater, SlotsAndFontPerLanguage) {
  struct Case {
    const char* lang;
    const char* font;
    const char* slot36;
    const char* role;
  };
  const Case cases[] = {
      {"ru", "Verdana", "Бешеный пылесос", "Руководитель"},
      {"en", "Cocogoose", "Office vacuum cleaner", "Director"},
      {"es", "Cocogoose", "Office vacuum cleaner", "Director"},
      {"RU", "Cocogoose", "Office vacuum cleaner", "Director"},
      {"ru-RU", "Cocogoose", "Office vacuum cleaner", "Director"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    fill_for(c.lang);
    EXPECT_EQ(main_param::font_main_name, c.font);
    ASSERT_EQ(Translater::all_texts.size(), 600u);
    EXPECT_EQ(Translater::all_texts[36], c.slot36);
    EXPECT_EQ(Translater::tr("Руководитель"), c.role);
    EXPECT_EQ(T("Руководитель"), c.role);
    EXPECT_EQ(Translater::all_texts[0], "");
    EXPECT_EQ(Translater::all_texts[2], "");
    EXPECT_EQ(Translater::all_texts[599], "");
  }
}

TEST(Translater, MissingKeyGivesEmptyText) {
  fill_for("en");
  EXPECT_EQ(Translater::tr("нет такого ключа"), "");
  EXPECT_EQ(Translater::slot(-1), "");
  EXPECT_EQ(Translater::slot(600), "");
}

TEST(Translater, PlaceholderReplacesFirstOccurrenceOnly) {
  fill_for("en");
  EXPECT_EQ(Translater::replace_first(T("Вам нужно 100"), "100", 650), "You need 650");
  fill_for("ru");
  EXPECT_EQ(Translater::replace_first(T("Вам нужно 100"), "100", 650), "Вам нужно 650");
  EXPECT_EQ(Translater::replace_first("1 of 1", "1", "12"), "12 of 1");
  EXPECT_EQ(Translater::replace_first("no digits", "5", "7"), "no digits");
  EXPECT_EQ(Translater::replace_first("5", "", "7"), "5");
}
