// bv_soundgen: synthesises the game's two sounds as 16-bit mono WAV files:
//   smallSound.wav  a calm 30-second music loop (pad chords, bass, a bell melody)
//   click.wav       a short soft click for building taps
//
//   bv_soundgen OUT_DIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Logic/conv.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;

double midi_hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Adds a voice into a looping buffer: whatever runs past the end wraps to the
// start, so the loop has no seam.
struct Loop {
  std::vector<double> s;
  explicit Loop(size_t n) : s(n, 0.0) {}
  void add(size_t i, double v) { s[i % s.size()] += v; }
};

// A soft sustained chord tone: slow attack, gentle release.
void pad_note(Loop& out, double start, double len, double hz, double amp) {
  const double attack = 0.45, release = 0.9;
  const size_t n = conv::to_int((len + release) * kRate);
  const size_t i0 = conv::to_int(start * kRate);
  for (size_t k = 0; k < n; ++k) {
    const double t = double(k) / kRate;
    double env = std::min(1.0, t / attack);
    if (t > len) env *= std::max(0.0, 1.0 - (t - len) / release);
    const double vib = 1.0 + 0.002 * std::sin(2 * M_PI * 4.5 * t);
    const double ph = 2 * M_PI * hz * vib * t;
    const double v = std::sin(ph) + 0.25 * std::sin(2 * ph) + 0.08 * std::sin(3 * ph);
    out.add(i0 + k, amp * env * v);
  }
}

// A plucked tone with an exponential decay: bass and bells.
void pluck(Loop& out, double start, double hz, double amp, double decay, double bright) {
  const size_t n = conv::to_int(decay * 6 * kRate);
  const size_t i0 = conv::to_int(start * kRate);
  for (size_t k = 0; k < n; ++k) {
    const double t = double(k) / kRate;
    const double env = std::min(1.0, t / 0.006) * std::exp(-t / decay);
    const double ph = 2 * M_PI * hz * t;
    const double v = std::sin(ph) + bright * std::exp(-t / (decay * 0.3)) * std::sin(2 * ph) +
                     bright * 0.4 * std::exp(-t / (decay * 0.15)) * std::sin(3.01 * ph);
    out.add(i0 + k, amp * env * v);
  }
}

// A small room: a few feedback combs run twice around the loop, so the tail of
// the end rings on at the start.
std::vector<double> room(const std::vector<double>& dry, double mix) {
  const size_t n = dry.size();
  const int delays[] = {1557, 1617, 1491, 1422};
  std::vector<double> wet(n, 0.0);
  for (int d : delays) {
    std::vector<double> buf(static_cast<size_t>(d), 0.0);
    size_t pos = 0;
    for (size_t k = 0; k < 2 * n; ++k) {
      const double y = buf[pos];
      buf[pos] = dry[k % n] + y * 0.78;
      pos = (pos + 1) % buf.size();
      if (k >= n) wet[k - n] += y / 4;
    }
  }
  std::vector<double> out(n);
  for (size_t k = 0; k < n; ++k) out[k] = dry[k] + mix * wet[k];
  return out;
}

