// Music and the click: the volumes every switch, activation and deactivation
// give, with a recording audio client; and the SDL_mixer client's silent paths.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "fakes.h"

namespace {

using Music = Services_test;

// Each row turns the two switches on or off; a switch that is off must give volume 0 without
// touching the other's.
TEST_F(Music, CheckMusicAppliesBothSwitches) {
  struct Row {
    int mus_on, sound_on;
    double music, effect;
  };
  for (Row r : {Row{1, 1, 0.4, 0.7}, Row{0, 1, 0.0, 0.7}, Row{1, 0, 0.4, 0.0}, Row{0, 0, 0.0, 0.0}}) {
    SCOPED_TRACE(testing::Message() << r.mus_on << r.sound_on);
    // Every row needs a fresh state: check_music starts the track only once, so without this the
    // second row would still see the first row's start at 0.4 instead of 0.0.
    SetUp();
    Main::smallSound = 7;
    Main::mus_on = r.mus_on;
    Main::sound_on = r.sound_on;
    Main::check_music();
    EXPECT_DOUBLE_EQ(Main::trans_mus.volume, r.music);
    EXPECT_DOUBLE_EQ(Main::trans.volume, r.effect);
    // Started once, from its start, a million times over, at the music volume.
    ASSERT_EQ(audio.plays.size(), 1u);
    EXPECT_EQ(audio.plays[0].sound, 7);
    EXPECT_EQ(audio.plays[0].repeats, 1000000);
    EXPECT_DOUBLE_EQ(audio.plays[0].volume, r.music);
    // back() on an empty vector is undefined, so the test has to stop here if no volume was
    // recorded.
    ASSERT_FALSE(audio.volumes.empty());
    EXPECT_EQ(audio.volumes.back().first, Main::music_1);
    EXPECT_DOUBLE_EQ(audio.volumes.back().second, r.music);
  }
}

TEST_F(Music, SwitchingTheMusicOnLaterChangesTheVolumeOnly) {
  Main::mus_on = 0;
  Main::check_music();
  // The track already runs at volume 0 from the first check_music, so switching on only has to
  // raise it to 0.4.
  Main::mus_on = 1;
  Main::check_music();
  EXPECT_EQ(audio.plays.size(), 1u);  // never restarted
  EXPECT_DOUBLE_EQ(audio.volumes.back().second, 0.4);
  EXPECT_EQ(Main::one_key, 1);
}

TEST_F(Music, ActivationAndDeactivationSetTheMusicVolume) {
  Main::check_music();
  Main::services_deactivate();
  EXPECT_DOUBLE_EQ(audio.volumes.back().second, 0);
  Main::services_activate();
  EXPECT_DOUBLE_EQ(audio.volumes.back().second, 0.5);  // until the next redraw
  Main::check_music();
  EXPECT_DOUBLE_EQ(audio.volumes.back().second, 0.4);

  Main::mus_on = 0;
  Main::check_music();
  // Counting the entries shows that activation sent nothing at all; looking at the last volume
  // alone would miss a repeated 0.
  size_t applied = audio.volumes.size();
  Main::services_activate();  // music off: left at 0
  EXPECT_EQ(audio.volumes.size(), applied);
  EXPECT_DOUBLE_EQ(Main::trans_mus.volume, 0);
  EXPECT_EQ(audio.plays.size(), 1u);
}

TEST_F(Music, ADeactivationBeforeAnyRedrawStartsTheMusicSilently) {
  Main::services_deactivate();
  // The deactivation itself starts the track, at 0, and the later check_music must find it started
  // and add no second play.
  ASSERT_EQ(audio.plays.size(), 1u);
  EXPECT_DOUBLE_EQ(audio.plays[0].volume, 0);
  Main::check_music();
  EXPECT_EQ(audio.plays.size(), 1u);
}

TEST_F(Music, TheClickPlaysOnceAtTheEffectVolumeOfThatMoment) {
  Main::click = 3;
  Main::play_click();  // before the first redraw: 0.5
  Main::check_music();
  Main::play_click();
  Main::sound_on = 0;
  Main::check_music();
  Main::play_click();  // still plays, silently
  // check_music puts the music's start in the same list, so the clicks are picked out by their
  // sound id, 3.
  std::vector<Fake_audio::Play> clicks;
  for (const auto& p : audio.plays)
    if (p.sound == 3) clicks.push_back(p);
  ASSERT_EQ(clicks.size(), 3u);
  for (const auto& c : clicks) EXPECT_EQ(c.repeats, 1);
  EXPECT_DOUBLE_EQ(clicks[0].volume, 0.5);
  EXPECT_DOUBLE_EQ(clicks[1].volume, 0.7);
  EXPECT_DOUBLE_EQ(clicks[2].volume, 0);
}

TEST_F(Music, WithoutAnAudioClientEverythingIsQuiet) {
  Main::audio = nullptr;
  Main::check_music();
  Main::play_click();
  Main::services_activate();
  Main::services_deactivate();
  Main::load_sounds("/nonexistent");
  // one_key ends at 1 although nothing could be played, while music_1 stays 0.
  EXPECT_EQ(Main::one_key, 1);
  EXPECT_EQ(Main::music_1, 0);
}

TEST_F(Music, SoundsAreLoadedFromTheSoundsDirectory) {
  Temp_dir dir;
  // One byte is no valid WAV, but the recording client only has to note the paths. Each temporary
  // stream closes its file at the end of its statement, before the load.
  std::ofstream(dir.path / "smallSound.wav") << "x";
  std::ofstream(dir.path / "click.wav") << "x";
  Main::load_sounds(dir.path.string());
  // Comparing whole vectors also fixes the order: smallSound first, then click.
  EXPECT_EQ(audio.loaded, (std::vector<std::string>{(dir.path / "smallSound.wav").string(),
                                                    (dir.path / "click.wav").string()}));
  EXPECT_NE(Main::smallSound, 0);
  EXPECT_NE(Main::click, 0);
}

// A short silent 16-bit mono WAV file.
void write_wav(const std::filesystem::path& p) {
  // 2205 samples at 22050 per second last a tenth of a second.
  const uint32_t samples = 2205, rate = 22050;
  std::ofstream f(p, std::ios::binary);
  // The bytes go out in the machine's own order, which matches the format's little-endian fields
  // on a little-endian host.
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f << "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 36 remaining header bytes plus 4410 of data
  // give 4446.
  u32(36 + samples * 2);
  f << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  f << "data";
  u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i) u16(0);
}

