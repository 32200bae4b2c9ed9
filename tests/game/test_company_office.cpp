// Office enlargement: seats and electricity for stars, refusals, and what the
// window shows of the office.
#include "test_company_env.h"

namespace {

// Opens the office window over the company window, taps its two purchase buttons and compares
// stars, limits and prices with the texts shown. Stars live in Lcompany and the limits in
// Lworkers, both static, so tests set them before opening the window, which then shows them.
class Company_office_test : public Company_env {
 protected:
  // The way the electricity box opens it: no level gate.
  void open_office() {
    company().show();
    office().show();
  }
};

TEST_F(Company_office_test, FreshOfficeShowsItsLimitsAndPrices) {
  open_office();
  EXPECT_EQ(text_of(*office().count_peoples), "1/1");
  EXPECT_EQ(text_of(*office().electry), "25/25");
  EXPECT_EQ(text_of(*office().price_office_space), "110");
  EXPECT_EQ(text_of(*office().price_office_electro), "160");
  EXPECT_EQ(text_of(*office().have_stars), "9");
}

TEST_F(Company_office_test, EachBuyChargesItsShownPriceOnceAndRaisesItsLimit) {
  struct Case {
    const char* what;
    bool seat;
    double stars;
    double stars_left;
    const char* limits;  // seats or electricity after the tap
    const char* next_price;
    bool refused;
  };
  // The pairs sit on both sides of the price: 110 stars buy a seat and leave 0, 109 are refused
  // and stay 109. NaN stars must be refused as well, although any ordered comparison with NaN is
  // false.
  const Case cases[] = {
      {"a seat at exactly its price", true, 110, 0, "2/2", "410", false},
      {"a seat one star short", true, 109, 109, "1/1", "110", true},
      {"electricity at exactly its price", false, 160, 0, "50/50", "340", false},
      {"electricity one star short", false, 159, 159, "25/25", "160", true},
      {"no stars at all", false, std::nan(""), std::nan(""), "25/25", "160", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A successful case raises these limits, and the prices rise with them, so each case starts
    // again from the fresh values.
    Lworkers::total_space_in_office = 1;
    Lworkers::total_electro_in_office = 25;
    box().visible = false;
    Lcompany::you_have_stars = c.stars;
    // Showing the window again, even if it is still open from the last case, brings its texts in
    // line with the values just set.
    open_office();
    tap(c.seat ? *office().button_more_people : *office().button_more_electro);
    // NaN is not equal to itself, so an ordinary comparison could not confirm that the stars were
    // left alone.
    if (std::isnan(c.stars_left)) {
      EXPECT_TRUE(std::isnan(Lcompany::you_have_stars));
    } else {
      EXPECT_DOUBLE_EQ(Lcompany::you_have_stars, c.stars_left);
    }
    EXPECT_EQ(text_of(c.seat ? *office().count_peoples : *office().electry), c.limits);
    EXPECT_EQ(text_of(c.seat ? *office().price_office_space : *office().price_office_electro),
              c.next_price);
    EXPECT_EQ(box().visible, c.refused);
    if (c.refused) {
      EXPECT_EQ(box_title(), T("Недостаточно звезд"));
      EXPECT_EQ(box_text(), T("У вас нехватает звезд. Подкачайтесь и попробуйте снова"));
    }
    EXPECT_TRUE(office().visible);  // stays open for the next buy
  }
}

TEST_F(Company_office_test, CountsFreeSeatsAndFreeElectricity) {
  Lworkers::total_space_in_office = 2;
  Lworkers::total_electro_in_office = 50;
  Lworkers::office_tech_level_array[1] = 1;  // a fridge uses 12
  open_office();
  // The free amount comes first and the total second: 50 - 12 = 38.
  EXPECT_EQ(text_of(*office().electry), "38/50");
  EXPECT_EQ(text_of(*office().count_peoples), "2/2");
}

TEST_F(Company_office_test, DimmingLayerAndCrossClose) {
  open_office();
  tap(20, 20);  // beside the panel
  EXPECT_FALSE(office().visible);
  // Only the office closes; the company window beneath it must stay.
  EXPECT_TRUE(company().visible);
  open_office();
  tap(*office().cross);
  EXPECT_FALSE(office().visible);
}

}  // namespace
