/*
 * Fills the game's global text tables for a device language and checks what the lookups then give.
 * The tables and the chosen language are static state shared by the tests, so a test that looks
 * texts up first runs fill_for, and the fixture puts English back afterwards. The checks run from
 * the raw rows of data/texts.tsv, through the loaded keys and numbered slots, to the texts that T,
 * tr and slot return in each language. The last tests put live values in place of a text's sample
 * digits and compare the constants named in the English with those of its key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Translater.h"
#include "main_param.h"

namespace {

// The start-up order: empty slots, English, then Russian only for "ru"
// (every other device runs the English fill a second time).
void fill_for(const std::string& lang) {
  // The tests switch languages within one process, so a fill has to start from emptied slots.
  // After a Russian fill holding 268 texts, an English one must hold 266 again.
  Translater::Initialization();
  main_param::this_lang = lang;
  Translater::to_us();
  // The match is exact: "RU", "ru-RU" and an empty code all take the English branch. The Russian
  // fill runs on top of the English one, so it has to replace what that wrote.
  if (main_param::this_lang == "ru") Translater::to_rus();
  else Translater::to_us();
}

bool has_cyrillic(const std::string& s) {
  // Cyrillic letters are the two-byte sequences D0 xx / D1 xx in UTF-8.
  return std::any_of(s.begin(), s.end(), [](char c) {
    // Where char is signed, the byte D0 reads as -48 and would never equal 0xD0 (208), hence the
    // cast. Looking at single bytes is enough: in valid UTF-8 the bytes after a lead byte lie in
    // 80 to BF, so D0 and D1 occur only as lead bytes. Ж, for example, is D0 96.
    unsigned char u = static_cast<unsigned char>(c);
    return u == 0xD0 || u == 0xD1;
  });
}

std::size_t count_of(const std::string& s, char c) {
  return static_cast<std::size_t>(std::count(s.begin(), s.end(), c));
}

// Keys that have no English text: on an English device they look up as empty. They are the
// difference between the 268 keys and the 266 English texts, so a change here changes those counts
// too.
const std::set<std::string> russian_only = {"5555555", "v 1.0.8"};

class TranslaterTest : public ::testing::Test {
 protected:
  // The tables outlive the test. "us" is not "ru", so this leaves the English texts and font for
  // whatever runs next in the process.
  void TearDown() override { fill_for("us"); }
};

}  // namespace

TEST_F(TranslaterTest, TableHoldsEveryKeyOnce) {
  const auto& keys = Translater::keys();
  EXPECT_EQ(keys.size(), 268u);
  std::set<std::string> distinct;
  std::size_t with_en = 0;
  for (const auto& e : keys) {
    distinct.insert(e.ru);
    if (e.has_en) {
      ++with_en;
    } else {
      // This catches an unexpected key without English. The opposite slip, a listed key that has
      // gained English, shows in the count of 266 below.
      EXPECT_TRUE(russian_only.count(e.ru)) << e.ru;
    }
  }
  // A set drops repeats, so a key entered twice would make this smaller than the table's own size.
  EXPECT_EQ(distinct.size(), 268u);
  EXPECT_EQ(with_en, 266u);
  EXPECT_EQ(Translater::slots().size(), 9u);
}

// The data file loads whole: no row is dropped as malformed and no field
// holds an escape the loader does not know.
TEST_F(TranslaterTest, DataFileRowsAllLoad) {
  // Binary mode keeps a carriage return in the line on platforms that translate line ends, so the
  // check for it below can see one.
  std::ifstream in(std::string(BV_SOURCE_DIR) + "/data/texts.tsv", std::ios::binary);
  ASSERT_TRUE(in.good());
  std::string line;
  std::size_t rows = 0;
  bool header = false;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (line[0] == '#') {
      header = true;
      continue;
    }
    ++rows;
    EXPECT_EQ(line.find('\r'), std::string::npos) << line;
    // These are raw tabs, which part a row into two or three fields. A tab inside a text has to be
    // written as an escape, or it would count as one more field.
    std::size_t tabs = count_of(line, '\t');
    EXPECT_TRUE(tabs == 1 || tabs == 2) << line;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != '\\') continue;
      ASSERT_LT(i + 1, line.size()) << line;
      char e = line[i + 1];
      EXPECT_TRUE(e == 'n' || e == 't' || e == '\\') << line;
      // Steps over the escaped character, so that the second backslash of a pair is not taken for
      // the start of another escape. In two backslashes followed by n, the pair is one escape and
      // the n is a plain letter.
      ++i;
    }
  }
  EXPECT_TRUE(header);
  // The left side counts raw rows and the right side what was loaded, 268 keys and 9 slots, so a
  // row dropped in loading makes the sides differ (277 against 276).
  EXPECT_EQ(rows, Translater::keys().size() + Translater::slots().size());
}

TEST_F(TranslaterTest, LanguageChoosesTextsSlotsAndFont) {
  struct Case {
    const char* lang;
    bool russian;
  };
  const Case cases[] = {{"ru", true}, {"en", false}, {"es", false}, {"RU", false},
                        {"ru-RU", false}, {"us", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    fill_for(c.lang);
    EXPECT_EQ(main_param::font_main_name, c.russian ? "Verdana" : "Cocogoose");
    EXPECT_EQ(T("Закрыть"), c.russian ? "Закрыть" : "Close");
    EXPECT_EQ(Translater::tr("Руководитель"), c.russian ? "Руководитель" : "Director");
    EXPECT_EQ(T("v 1.0.8"), c.russian ? "v 1.0.8" : "");
    EXPECT_EQ(T("5555555"), c.russian ? "5555555" : "");
    EXPECT_EQ(Translater::all_texts_d.size(), c.russian ? 268u : 266u);
    for (const auto& e : Translater::keys()) {
      // In English this also covers the two keys without a translation: their en field must be
      // empty, as their lookup is.
      EXPECT_EQ(T(e.ru), c.russian ? e.ru : e.en) << e.ru;
    }
  }
}

TEST_F(TranslaterTest, NumberedSlots) {
  struct Slot {
    int n;
    const char* ru;
    const char* en;
  };
  const Slot used[] = {
      {1, "Общий бонус денег от стройки", "Total construction bonus"},
      {30, "Кондиционер", "Air-conditioner"},
      {31, "Холодильник", "Fridge"},
      {32, "Микроволновка", "Microwave"},
      {33, "Автомат с газировкой", "Beverage machine"},
      {34, "Умная книжка", "Clever book"},
      {35, "Проектор", "Projector"},
      {36, "Бешеный пылесос", "Office vacuum cleaner"},
      {37, "Кофемашина", "Coffee machine"},
  };
  Translater::Initialization();
  // Stops the test here on a wrong size, since the loops below index up to 599 without a bounds
  // check.
  ASSERT_EQ(Translater::all_texts.size(), 600u);
  for (const auto& s : Translater::all_texts) EXPECT_EQ(s, "");

  for (bool russian : {true, false}) {
    SCOPED_TRACE(russian ? "ru" : "en");
    fill_for(russian ? "ru" : "en");
    ASSERT_EQ(Translater::all_texts.size(), 600u);
    std::set<int> seen;
    for (const Slot& s : used) {
      EXPECT_EQ(Translater::all_texts[static_cast<std::size_t>(s.n)], russian ? s.ru : s.en);
      // The slot is read both directly and through the accessor, which must agree. Only the
      // accessor takes numbers outside 0 to 599, and it answers those with an empty text.
      EXPECT_EQ(Translater::slot(s.n), russian ? s.ru : s.en);
      seen.insert(s.n);
    }
    for (int n = 0; n < 600; ++n)
      if (!seen.count(n)) {
        EXPECT_EQ(Translater::all_texts[static_cast<std::size_t>(n)], "") << n;
      }
    EXPECT_EQ(Translater::slot(-1), "");
    EXPECT_EQ(Translater::slot(600), "");
  }
}

// The fills write into whatever is there; a table never initialised still
// gets its 600 slots instead of writing past the end.
TEST_F(TranslaterTest, FillWithoutInitialisationStillSizesTheSlots) {
  // Leaves no slots at all, so the fill has to make all 600 before it can write number 36.
  Translater::all_texts.clear();
  Translater::to_us();
  ASSERT_EQ(Translater::all_texts.size(), 600u);
  EXPECT_EQ(Translater::all_texts[36], "Office vacuum cleaner");
}

TEST_F(TranslaterTest, MissingKeyGivesEmptyText) {
  fill_for("en");
  EXPECT_EQ(T("нет такого ключа"), "");
  EXPECT_EQ(T(""), "");
  EXPECT_EQ(T("Закрыть "), "");  // a blank is part of the key
  fill_for("ru");
  EXPECT_EQ(T("нет такого ключа"), "");
}

TEST_F(TranslaterTest, KeysKeepTheirBlanksAndNearTwinsStayApart) {
  fill_for("en");
  EXPECT_EQ(T(" (в итоге)"), " (totally)");
  // This key is two blanks and its text is the same two blanks. A missing key would give an empty
  // text, so the check shows that the row survived loading untrimmed.
  EXPECT_EQ(T("  "), "  ");
  EXPECT_EQ(T("Реклама недоступна. Что-то пошло не так. Проверьте доступ к интернету и "
              "попробуйте еще раз. "),
            "The advertisment is not available. Something went wrong. Check the internet "
            "access and try again. ");
  EXPECT_EQ(T("Реклама недоступна"), "Ad Not Available");
  // Differs from the next key only by the final colon, yet has its own wording. Its English has a
  // line break that the key lacks, which is why EnglishFollowsTheKeysForm exempts it.
  EXPECT_EQ(T("Доступно электроэнергии"), "Available \nelectricity");
  EXPECT_EQ(T("Доступно электроэнергии:"), "Available electric energy:");
  EXPECT_EQ(T("Свободно мест \nв офисе"), "Vacant places \nin the office");
  EXPECT_EQ(T("Свободно мест в офисе:"), "Vacant places in the office:");
  EXPECT_EQ(T("Открыть окно \nособых прокачек"), "Open the window \n of special upgrades");
  // Keys whose English could be either of two wordings: the one named here is
  // the one the table gives.
  EXPECT_EQ(T("У вас нехватает денег"), "Not enough money");
  EXPECT_EQ(T("Исследования"), "Research");
  EXPECT_EQ(T("Вы получили новый уровень. Ваших звезд хватит, чтобы открыть новое здание. "
              "Откройте новое здание"),
            "You reached a new level. You have enough stars to unlock a new building. Unlock a "
            "new building");
  EXPECT_EQ(T("Выключить"), "Turn off");
  EXPECT_EQ(T("Включить"), "Turn on");
}

// Whole-table rules: keys without Cyrillic are their own English, and the
// English keeps the key's line breaks (one key breaks its English on purpose).
TEST_F(TranslaterTest, EnglishFollowsTheKeysForm) {
  for (const auto& e : Translater::keys()) {
    // The two Russian-only keys have no English to compare and would fail the check for an empty
    // text.
    if (!e.has_en) continue;
    SCOPED_TRACE(e.ru);
    EXPECT_FALSE(has_cyrillic(e.en));
    EXPECT_FALSE(e.en.empty());
    if (!has_cyrillic(e.ru)) {
      EXPECT_EQ(e.en, e.ru);
    }
    if (e.ru != "Доступно электроэнергии") {
      EXPECT_EQ(count_of(e.en, '\n'), count_of(e.ru, '\n'));
    }
    EXPECT_EQ(e.ru.find('\t'), std::string::npos);
    EXPECT_EQ(e.en.find('\t'), std::string::npos);
  }
}

TEST_F(TranslaterTest, PlaceholdersReplaceTheirFirstDigits) {
  struct Case {
    const char* key;
    const char* digits;
    const char* value;
    const char* ru;
    const char* en;
  };
  const Case cases[] = {
      {"Вам нужно 100", "100", "650", "Вам нужно 650", "You need 650"},
      {"Уровень: 1", "1", "12", "Уровень: 12", "Level: 12"},
      {"Бонус от города\n+5%", "5", "17", "Бонус от города\n+17%", "City bonus\n+17%"},
      {"На следующем уровне вы получите еще 10 звезд", "10", "12",
       "На следующем уровне вы получите еще 12 звезд", "You will get 12 stars more next level"},
      {"Нанять нового строителя\n100$", "100", "1.2K", "Нанять нового строителя\n1.2K$",
       "Hire a new builder\n1.2K$"},
      {"Уровень 1", "1", "3", "Уровень 3", "Level 3"},
      {"5 в сек", "5", "11", "11 в сек", "11 per sec"},
      {"Навык: 5", "5", "7", "Навык: 7", "Skill: 7"},
      {"Бонус звезд за каждый\n уровень компании\n+5%", "5", "9",
       "Бонус звезд за каждый\n уровень компании\n+9%", "Star bonus for every\n company level\n+9%"},
      {"Деньги за \nпостройку здания \n+5%", "5", "9", "Деньги за \nпостройку здания \n+9%",
       "Money for \nhouse construction \n+9%"},
      {"Скорость набора опыта строителями\n+5%", "5", "9",
       "Скорость набора опыта строителями\n+9%", "Speed of gaining experience by builders\n+9%"},
      {"Бонус для лаборатории\n+5%", "5", "9", "Бонус для лаборатории\n+9%",
       "Laboratory bonus\n+9%"},
      {"Текущее значение 0%", "0", "40", "Текущее значение 40%", "Current value 40%"},
      {"(Текущая прибыльность 50$)", "50", "75", "(Текущая прибыльность 75$)",
       "(Current profit 75$)"},
      {"Поднять прибыльность стройки до 100$", "100", "150",
       "Поднять прибыльность стройки до 150$", "Increase building profit to 150$"},
      {"1 уровень", "1", "4", "4 уровень", "4 level"},
  };
  for (bool russian : {true, false}) {
    fill_for(russian ? "ru" : "en");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      // The digits are searched for in the translated text, so the same sample number must stand
      // in both languages. "Уровень: 1" becomes "Level: 1" and then, with 1 replaced by 12,
      // "Level: 12". A translation that spelled the number out would come back unchanged.
      EXPECT_EQ(Translater::replace_first(T(c.key), c.digits, c.value), russian ? c.ru : c.en);
    }
  }
  fill_for("en");
  EXPECT_EQ(Translater::replace_first(T("Вам нужно 100"), "100", 650), "You need 650");
  // A whole double must print without decimals: 12.0 gives "12", not "12.000000".
  EXPECT_EQ(Translater::replace_first(T("Уровень: 1"), "1", 12.0), "Level: 12");
  // Only the first match changes, and the inserted text is not searched again, though "12" itself
  // holds a "1".
  EXPECT_EQ(Translater::replace_first("1 of 1", "1", "12"), "12 of 1");
  EXPECT_EQ(Translater::replace_first("no digits", "5", "7"), "no digits");
  // An empty search text must change nothing. A plain string search finds it at position 0, which
  // would put the value in front and give "75".
  EXPECT_EQ(Translater::replace_first("5", "", "7"), "5");
  EXPECT_EQ(Translater::replace_first("", "5", "7"), "");
}

// The English states the same constants as the Russian (hours, days, levels).
TEST_F(TranslaterTest, EnglishKeepsTheConstantsOfItsKey) {
  struct Case {
    const char* key;
    std::vector<const char*> must_hold;
  };
  const Case cases[] = {
      {"Бесплатная прокачка допустима только раз в 4 часа", {"4 hours"}},
      {"При желании вы можете объявить карнавал. Карналал удвоит ваше неселение. Но карнавал "
       "нельзя проводить чаще чем раз в 2 часа.",
       {"double", "2 hours"}},
      {"Учитываются только ресурсы полученные за срок не более двух суток", {"2 days"}},
      {"Сейчас переезд недоступен. Для переезда вы должны довести население города до 100к",
       {"100k"}},
      {"Нужен четвертый уровень, чтобы получить доступ.", {"4"}},
      {"Нужен пятый уровень, чтобы получить доступ", {"5"}},
      {"Нужен десятый уровень, чтобы получить доступ.", {"10"}},
      {"Нужен двадцатый уровень, чтобы получить доступ", {"20"}},
      {"Опыт зависит от заработанных денег\nЗа каждый уровень вы будете получать звезды.",
       {"Experience depends on earned money\n", "stars", "level"}},
  };
  fill_for("en");
  for (const Case& c : cases) {
    const std::string en = T(c.key);
    // The fragments are matched as case-sensitive substrings. A key missing from the table fails
    // here as well, since its lookup gives an empty text that holds none of them.
    for (const char* s : c.must_hold) EXPECT_NE(en.find(s), std::string::npos) << c.key << " -> " << en;
  }
}
