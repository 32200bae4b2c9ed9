#include "Uni_core/Uni_image.h"

#include "Logic/conv.h"
#include "Uni_core/Game_core/Assets.h"
#include "q.h"

Uni_image::Uni_image(const std::string& name)
    : owned_(std::make_unique<pf::Image>(Assets::get_textur(name))) {
  g = owned_.get();
  g->name = name;
  text_texture = name;
  // Generated pictures report their size in design pixels' worth.
  made_w_ = conv::to_int(g->width);
  made_h_ = conv::to_int(g->height);
}

Uni_image::Uni_image(const std::string& name, int32_t w, int32_t h)
    : owned_(std::make_unique<pf::Image>(Assets::get_textur(name, w, h))) {
  g = owned_.get();
  g->name = name;
  text_texture = name;
  made_w_ = w;
  made_h_ = h;
  g->width = static_cast<float>(w);
  g->height = static_cast<float>(h);
}

void Uni_image::x(double v) {
  x_ = conv::to_int(v);
  g->x = static_cast<float>(q::r(x_));
}

void Uni_image::y(double v) {
  y_ = conv::to_int(v);
  g->y = static_cast<float>(q::r(y_));
}

namespace {

// A name with no picture is never cached: the lookup logs it, once, and
// hands out its checker.
bool known(const std::string& name) {
  if (Assets::has_picture(name)) return true;
  Assets::get_textur(name);
  return false;
}

}  // namespace

void Uni_image::new_preload_texture(const std::string& name) {
  // An unknown name leaves the old picture and its name.
  if (name == text_texture || !known(name)) return;
  const float w = g->width, h = g->height;
  g->set_texture(Assets::get_textur(name, made_w_, made_h_));
  g->width = w;
  g->height = h;
  g->name = name;
  text_texture = name;
}

void Uni_image::show(const std::string& name, int32_t w, int32_t h) {
  const bool swap = name != text_texture && known(name);
  if (swap) {
    g->name = name;
    text_texture = name;
  }
  if (swap || w != made_w_ || h != made_h_) {
    made_w_ = w;
    made_h_ = h;
    g->set_texture(Assets::get_textur(text_texture, w, h));
  }
  g->width = static_cast<float>(w);
  g->height = static_cast<float>(h);
}