// Runs f with SDL's audio driver set to `driver`, then puts back what the
// environment had.
template <class F>
void with_audio_driver(const char* driver, F&& f) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // Copied because setenv may invalidate the pointer from getenv; afterwards old only tells an
  // unset variable from an empty one.
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", driver, 1);
  // A failing ASSERT inside f returns from f alone, so the environment is still restored below.
  f();
  if (old)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudio, PlaysWhatLoadsAndIgnoresWhatDoesNot) {
  with_audio_driver("dummy", [] {
    Temp_dir dir;
    write_wav(dir.path / "click.wav");
    pf::SdlAudio audio;  // SDL's dummy driver is always there, and plays silently
    ASSERT_TRUE(audio.has_device());
    EXPECT_EQ(audio.load((dir.path / "missing.wav").string(), pf::Audio::Kind::Effect), 0);
    int click = audio.load((dir.path / "click.wav").string(), pf::Audio::Kind::Effect);
    int music = audio.load((dir.path / "click.wav").string(), pf::Audio::Kind::Music);
    ASSERT_NE(click, 0);
    ASSERT_NE(music, 0);
    int playing = audio.play(music, 1000000, 0.4);
    EXPECT_NE(playing, 0);
    audio.set_volume(playing, 0.0);
    audio.set_volume(playing, std::nan(""));
    EXPECT_NE(audio.play(click, 1, 0.7), 0);
    // 0 is also what a failed load returns, so its result can go straight to play, which then
    // starts nothing.
    EXPECT_EQ(audio.play(0, 1, 1), 0);
    audio.set_volume(12345, 1);
  });
}

TEST(SdlAudio, WithNoAudioDeviceItIsSilent) {
  with_audio_driver("no_such_driver", [] {
    // The client must be built inside the lambda, while the unknown driver name is in force.
    pf::SdlAudio audio;
    EXPECT_FALSE(audio.has_device());
    int s = audio.load("/nonexistent.wav", pf::Audio::Kind::Music);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(audio.play(s, 1000000, 0.4), 0);
    audio.set_volume(0, 0.5);
  });
}

}  // namespace
