// Placeholder drawing and bitmaps until the renderer lands.
#include <atomic>

#include "platform/display.h"
#include "platform/texture.h"

namespace pf {

void Container::draw(Renderer& r, float ox, float oy, float parent_alpha) {}
void Box::draw(Renderer&, float, float, float) {}
void Image::draw(Renderer&, float, float, float) {}
void TextField::draw(Renderer&, float, float, float) {}

Bitmap& Bitmap::operator=(Bitmap&& o) noexcept {
  std::swap(surf_, o.surf_);
  return *this;
}
Bitmap::~Bitmap() = default;
int Bitmap::width() const { return 0; }
int Bitmap::height() const { return 0; }

static std::atomic<uint64_t> next_id{1};
Texture::Texture(Bitmap bmp, float scale_factor)
    : bmp_(std::move(bmp)), scale_(scale_factor > 0 ? scale_factor : 1), id_(next_id++) {
  pixel_w_ = bmp_.width();
  pixel_h_ = bmp_.height();
}
Texture::~Texture() = default;

}  // namespace pf