bool write_wav(const fs::path& path, const std::vector<double>& s, double peak) {
  double m = 1e-9;
  for (double v : s) m = std::max(m, std::fabs(v));
  const double g = peak / m;
  const uint32_t bytes = static_cast<uint32_t>(s.size() * 2);
  auto u32 = [](std::ofstream& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [](std::ofstream& o, uint16_t v) {
    o.put(static_cast<char>(v & 0xFF));
    o.put(static_cast<char>(v >> 8));
  };
  const fs::path tmp = path.string() + ".part";
  {
    std::ofstream o(tmp, std::ios::binary);
    o.write("RIFF", 4);
    u32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);  // PCM
    u16(o, 1);  // mono
    u32(o, kRate);
    u32(o, kRate * 2);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, bytes);
    for (double v : s) {
      const int32_t q = std::clamp(conv::to_int(conv::round_half_up(v * g * 32767.0)), -32768, 32767);
      u16(o, static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    if (!o) return false;
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  return !ec;
}

std::vector<double> music() {
  const double beat = 60.0 / 96.0;  // 96 beats a minute
  const int bars = 12;              // 4 beats each: 30 s
  Loop out(static_cast<size_t>(conv::to_int(bars * 4 * beat * kRate)));
  // chords as MIDI notes (root in the bass octave, then the triad)
  const int chords[bars][4] = {
      {48, 60, 64, 67}, {45, 60, 64, 69}, {41, 60, 65, 69}, {43, 59, 62, 67},
      {48, 60, 64, 67}, {40, 59, 64, 67}, {41, 60, 65, 69}, {43, 59, 62, 67},
      {45, 60, 64, 69}, {41, 60, 65, 69}, {43, 59, 62, 67}, {43, 59, 62, 65},
  };
  for (int b = 0; b < bars; ++b) {
    const double t0 = b * 4 * beat;
    for (int k = 1; k < 4; ++k) pad_note(out, t0, 4 * beat, midi_hz(chords[b][k]), 0.05);
    pluck(out, t0, midi_hz(chords[b][0]), 0.22, 0.55, 0.3);
    pluck(out, t0 + 2 * beat, midi_hz(chords[b][0] + 7), 0.14, 0.45, 0.3);
    // music-box arpeggio on the off-beats
    for (int e = 0; e < 4; ++e)
      pluck(out, t0 + (e + 0.5) * beat, midi_hz(chords[b][1 + e % 3] + 12), 0.035, 0.35, 0.5);
  }
  // the melody: bar, beat, MIDI note (pentatonic, stepwise, resting often)
  struct N {
    int bar;
    double beat;
    int note;
  };
  const N mel[] = {
      {0, 0, 76},  {0, 1, 79},  {0, 2, 81},  {0, 3.5, 79}, {1, 0, 76},  {1, 2, 72},
      {2, 0, 74},  {2, 1, 76},  {2, 2, 77},  {2, 3, 76},   {3, 0, 74},  {3, 2.5, 71},
      {4, 0, 76},  {4, 1, 79},  {4, 2, 84},  {4, 3, 83},   {5, 0, 79},  {5, 2, 76},
      {6, 0, 77},  {6, 1.5, 76}, {6, 2, 74}, {6, 3, 72},   {7, 0, 74},  {7, 2, 79},
      {8, 0, 81},  {8, 1, 79},  {8, 2, 76},  {8, 3, 72},   {9, 0, 74},  {9, 1, 76},
      {9, 2, 77},  {9, 3, 81},  {10, 0, 79}, {10, 2, 76},  {10, 3, 74}, {11, 0, 74},
      {11, 1, 71}, {11, 2, 74}, {11, 3, 79},
  };
  for (const N& m : mel)
    pluck(out, (m.bar * 4 + m.beat) * beat, midi_hz(m.note), 0.16, 0.6, 0.55);
  // fade the very top end a little: a one-pole low-pass, run twice around the loop
  std::vector<double>& s = out.s;
  double y = 0;
  for (size_t k = 0; k < 2 * s.size(); ++k) {
    y += 0.35 * (s[k % s.size()] - y);
    if (k >= s.size()) s[k - s.size()] = y;
  }
  return room(s, 0.35);
}

std::vector<double> click() {
  const size_t n = kRate * 9 / 100;  // 90 ms
  std::vector<double> s(n, 0.0);
  uint32_t noise = 0x9E3779B9u;  // fixed seed: the same click on every build
  for (size_t k = 0; k < n; ++k) {
    const double t = double(k) / kRate;
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    const double white = (noise / 4294967295.0) * 2 - 1;
    // a pitched "tock" that drops quickly, a wooden body and a tiny tick on top
    const double hz = 700 + 900 * std::exp(-t / 0.008);
    const double tock = std::sin(2 * M_PI * hz * t) * std::exp(-t / 0.014);
    const double bodyv = 0.6 * std::sin(2 * M_PI * 320 * t) * std::exp(-t / 0.022);
    const double tick = 0.35 * white * std::exp(-t / 0.0015);
    const double attack = std::min(1.0, t / 0.0008);
    // the last 30 ms fade to nothing, so the file never ends on a cut
    const double left = double(n - 1 - k) / kRate;
    const double fade = std::min(1.0, left / 0.03);
    s[k] = attack * fade * (tock + bodyv + tick);
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bv_soundgen OUT_DIR\n";
    return 2;
  }
  const fs::path dir = argv[1];
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    std::cerr << "bv_soundgen: " << dir << ": " << ec.message() << "\n";
    return 1;
  }
  if (!write_wav(dir / "smallSound.wav", music(), 0.8) || !write_wav(dir / "click.wav", click(), 0.9)) {
    std::cerr << "bv_soundgen: cannot write into " << dir << "\n";
    return 1;
  }
  std::cout << "bv_soundgen: smallSound.wav and click.wav in " << dir.string() << "\n";
  return 0;
}
