#pragma once
// Sound: load the music track and effects, play one from its start with a
// repeat count and a volume, change the volume of a sound while it plays.
// Volumes run from 0 to 1. Handles are small numbers; 0 means "nothing".
#include <map>
#include <string>

namespace pf {

class Audio {
 public:
  enum class Kind { Music, Effect };
  virtual ~Audio() = default;
  // 0 when the file cannot be loaded (it then plays nothing).
  virtual int load(const std::string& path, Kind kind) = 0;
  // Plays `sound` from its start, `repeats` times in all (at least once).
  // Returns the playing sound, 0 when nothing plays.
  virtual int play(int sound, int repeats, double volume) = 0;
  virtual void set_volume(int playing, double volume) = 0;
};

// SDL_mixer. When no audio device can be opened, everything is silent.
class SdlAudio : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool has_device() const { return open_; }
  int load(const std::string& path, Kind kind) override;
  int play(int sound, int repeats, double volume) override;
  void set_volume(int playing, double volume) override;

 private:
  struct Loaded {
    Kind kind;
    void* data;  // Mix_Music* or Mix_Chunk*
  };
  struct Playing {
    int sound;
    int channel;  // -1: the music stream
  };
  bool open_ = false;
  bool subsystem_ = false;
  int next_sound_ = 1;
  int next_playing_ = 1;
  std::map<int, Loaded> sounds_;
  std::map<int, Playing> playing_;
};

}  // namespace pf
