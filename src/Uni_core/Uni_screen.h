#pragma once
// The window contract: every window, tab panel and list row lays itself out
// once when first on stage, refreshes from the model in redraw_f, opens by the
// show sequence and closes with f_close_it. What differs between windows (the
// dimming layer, the panel, the cross, the wide shift, the children it hides)
// are settings; the widgets are a table built by one routine.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Uni_core/Uni_griditem.h"
#include "Uni_core/Uni_sprite.h"
#include "q.h"

enum class Dimming {
  none,      // no dimming layer
  closes,    // a tap on it closes the window
  swallows,  // it only swallows taps
  menu,      // swallows taps; hidden from the first refresh on in the wide layout
};

struct Screen_setup {
  bool row = false;         // a list row: lays out from left 0
  bool wide_shift = false;  // 50 design pixels right in the wide layout
  Dimming dimming = Dimming::none;
  uint32_t dim_alpha = 153;
  std::string dim_field = "object_nomer800x480";  // its name in the table
  struct Panel {
    int32_t w = 0, h = 0;    // 0: no panel
    int32_t x = -1, y = -1;  // -1: centred on the canvas
    bool swallows = true;    // false: a tap falls through to the dimming layer
    std::string picture = "bg_big2";
  } panel{};
  bool cross = false;          // "close2" 45 x 44 by the panel's top right corner
  int32_t cross_x = -1, cross_y = -1;  // -1: the default corner spot
};

// A text laid over a widget. The string is already looked up (Translater::tr).
struct Text_spec {
  std::string s{};
  int32_t size = 12;
  uint32_t color = text_brown;
  int32_t halign = 1, valign = 1;  // 0 left/top, 1 centre, 2 right/bottom
  int32_t top = 0, ml = 0, mr = 0;
};

// One row of a window's widget table (design pixels from left, top).
struct Widget {
  std::string name{};
  int32_t x = 0, y = 0, w = 0, h = 0;
  std::string picture{};  // a picture item; empty: a box
  uint32_t fill = 0, fill_alpha = 255, border = 0, border_alpha = 255;
  int32_t border_width = 1;
  std::optional<Text_spec> text{};
  std::function<void()> tap{};  // make_button
  bool cancels_after_drag = false;  // a spending button: a drag from it fires nothing
  bool swallow = false;       // make_not_click_fon
  bool text_only = false;     // only its text is shown
  Uni_griditem** into = nullptr;
};

class Uni_screen : public Uni_sprite {
 public:
  explicit Uni_screen(Screen_setup setup = {});
  // A list row for item nomer.
  explicit Uni_screen(int32_t nomer_, Screen_setup setup = {.row = true});

  double left = 0;  // design x of the canvas's left edge (plus 50 when shifted)
  double top = 0;
  int32_t nomer = 0;

  // The standard widgets the settings ask for (nullptr when absent).
  Uni_griditem* dark_fon = nullptr;
  Uni_griditem* panel = nullptr;
  Uni_griditem* cross = nullptr;

  // Refresh: wide-layout upkeep, then the window's own generate_redraw_f.
  void redraw_f() override;
  // Hides the window, then the full redraw.
  virtual void f_close_it();
  // Hides the child windows listed by hides().
  virtual void hide_all_child_scr();

  // The show sequence: the owner hides its children (when given), this
  // becomes visible, refreshes itself, then walks its children.
  void show(Uni_screen* owner_hiding = nullptr);
  // Overlay opened for one thing: visible, nomer set, refresh, walk.
  void show_nomer(int32_t n);
  // An opener s_<child>_show(p): the show sequence, hiding siblings only when p is 1.
  void show_child(Uni_screen& child, int32_t p = 0) { child.show(p == 1 ? this : nullptr); }

  // The wide layout (5:3 fit) as the refresh tests it.
  static bool wide();
  // Stretches a darkening box that leaves part of the screen uncovered to the
  // canvas and the stage beside and below it (a no-op while it covers the screen).
  static void cover_screen(Uni_griditem& box);

  // Game_main::full_redraw, installed by the display root.
  static inline std::function<void()> on_full_redraw;
  static void full_redraw() {
    if (on_full_redraw) on_full_redraw();
  }

  // The table as built: every widget with its spec, in stacking order.
  struct Declared {
    Widget spec;
    Uni_griditem* item;
  };
  const std::vector<Declared>& declared() const { return declared_; }
  // A widget by its table name; throws std::out_of_range when absent.
  Uni_griditem& item(const std::string& name) const;
  const Screen_setup& setup() const { return setup_; }

 protected:
  // left from the canvas (windows) or 0 (rows), then generate_init.
  void InitScreen() override;
  // Wide shift, dimming layer, panel, cross, layout(), children(), redraw_f().
  virtual void generate_init();
  // The window's widgets, bars, lists and label pools, back to front.
  virtual void layout() {}
  // The child windows, made last (add_window), and hides().
  virtual void children() {}
  // The window's refresh from the model; windows test `visible` themselves.
  virtual void generate_redraw_f() {}
  // What the cross does (f_close_it unless a window says otherwise).
  virtual void on_cross() { f_close_it(); }

  // Builds widgets from the table and adds them in order.
  Uni_griditem& add(const Widget& w);
  void add(std::initializer_list<Widget> table);
  // Places a bar, list or any display object at (q::r(left + X), q::r(top + Y)).
  template <class T>
  T* place(std::unique_ptr<T> obj, double X, double Y);
  // A child window: created, hidden unless shown, then added (its layout runs here).
  template <class W, class... Args>
  W* add_window(bool shown = false, Args&&... args) {
    auto w = std::make_unique<W>(std::forward<Args>(args)...);
    w->visible = shown;
    return addChild(std::move(w));
  }
  // The child windows hide_all_child_scr hides.
  void hides(std::vector<Uni_screen*> list) { hide_list_ = std::move(list); }

 private:
  Screen_setup setup_;
  std::vector<std::unique_ptr<Uni_griditem>> items_;
  std::vector<Declared> declared_;
  std::map<std::string, Uni_griditem*> by_name_;
  std::vector<Uni_screen*> hide_list_;
};

template <class T>
T* Uni_screen::place(std::unique_ptr<T> obj, double X, double Y) {
  obj->x = static_cast<float>(q::r(left + X));
  obj->y = static_cast<float>(q::r(top + Y));
  return addChild(std::move(obj));
}
