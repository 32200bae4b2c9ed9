#pragma once
// The Office tab: free seats and free electricity, and the way to the office
// enlargement, the staff list and the equipment list.
#include "Uni_core/Uni_screen.h"

class upgrade_office;
class office_workers_control;
class tech_scr;

class office_scr : public Uni_screen {
 public:
  office_scr();

  static inline upgrade_office* s_upgrade_office = nullptr;
  static inline office_workers_control* s_office_workers_control = nullptr;
  static inline tech_scr* s_tech_scr = nullptr;

  Uni_griditem* seats = nullptr;
  Uni_griditem* electro = nullptr;

  void f_upgrade_office_click();
  void f_office_workers_control_click();
  void f_tech_scr_click();

 protected:
  void layout() override;
  void children() override;
  void generate_redraw_f() override;
};
