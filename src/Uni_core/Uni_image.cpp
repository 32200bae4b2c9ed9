#include "Uni_core/Uni_image.h"

#include "Logic/conv.h"
#include "Uni_core/Game_core/Assets.h"
#include "q.h"

Uni_image::Uni_image(const std::string& name)
    : owned_(std::make_unique<pf::Image>(Assets::get_textur(name))) {
  g = owned_.get();
  g->name = name;
  text_texture = name;
}

void Uni_image::x(double v) {
  x_ = conv::to_int(v);
  g->x = static_cast<float>(q::r(x_));
}

void Uni_image::y(double v) {
  y_ = conv::to_int(v);
  g->y = static_cast<float>(q::r(y_));
}

void Uni_image::new_preload_texture(const std::string& name) {
  if (name == text_texture) return;
  auto tex = Assets::get_textur(name);
  // A name with no picture is never cached (the lookup logs it once and hands
  // out its checker): the old picture and its name stay.
  if (!Assets::gameTextures.count(name)) return;
  const float w = g->width, h = g->height;
  g->set_texture(std::move(tex));
  g->width = w;
  g->height = h;
  g->name = name;
  text_texture = name;
}
