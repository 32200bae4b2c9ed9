#pragma once
// The not-enough-premium-coins box: a title, a text, Close, and a button to
// its own premium-coin shop, which opens above the box.
#include <string>

#include "Uni_core/Uni_screen.h"

class get_real_coins;

class info_scr_not_real_money : public Uni_screen {
 public:
  info_scr_not_real_money();

  // The box's own shop (not the main scene's).
  static inline get_real_coins* s_get_real_coins = nullptr;

  Uni_griditem* title = nullptr;
  Uni_griditem* text = nullptr;

  void generate_info_scr(const std::string& title_text, const std::string& body_text);
  // "Получить": the shop above the box; no main window is hidden.
  void open_shop();

 protected:
  void layout() override;
  void children() override;
};
