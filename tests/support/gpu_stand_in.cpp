// SDL's software renderer standing in for a GPU. A GPU samples a stretched
// picture whole, wherever a clip cuts it; SDL's software renderer cuts the
// picture's source to the clip, rounds it to whole pixels and resamples only
// that part, so a stretched picture would look a little different in every
// region that cuts it. For the renderers made here, a stretched copy is
// resampled whole at the size SDL's software renderer draws it (its
// destination cut to whole pixels), into a texture of its own, and that is
// copied pixel for pixel, cut by the clip, as a GPU would show it.
//
// The renderer calls SDL_RenderCopyF itself: the call is met here first
// (this file is linked into every test program that makes a stand-in, since
// they call gpu_stand_in) and handed on to SDL's own.
#include <SDL.h>
#include <dlfcn.h>

#include <unordered_set>

#include "support/render_paths.h"

namespace {

std::unordered_set<SDL_Renderer*>& stand_ins() {
  static std::unordered_set<SDL_Renderer*> s;
  return s;
}

template <class Fn>
Fn sdl_own(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst) {
  using Copy = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
  static const Copy copy = sdl_own<Copy>("SDL_RenderCopyF");
  int tw = 0, th = 0;
  if (!dst || !stand_ins().count(r) || SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0)
    return copy(r, t, src, dst);
  const SDL_Rect d{int(dst->x), int(dst->y), int(dst->w), int(dst->h)};
  if (d.w <= 0 || d.h <= 0 || (d.w == (src ? src->w : tw) && d.h == (src ? src->h : th)))
    return copy(r, t, src, dst);
  SDL_Texture* whole =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, d.w, d.h);
  if (!whole) return copy(r, t, src, dst);

  // What the copy would be drawn with, and onto.
  SDL_Texture* onto = SDL_GetRenderTarget(r);
  const bool clipped = SDL_RenderIsClipEnabled(r);
  SDL_Rect clip{};
  SDL_RenderGetClipRect(r, &clip);
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  Uint8 a = 255, cr = 255, cg = 255, cb = 255, dr = 0, dg = 0, db = 0, da = 0;
  SDL_GetTextureBlendMode(t, &mode);
  SDL_GetTextureAlphaMod(t, &a);
  SDL_GetTextureColorMod(t, &cr, &cg, &cb);
  SDL_GetRenderDrawColor(r, &dr, &dg, &db, &da);

  // The plain resample, unclipped, then blended as the picture would be.
  SDL_SetRenderTarget(r, whole);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(t, 255);
  SDL_SetTextureColorMod(t, 255, 255, 255);
  copy(r, t, src, nullptr);
  SDL_SetTextureBlendMode(t, mode);
  SDL_SetTextureAlphaMod(t, a);
  SDL_SetTextureColorMod(t, cr, cg, cb);
  SDL_SetRenderTarget(r, onto);
  SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
  SDL_SetRenderDrawColor(r, dr, dg, db, da);
  SDL_SetTextureBlendMode(whole, mode);
  SDL_SetTextureAlphaMod(whole, a);
  SDL_SetTextureColorMod(whole, cr, cg, cb);
  const SDL_FRect at{float(d.x), float(d.y), float(d.w), float(d.h)};
  const int rc = copy(r, whole, nullptr, &at);
  SDL_DestroyTexture(whole);
  return rc;
}

void SDL_DestroyRenderer(SDL_Renderer* r) {
  using Destroy = void (*)(SDL_Renderer*);
  static const Destroy destroy = sdl_own<Destroy>("SDL_DestroyRenderer");
  // Its address may serve another renderer next.
  stand_ins().erase(r);
  destroy(r);
}

}  // extern "C"

namespace pf::testing {

std::unique_ptr<Renderer> gpu_stand_in(SDL_Renderer* r) {
  if (!r) return nullptr;
  stand_ins().insert(r);
  return Renderer::as_accelerated(r);
}

}  // namespace pf::testing
