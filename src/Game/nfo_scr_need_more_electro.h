#pragma once
// The not-enough-electricity box: a title, a text, Close, and a button that
// leads to the office enlargement. Only its buttons close it.
#include <string>

#include "Uni_core/Uni_screen.h"

class nfo_scr_need_more_electro : public Uni_screen {
 public:
  nfo_scr_need_more_electro();

  Uni_griditem* title = nullptr;
  Uni_griditem* text = nullptr;

  void generate_info_scr(const std::string& title_text, const std::string& body_text);
  // "Больше электричества": the company window with its office enlargement.
  void clicl_more_electro();

 protected:
  void layout() override;
};
