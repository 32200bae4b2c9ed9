#pragma once
// The general message box: a title, a text and a Close button. Every window
// and the model tell refusals and results through it.
#include <string>

#include "Uni_core/Uni_screen.h"

class info_scr : public Uni_screen {
 public:
  info_scr();

  Uni_griditem* title = nullptr;
  Uni_griditem* text = nullptr;

  // Shows the box with these texts (already looked up); a call while it is
  // shown replaces both.
  void generate_info_scr(const std::string& title_text, const std::string& body_text);

 protected:
  void layout() override;
};
