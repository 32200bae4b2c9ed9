/*
 * Plays music and effects through SDL_mixer, handing out numbers for loaded and for playing
 * sounds. Music has one stream, while effects share a fixed set of channels. If the device cannot
 * be opened, open_ stays false and the other methods do nothing, so callers need no check of their
 * own.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

constexpr int kChannels = 16;

int mixer_volume(double v) {
  // Tested first because clamp would pass a NaN on to lround. A volume of 0.5 becomes 64 of 128.
  if (!std::isfinite(v)) return 0;
  return int(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// SDL_mixer counts extra plays; `repeats` counts all of them.
int extra_loops(int repeats) { return repeats <= 1 ? 0 : repeats - 1; }

}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SDL_Log("audio: no audio subsystem (%s); running silently", SDL_GetError());
    return;
  }
  // Kept apart from open_, so the destructor quits the subsystem even when the device failed to
  // open.
  subsystem_ = true;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    SDL_Log("audio: no audio device (%s); running silently", Mix_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (open_) {
    // Playback stops before the data is freed, and the data is freed before the mixer closes.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [id, s] : sounds_) {
      if (s.kind == Kind::Music)
        Mix_FreeMusic(static_cast<Mix_Music*>(s.data));
      else
        Mix_FreeChunk(static_cast<Mix_Chunk*>(s.data));
    }
    Mix_CloseAudio();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::load(const std::string& path, Kind kind) {
  if (!open_) return 0;
  void* data = nullptr;
  if (kind == Kind::Music)
    data = Mix_LoadMUS(path.c_str());
  else
    data = Mix_LoadWAV(path.c_str());
  if (!data) {
    SDL_Log("audio: cannot load %s (%s)", path.c_str(), Mix_GetError());
    return 0;
  }
  // Numbers start at 1, which leaves 0 to mean failure.
  int id = next_sound_++;
  sounds_[id] = {kind, data};
  return id;
}

int SdlAudio::play(int sound, int repeats, double volume) {
  auto it = sounds_.find(sound);
  if (!open_ || it == sounds_.end()) return 0;
  const Loaded& s = it->second;
  int channel = -1;
  if (s.kind == Kind::Music) {
    Mix_VolumeMusic(mixer_volume(volume));
    if (Mix_PlayMusic(static_cast<Mix_Music*>(s.data), extra_loops(repeats)) != 0) return 0;
  } else {
    // A free channel gets its volume before the sound starts, so no sample
    // plays at the old volume.
    for (int c = 0; c < kChannels && channel < 0; ++c)
      if (!Mix_Playing(c)) channel = c;
    // With every channel busy the new effect is dropped; no running sound is cut off.
    if (channel < 0) return 0;
    Mix_Volume(channel, mixer_volume(volume));
    if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(s.data), extra_loops(repeats)) < 0) return 0;
  }
  // Forget sounds that have finished, so the table stays small.
  for (auto p = playing_.begin(); p != playing_.end();) {
    // A music entry goes when the stream is silent or this call has just replaced it; an effect
    // goes when its channel is silent or was just reused. An old handle therefore cannot change
    // the volume of the new sound. This has to run before the new entry is added, or it would be
    // erased too.
    bool done = p->second.channel < 0 ? !Mix_PlayingMusic() || channel < 0
                                      : !Mix_Playing(p->second.channel) || p->second.channel == channel;
    p = done ? playing_.erase(p) : std::next(p);
  }
  int id = next_playing_++;
  playing_[id] = {sound, channel};
  return id;
}

void SdlAudio::set_volume(int playing, double volume) {
  auto it = playing_.find(playing);
  if (!open_ || it == playing_.end()) return;
  if (it->second.channel < 0)
    Mix_VolumeMusic(mixer_volume(volume));
  else if (Mix_Playing(it->second.channel))
    Mix_Volume(it->second.channel, mixer_volume(volume));
}

}  // namespace pf
