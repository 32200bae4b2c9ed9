#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "Translater.h"
#include "key_scan.h"

namespace {

std::set<std::string> table_keys() {
  std::set<std::string> s;
  for (const auto& e : Translater::keys()) s.insert(e.ru);
  return s;
}

}  // namespace

TEST(KeyScan, FindsEveryLookupForm) {
  const std::string src = R"src(
#include "Translater.h"
// T("in a line comment") is skipped
/* Translater::tr("in a block comment") too */
void f(const std::string& key, int n) {
  auto a = Translater::tr("Закрыть");
  auto b = T("Выбрать \nдругой дом");
  const char* c = TK("Вы не можете выключить строительство всех зданий. Рабочие должны "
                     "работать без остановки");
  auto d = Translater::tr(key);        // not a literal: not listed
  auto e = T("Вам нужно " + std::to_string(n));
  auto g = obj.T("member, not the alias");
  auto h = T(R"(raw)");
  auto i = T("quote \" and \\ and \x41\u0416");
  char q = '"'; auto j = T("after a char literal");
  int k = 1'000; auto l = T("after a digit separator");
}
)src";
  const auto uses = scan_keys(src);
  ASSERT_EQ(uses.size(), 8u);
  EXPECT_EQ(uses[0].form, "Translater::tr");
  EXPECT_EQ(uses[0].key, "Закрыть");
  EXPECT_EQ(uses[0].line, 6);
  EXPECT_EQ(uses[1].form, "T");
  EXPECT_EQ(uses[1].key, "Выбрать \nдругой дом");
  EXPECT_EQ(uses[2].form, "TK");
  EXPECT_EQ(uses[2].key,
            "Вы не можете выключить строительство всех зданий. Рабочие должны работать без "
            "остановки");
  EXPECT_FALSE(uses[3].constant);
  EXPECT_EQ(uses[3].line, 11);
  EXPECT_EQ(uses[4].key, "raw");
  EXPECT_EQ(uses[5].key, "quote \" and \\ and AЖ");
  EXPECT_EQ(uses[6].key, "after a char literal");
  EXPECT_EQ(uses[7].key, "after a digit separator");
  for (const auto& u : uses) EXPECT_EQ(u.constant, u.line != 11) << u.line;
}

// A Russian literal that reaches the table through a helper, not a lookup,
// is invisible to the key check: the bare scan lists it.
TEST(KeyScan, ListsRussianLiteralsOutsideALookup) {
  const std::string src = R"src(
auto plate = [](const char* key) { return T(key); };
auto a = plate("+ 100 XP");                       // ASCII: not Russian text
auto b = plate("Бонус от города\n+5%");          // listed
auto c = plate(TK("Бонус для лаборатории\n+5%")); // seen by the key check
auto d = T("Закрыть");
// plate("Ошибка") in a comment is skipped
auto e = box(1, "На этом экране "
                "вы можете");                     // listed, joined
auto f = T("Вам нужно " + n);                     // a lookup, even if not constant
)src";
  const auto bare = scan_bare_russian(src);
  ASSERT_EQ(bare.size(), 2u);
  EXPECT_EQ(bare[0].key, "Бонус от города\n+5%");
  EXPECT_EQ(bare[0].line, 4);
  EXPECT_EQ(bare[1].key, "На этом экране вы можете");
  EXPECT_EQ(bare[1].line, 8);
}

// Every key looked up in src/ is in the table: a mistyped key would show nothing.
TEST(KeyScan, EveryKeyInTheSourceIsInTheTable) {
  const std::set<std::string> keys = table_keys();
  ASSERT_EQ(keys.size(), 268u);
  const std::filesystem::path root = std::filesystem::path(BV_SOURCE_DIR) / "src";
  ASSERT_TRUE(std::filesystem::is_directory(root));
  int files = 0, lookups = 0;
  for (const auto& f : std::filesystem::recursive_directory_iterator(root)) {
    if (!f.is_regular_file()) continue;
    const std::string ext = f.path().extension().string();
    if (ext != ".cpp" && ext != ".h" && ext != ".hpp" && ext != ".cc") continue;
    std::ifstream in(f.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    ++files;
    const std::string where = std::filesystem::relative(f.path(), BV_SOURCE_DIR).string();
    // The windows and the toolkit hold Russian text only as keys (the name
    // lists and the desktop's demo dialogs are not shown through the table).
    // The bars' first text is no key: it stands until the first values.
    const bool keys_only = where.rfind("src/Game/", 0) == 0 || where.rfind("src/Uni_core/", 0) == 0;
    for (const key_use& u : scan_bare_russian(ss.str())) {
      if (!keys_only || u.key == "текст") continue;
      ADD_FAILURE() << where << ":" << u.line << ": Russian text outside a lookup (mark it TK): \""
                    << u.key << "\"";
    }
    for (const key_use& u : scan_keys(ss.str())) {
      ++lookups;
      EXPECT_TRUE(u.constant) << where << ":" << u.line << ": " << u.form
                              << " needs one constant key";
      if (u.constant) {
        EXPECT_TRUE(keys.count(u.key)) << where << ":" << u.line << ": key not in the table: \""
                                       << u.key << "\"";
      }
    }
  }
  EXPECT_GT(files, 0);
  EXPECT_GT(lookups, 0);  // at least the examples in Translater.h
}
