#pragma once
// The display list: a tree of containers, images, boxes and text fields in
// device pixels, with alpha, clipping and touch routing. Drawing goes through
// pf::Renderer (renderer.h); the tree itself needs no renderer, so tests build
// and tap it without a window.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pf {

class Container;
class Renderer;
class Texture;

struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  static Color rgb(uint32_t hex) {
    return {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), 255};
  }
  bool operator==(const Color&) const = default;
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// Cancel: the touch ended without an End - the app lost focus, the object it
// began on was hidden under the finger, or a new touch began first. Handlers
// undo what Begin did and act on nothing.
enum class TouchPhase { Begin, Move, End, Cancel };

struct TouchEvent {
  TouchPhase phase;
  float stage_x, stage_y;  // device pixels
};

class DisplayObject {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject();  // also ends its tweens

  // Position in the parent's space and size, in device pixels.
  float x = 0, y = 0;
  float width = 0, height = 0;
  bool visible = true;
  float alpha = 1;         // multiplied into every child as it is drawn
  bool touchable = true;   // false: touches pass through to what lies beneath
  std::string name;        // for logs and tests

  // Called for every event of a touch that began on this object or on one of
  // its descendants (the target is the object the touch began on).
  std::function<void(DisplayObject& target, const TouchEvent&)> on_touch;

  Container* parent() const { return parent_; }
  // This object's top-left corner in stage coordinates.
  void stage_position(float& sx, float& sy) const;
  // True when this object and every ancestor is visible.
  bool visible_on_stage() const;

  // The topmost touchable object under (lx, ly) given in this object's space.
  virtual DisplayObject* hit_test(float lx, float ly);
  // Draws at the stage offset (ox, oy) with the inherited alpha. The
  // renderer records what is drawn and works out itself what changed.
  virtual void draw(Renderer& r, float ox, float oy, float parent_alpha) {}

 private:
  friend class Container;
  Container* parent_ = nullptr;
};

class Container : public DisplayObject {
 public:
  // Children in drawing order (last on top). The container owns them.
  template <class T, class... Args>
  T* add(Args&&... args) {
    auto p = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = p.get();
    add_child(std::move(p));
    return raw;
  }
  DisplayObject* add_child(std::unique_ptr<DisplayObject> child);
  const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }

  // Clip rectangle in this container's space: limits drawing and touches.
  std::optional<Rect> clip;

  DisplayObject* hit_test(float lx, float ly) override;
  void draw(Renderer& r, float ox, float oy, float parent_alpha) override;

 private:
  std::vector<std::unique_ptr<DisplayObject>> children_;
};

// A filled rectangle with an optional border. Takes every touch that reaches it.
class Box : public DisplayObject {
 public:
  Color fill{255, 255, 255, 255};
  Color border{0, 0, 0, 0};
  float border_width = 0;

  void draw(Renderer& r, float ox, float oy, float parent_alpha) override;
};

// A texture drawn at width x height (its reported size unless changed).
class Image : public DisplayObject {
 public:
  explicit Image(std::shared_ptr<Texture> tex = nullptr);
  void set_texture(std::shared_ptr<Texture> tex);  // also resets width/height to the reported size
  const std::shared_ptr<Texture>& texture() const { return tex_; }

  void draw(Renderer& r, float ox, float oy, float parent_alpha) override;

 private:
  std::shared_ptr<Texture> tex_;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Text in a box of width x height, laid out by SDL_ttf. Takes no touches.
class TextField : public DisplayObject {
 public:
  TextField() { touchable = false; }
  std::string text;           // UTF-8; an invalid tail is not shown
  std::string font = "Verdana";
  float size = 16;            // font size in device pixels
  Color color{0, 0, 0, 255};
  bool bold = false;
  bool wrap = false;          // wrap at width; otherwise one line per '\n'
  HAlign halign = HAlign::Center;
  VAlign valign = VAlign::Center;

  void draw(Renderer& r, float ox, float oy, float parent_alpha) override;
};

// Routes touches: every event of a touch goes to the object on which it began
// and then to each of its ancestors. Once that object is no longer shown, the
// touch's next event arrives as a Cancel, and the touch is over.
class Stage : public Container {
 public:
  void touch(TouchPhase phase, float sx, float sy);
  // Ends a running touch with a Cancel (the window lost focus).
  void cancel_touch();

 private:
  struct Captured {
    DisplayObject* target;
    float x, y;  // where the touch was last seen
  };
  void deliver(DisplayObject* target, const TouchEvent& ev);
  std::optional<Captured> captured_;
};

}  // namespace pf
