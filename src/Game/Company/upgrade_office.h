#pragma once
// Office enlargement: one more seat for office staff, or 25 more units of
// electricity for the equipment, both paid in stars. Three owners each hold
// an instance (the company window, the office tab, the staff list); they all
// read and write the same office limits.
#include <functional>
#include <string>

#include "Uni_core/Uni_screen.h"

class upgrade_office : public Uni_screen {
 public:
  upgrade_office();

  Uni_griditem* count_peoples = nullptr;
  Uni_griditem* electry = nullptr;
  Uni_griditem* have_stars = nullptr;
  Uni_griditem* button_more_people = nullptr;
  Uni_griditem* button_more_electro = nullptr;
  Uni_griditem* price_office_space = nullptr;
  Uni_griditem* price_office_electro = nullptr;

  void more_people_click();
  void more_electro_click();

 protected:
  void layout() override;
  void generate_redraw_f() override;

 private:
  // One column: heading, plate with its count and icon, buy button with its price.
  void column(int32_t x0, const std::string& heading, const std::string& plate,
              const std::string& icon, const std::string& caption, std::function<void()> buy,
              Uni_griditem*& count, Uni_griditem*& button, Uni_griditem*& price);
};
