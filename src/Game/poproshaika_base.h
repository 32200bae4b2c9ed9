#pragma once
// The shape every window of the rating chain shares: a dimming layer that
// swallows taps, a panel, a title banner, a centred text, then the buttons.
// A gift window adds its premium-coin count and pays it on "Ok".
#include <cstdint>
#include <functional>
#include <string>

#include "Uni_core/Uni_screen.h"

class poproshaika_base : public Uni_screen {
 public:
  struct Answer {
    const char* key;
    std::function<void()> act;
  };

 protected:
  // A prompt: two answers of 155 x 70 on a 400 x 225 panel.
  poproshaika_base(const char* title_key, const char* text_key, Answer yes, Answer no);
  // A gift: one "Ok" of 159 x 37 on a 400 x 219 panel, paying *count_bonus.
  poproshaika_base(const char* title_key, const char* text_key, const int32_t* count_bonus);

 public:
  // The gift window's "Ok": the gift, then close. Pays only while shown.
  void click_ok();
  Uni_griditem* count_text = nullptr;

 protected:
  void layout() override;
  void generate_redraw_f() override;

 private:
  const char* title_key_;
  const char* text_key_;
  Answer yes_{}, no_{};
  const int32_t* count_bonus_ = nullptr;
};
