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
