// The rating prompts' two links: built from the settings, values encoded,
// nothing opened for an empty or malformed setting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/links.h"
#include "platform/settings.h"

namespace {

// Runs each test on default settings with a recorder in place of the URL opener, so links collect
// in `opened`. SetUp copies the shared settings before resetting them, and TearDown puts the copy
// back, so one test's changes don't reach the next. The tests go from the encoder through the two
// link builders to the open calls, which take their values from the settings at the time of the
// call.
class Links_test : public ::testing::Test {
 protected:
  std::vector<std::string> opened;
  pf::Settings saved;
  void SetUp() override {
    saved = pf::settings();
    pf::settings() = pf::Settings();
    pf::set_url_opener([this](const std::string& u) { opened.push_back(u); });
  }
  void TearDown() override {
    // The recorder captures this fixture, so it must be gone before the fixture is destroyed.
    pf::set_url_opener(nullptr);
    pf::settings() = saved;
  }
};

TEST_F(Links_test, EncodingKeepsOnlyUnreservedBytes) {
  struct Case {
    std::string in, out;
  };
  // Escapes are per byte: "г" is two bytes in UTF-8 and gives %D0%B3. The explicit length 2 keeps
  // the NUL, where a plain literal would end.
  const std::vector<Case> cases = {
      {"com.brickvale.game", "com.brickvale.game"},
      {"a-b_c~d", "a-b_c~d"},
      {"a b", "a%20b"},
      {"x&id=evil", "x%26id%3Devil"},
      {"q?#/%+", "q%3F%23%2F%25%2B"},
      {"город", "%D0%B3%D0%BE%D1%80%D0%BE%D0%B4"},
      {std::string("\0\n", 2), "%00%0A"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(pf::percent_encode(c.in), c.out) << c.in;
}

TEST_F(Links_test, StoreLinkHasTheDetailsPathAndTheEncodedId) {
  EXPECT_EQ(pf::store_link("play.google.com", "com.brickvale.game"),
            "https://play.google.com/store/apps/details?id=com.brickvale.game");
  EXPECT_EQ(pf::store_link("store.example.org", "my game&x=1"),
            "https://store.example.org/store/apps/details?id=my%20game%26x%3D1");
}

TEST_F(Links_test, MailLinkEncodesEachPartAndTheSubject) {
  EXPECT_EQ(pf::feedback_link("feedback@brickvale.example", "Brickvale"),
            "mailto:feedback@brickvale.example?subject=Brickvale");
  // The "@" between the parts stays literal, while "+" inside a part becomes %2B.
  EXPECT_EQ(pf::feedback_link("me+games@mail.example", "Brick vale?"),
            "mailto:me%2Bgames@mail.example?subject=Brick%20vale%3F");
}

TEST_F(Links_test, EmptyOrMalformedSettingsOpenNothing) {
  struct Store {
    std::string host, id;
  };
  // A "/", "?" or "@" in the host would change which part of the link names the server.
  for (const Store& s : std::vector<Store>{{"", "com.brickvale.game"},
                                           {"play.google.com", ""},
                                           {"evil.example/path?", "x"},
                                           {"user@host", "x"},
                                           {"-lead.example", "x"}}) {
    pf::settings().store_host = s.host;
    pf::settings().package_id = s.id;
    EXPECT_FALSE(pf::open_store_page()) << s.host << " " << s.id;
  }
  for (const char* mail : {"", "nobody", "@host", "me@", "a@b@c"}) {
    pf::settings().feedback_mail = mail;
    EXPECT_FALSE(pf::open_feedback_mail("Brickvale")) << mail;
  }
  EXPECT_FALSE(pf::open_link(""));
  // Checked after all the calls: returning false is not enough, the opener must not have been
  // reached either.
  EXPECT_TRUE(opened.empty());
}

TEST_F(Links_test, OpeningHandsTheLinkFromTheCurrentSettings) {
  // Relies on the default host and id, which the first expected link spells out.
  EXPECT_TRUE(pf::open_store_page());
  pf::settings().store_host = "apps.example";
  pf::settings().package_id = "id.one";
  pf::settings().feedback_mail = "team@example.org";
  EXPECT_TRUE(pf::open_store_page());
  EXPECT_TRUE(pf::open_feedback_mail("Brickvale"));
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "https://play.google.com/store/apps/details?id=com.brickvale.game",
                        "https://apps.example/store/apps/details?id=id.one",
                        "mailto:team@example.org?subject=Brickvale"}));
}

}  // namespace
