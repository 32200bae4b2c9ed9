#pragma once
// The office staff list: the hired staff, free seats and the five office
// bonuses; hiring while a seat is free, enlargement when none is, and a help page.
#include <cstdint>

#include "Uni_core/Uni_screen.h"

class office_workers_hire;
class about_office_worker_control;
class upgrade_office;
class Uni_zone;

class office_workers_control : public Uni_screen {
 public:
  office_workers_control();

  static inline office_workers_hire* s_office_workers_hire = nullptr;
  static inline about_office_worker_control* s_about_office_worker_control = nullptr;
  static inline upgrade_office* s_upgrade_office = nullptr;

  Uni_griditem* count_peoples = nullptr;
  Uni_griditem* bot_text = nullptr;
  Uni_griditem* button_hire = nullptr;
  Uni_griditem* btn_sproffice = nullptr;
  Uni_griditem* text1 = nullptr;
  Uni_griditem* text2 = nullptr;
  Uni_griditem* text3 = nullptr;
  Uni_griditem* text4 = nullptr;
  Uni_griditem* text5 = nullptr;
  Uni_zone* zone = nullptr;

  void f_button_hire_click();
  void f_object_nomer200x35_click();  // the help page
  void f_btn_sproffice_click();

 protected:
  void layout() override;
  void children() override;
  void generate_redraw_f() override;
};

// One hired staff member's row.
class office_workers_zone_item : public Uni_screen {
 public:
  explicit office_workers_zone_item(int32_t i);

  Uni_griditem* title = nullptr;
  Uni_griditem* button65x65 = nullptr;
  Uni_griditem* person_img = nullptr;
  Uni_griditem* skill_value_text = nullptr;

  void f_button65x65_click();

 protected:
  void layout() override;
  void generate_redraw_f() override;
};

// What the staff list is about.
class about_office_worker_control : public Uni_screen {
 public:
  about_office_worker_control();

 protected:
  void layout() override;
};
