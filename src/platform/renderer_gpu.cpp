// The accelerated backend: operations drawn through the SDL renderer's
// textures into the kept frame, a render-target texture, which each present
// copies whole to the output.
#include <SDL.h>

#include "platform/fit.h"
#include "platform/renderer.h"

namespace pf {

void Renderer::draw_op(const DrawOp& op) {
  // What is drawn opaque needs no blending: the same pixels, drawn faster.
  const SDL_BlendMode blend = op.solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  auto* t = static_cast<SDL_Texture*>(op.texture);
  switch (op.kind) {
    case DrawOp::Kind::Fill: {
      SDL_SetRenderDrawBlendMode(sdl_, blend);
      SDL_SetRenderDrawColor(sdl_, op.r, op.g, op.b, op.a);
      const SDL_FRect fr{op.x, op.y, op.w, op.h};
      SDL_RenderFillRectF(sdl_, &fr);
      break;
    }
    case DrawOp::Kind::Picture: {
      SDL_SetTextureBlendMode(t, blend);
      SDL_SetTextureAlphaMod(t, op.a);
      const SDL_FRect fr{op.x, op.y, op.w, op.h};
      SDL_RenderCopyF(sdl_, t, nullptr, &fr);
      break;
    }
    case DrawOp::Kind::Text: {
      SDL_SetTextureColorMod(t, op.r, op.g, op.b);
      SDL_SetTextureAlphaMod(t, op.a);
      const SDL_Rect dst{int(op.x), int(op.y), int(op.w), int(op.h)};
      SDL_RenderCopy(sdl_, t, nullptr, &dst);
      break;
    }
  }
}

bool Renderer::ensure_frame() {
  // In memory the target itself keeps the frame.
  if (target_) return false;
  if (frame_ && frame_w_ == out_w_ && frame_h_ == out_h_) return false;
  drop_frame();
  if (out_w_ > 0 && out_h_ > 0 && SDL_RenderTargetSupported(sdl_)) {
    frame_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, out_w_,
                               out_h_);
    if (frame_) {
      SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
      frame_w_ = out_w_;
      frame_h_ = out_h_;
    }
  }
  return true;
}

void Renderer::drop_frame() {
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = nullptr;
  frame_w_ = frame_h_ = 0;
  last_ops_.clear();
  unpresented_.clear();
  present_all_ = true;
  have_drawn_ = false;
}

void Renderer::gpu_present() {
  if (frame_) {
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    // An accelerated output holds nothing after a present: all of it.
    int w = 0, h = 0;
    output_size(w, h);
    if (w == frame_w_ && h == frame_h_) {
      SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
      SDL_RenderCopy(sdl_, frame_, nullptr, nullptr);
    } else {
      // Scaled to fit, the rest in the backdrop's colour.
      SDL_SetRenderDrawColor(sdl_, backdrop.r, backdrop.g, backdrop.b, 255);
      SDL_RenderClear(sdl_);
      const SDL_Rect at = sdl_rect(show_all(frame_w_, frame_h_, w, h));
      SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
      SDL_RenderCopy(sdl_, frame_, nullptr, &at);
    }
    SDL_RenderPresent(sdl_);
  } else {
    SDL_RenderPresent(sdl_);
  }
}

Bitmap Renderer::gpu_read_pixels() const {
  int w = 0, h = 0;
  if (frame_) {
    SDL_SetRenderTarget(sdl_, frame_);
    w = frame_w_;
    h = frame_h_;
  } else {
    SDL_GetRendererOutputSize(sdl_, &w, &h);
  }
  Bitmap out = Bitmap::solid(w, h, 0xFF000000u);
  bool ok = !out.empty();
  if (ok) {
    SDL_Surface* s = out.surface();
    ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  }
  if (frame_) SDL_SetRenderTarget(sdl_, nullptr);
  return ok ? std::move(out) : Bitmap();
}

}  // namespace pf
