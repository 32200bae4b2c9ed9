// The generated artwork: every registry name drawn at its three sizes, the sizes
// the windows rely on, and the two sounds. Reads the files that the build's
// bv_assets step writes; only the coin check decodes one picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/texture.h"

namespace fs = std::filesystem;

namespace {

// Pictures and sounds come from the build folder and the manifest from the source folder, so the
// asset step must have run before these tests.
const fs::path kPictures = fs::path(BV_BINARY_DIR) / "assets" / "pictures";
const fs::path kSounds = fs::path(BV_BINARY_DIR) / "assets" / "sounds";
const fs::path kManifest = fs::path(BV_SOURCE_DIR) / "data" / "pictures.tsv";

// Every picture name the game asks for.
const char* const kNames[] = {
    "arrow_down", "arrow_left", "arrow_top", "ask_button", "attraction2", "bg", "bg03", "bg_big2",
    "bonus", "bonuses1", "build_house_bg", "build_house_polzunok", "build_polzunok",
    "builder_card3", "builders_sign", "but_3", "button01", "button02", "button02_red", "button03",
    "button_for_house", "buy1", "buy2", "buy3", "buy4", "buy5", "buy6", "card1", "card_build2",
    "choose_another_house_button", "close2", "coin", "confirm_stars_button", "energy",
    "energy_and_workers_bg", "exp_polzunok", "factors", "factors_polzunok",
    "factors_polzunok_total", "fiesta_button", "for_office_bg", "for_office_bg_2",
    "for_office_button", "get_more_stars_button", "hammer1", "hire_worker_card", "house1_60",
    "house1_110", "house2_110", "house3_110", "house4_110", "house5_110", "house6_110",
    "house7_110", "house8_110", "house9_110", "house10_110", "house11_110", "house_icon1",
    "house_icon2", "house_icon3", "house_icon4", "house_icon5", "houses_bg", "lvl",
    "lvl_polzunok", "lvl_polzunok_bg", "menu1", "menu2", "menu3", "menu4_2", "menu5", "menu6",
    "molot", "money", "money_for_one_house_bg", "more1", "more2", "more3", "music_off",
    "music_on", "new_bg", "office_sign", "office_stuff_card", "office_stuff_unactive", "people",
    "people_and_technology_button", "plus", "plus_xp3", "plus_xp4", "plus_xp12", "polzunok_exp",
    "polzunok_exp_bg", "polzunok_main", "polzunok_main_bg", "portret1_140", "portret2_140",
    "portret3_140", "portret4_140", "portret5_140", "real_money", "res1", "science_point",
    "small_coin", "small_house_bg", "sound_off", "sound_on", "stars", "stars_bg", "tab_active",
    "tab_unactive", "tech_item_1", "tech_item_2", "tech_item_3", "tech_item_4", "tech_item_5",
    "tech_item_6", "tech_item_7", "tech_item_8", "text_place2", "under_active_button",
    "under_tab_border", "upgrades_bg", "upgrades_button_active", "upgrades_button_unactive",
    "video", "window_title", "worker", "worker_1_100", "worker_button", "worker_card",
    "you_have_stars_bg",
};

struct Size {
  int w = 0, h = 0;
  bool operator==(const Size& o) const { return w == o.w && h == o.h; }
};

// Lets a failed comparison print sizes as 68x66 instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Size& s) { return os << s.w << "x" << s.h; }

// name -> design size, from the manifest's rows.
std::map<std::string, Size> manifest(std::vector<std::string>* order = nullptr) {
  // A map keeps one row for each name, the last one read. The optional order list receives
  // repeated names too, so comparing the two sizes reveals duplicates. A manifest that cannot be
  // opened gives an empty map.
  std::map<std::string, Size> rows;
  std::ifstream in(kManifest);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cols(line);
    std::string name, w, h;
    std::getline(cols, name, '\t');
    std::getline(cols, w, '\t');
    std::getline(cols, h, '\t');
    // stoi throws when a size column is missing or not a number, which fails the calling test
    // instead of storing a zero size.
    rows[name] = {std::stoi(w), std::stoi(h)};
    if (order) order->push_back(name);
  }
  return rows;
}

struct Png {
  bool ok = false;
  Size size;
  int depth = 0, colour = 0;
};

// The IHDR chunk right after the signature holds width, height, depth and colour type.
Png read_png_header(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  // 26 bytes reach just to the colour type: 8 of signature, 4 of chunk length, 4 of chunk name, 4
  // each for width and height, then depth and colour type.
  unsigned char b[26] = {};
  // A missing file or one shorter than the header fails here, and the returned value has ok set to
  // false.
  if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return {};
  const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i)
    if (b[i] != sig[i]) return {};
  if (std::string(reinterpret_cast<char*>(b + 12), 4) != "IHDR") return {};
  // PNG stores numbers with the highest byte first, so 00 00 00 A5 is 165. The bytes are widened
  // before shifting, because a byte of 80 hex or more shifted by 24 would not fit a signed int.
  auto be32 = [&](int at) {
    return int(uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 |
               uint32_t(b[at + 3]));
  };
  return {true, {be32(16), be32(20)}, b[24], b[25]};
}

// Beside the game's pictures: the backdrop's edges that fill a wide stage.
const std::set<std::string> kStageEdges = {"bg_edge_left", "bg_edge_right"};

int up(int design, double f) { return int(std::ceil(design * f)); }

}  // namespace

TEST(Artwork, ManifestHoldsExactlyTheGamesPictureNames) {
  std::vector<std::string> order;
  const auto rows = manifest(&order);
  EXPECT_EQ(order.size(), rows.size()) << "a name appears twice in the manifest";
  std::set<std::string> expected(std::begin(kNames), std::end(kNames));
  // Guards the list above: a name entered twice would vanish in the set and lower the count.
  ASSERT_EQ(expected.size(), 132u);
  // The comparison runs both ways: this loop finds names without a manifest row, the next one
  // finds rows that are neither a game picture nor a stage edge.
  for (const auto& n : expected) EXPECT_TRUE(rows.count(n)) << "missing from the manifest: " << n;
  for (const auto& [n, s] : rows)
    EXPECT_TRUE(expected.count(n) || kStageEdges.count(n)) << "not a picture of the game: " << n;
}

TEST(Artwork, SizesThatTheWindowsFix) {
  const auto rows = manifest();
  const std::map<std::string, Size> fixed = {
      {"close2", {45, 44}},         {"molot", {30, 30}},          {"house1_60", {60, 60}},
      {"polzunok_main", {193, 30}}, {"polzunok_main_bg", {193, 30}}, {"polzunok_exp", {160, 30}},
      {"polzunok_exp_bg", {160, 30}}, {"lvl_polzunok", {410, 34}}, {"lvl_polzunok_bg", {410, 34}},
      {"factors_polzunok", {245, 23}}, {"factors_polzunok_total", {245, 23}},
      {"build_house_polzunok", {150, 20}}, {"build_polzunok", {180, 31}},
      {"exp_polzunok", {264, 20}},  {"bg", {800, 480}},           {"res1", {35, 23}},
  };
  // at() throws for an absent name, so a missing row fails the test instead of comparing against a
  // default size.
  for (const auto& [n, s] : fixed) EXPECT_EQ(rows.at(n), s) << n;
  // The parentheses around Size{110, 110} are needed: without them the macro would take the comma
  // as the start of another argument.
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(rows.at("house" + std::to_string(i) + "_110"), (Size{110, 110}));
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(rows.at("portret" + std::to_string(r) + "_140"), (Size{140, 140}));
  // the equipment pictures are one family: the list shows them all at one size
  for (int k = 2; k <= 8; ++k)
    EXPECT_EQ(rows.at("tech_item_" + std::to_string(k)), rows.at("tech_item_1"));
}

TEST(Artwork, EveryPictureIsDrawnAtItsThreeSizes) {
  const auto rows = manifest();
  // 132 game pictures and 2 stage edges make 134 rows, so the loop below opens 402 files.
  ASSERT_EQ(rows.size(), 132u + kStageEdges.size());
  struct Variant {
    const char* suffix;
    double factor;
  };
  // The suffix goes between the name and the extension, so close2 is stored as close2.png,
  // close2x15.png and close2x20.png.
  const Variant variants[] = {{"", 1.0}, {"x15", 1.5}, {"x20", 2.0}};
  for (const auto& [name, s] : rows) {
    for (const auto& v : variants) {
      const fs::path file = kPictures / (name + v.suffix + ".png");
      const Png png = read_png_header(file);
      // Stops at the first unreadable file, because the size and colour of a failed read are zeros
      // and would only add misleading failures.
      ASSERT_TRUE(png.ok) << "no readable PNG: " << file;
      EXPECT_EQ(png.size, (Size{up(s.w, v.factor), up(s.h, v.factor)})) << file;
      EXPECT_EQ(png.depth, 8) << file;
      // RGBA, or RGB for a picture with no transparent pixel at all
      EXPECT_TRUE(png.colour == 6 || png.colour == 2) << file << " colour type " << png.colour;
    }
  }
}

// The floating labels' picture keeps its 35 x 23 frame: the coin in it is
// round (as wide as it is high, within a pixel) and about as high as the frame.
TEST(Artwork, TheLabelCoinIsRoundInItsWideFrame) {
  for (const auto& [suffix, factor] : {std::pair{"", 1.0}, {"x15", 1.5}, {"x20", 2.0}}) {
    const fs::path file = kPictures / (std::string("res1") + suffix + ".png");
    SCOPED_TRACE(file.string());
    const pf::Bitmap b = pf::Bitmap::decode_png(file.string());
    ASSERT_FALSE(b.empty());
    // The box starts inside out, so the first pixel that counts sets all four sides. If none does,
    // x1 stays at -1 and the check after the loops reports it.
    int x0 = b.width(), x1 = -1, y0 = b.height(), y1 = -1;
    // The top byte of a pixel is its opacity, and only pixels above 160 widen the box.
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x)
        if ((b.pixel(x, y) >> 24) > 160) {  // the coin, not its soft shadow
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
    ASSERT_GE(x1, 0);
    // Both edges belong to the coin, hence the added one: columns 7 to 27 are 21 pixels wide.
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    EXPECT_LE(std::abs(w - h), 1) << w << "x" << h;
    // The frame is 23 high at scale 1, so the coin needs at least 18.4, in practice 19 pixels; the
    // limit grows with the scale.
    EXPECT_GE(h, 0.8 * 23 * factor);
    // x0 + x1 is twice the coin's middle and width - 1 twice the frame's, so a difference of 2
    // allows one pixel off centre. In a frame 35 wide, columns 7 to 27 add up to exactly 34.
    EXPECT_LE(std::abs((x0 + x1) - (b.width() - 1)), 2) << "centred across";
  }
}

TEST(Artwork, OddSidesRoundUpAtOneAndAHalf) {
  // close2 is 45 x 44: 67.5 rounds up, so the variant never shrinks a picture
  EXPECT_EQ(read_png_header(kPictures / "close2x15.png").size, (Size{68, 66}));
  // Doubling is exact, and so is 110 at 1.5, so these two sizes must come out without any
  // rounding.
  EXPECT_EQ(read_png_header(kPictures / "close2x20.png").size, (Size{90, 88}));
  EXPECT_EQ(read_png_header(kPictures / "house1_110x15.png").size, (Size{165, 165}));
}

TEST(Artwork, PictureFolderHoldsNothingElse) {
  const auto rows = manifest();
  size_t pngs = 0;
  for (const auto& e : fs::directory_iterator(kPictures)) {
    if (e.path().extension() != ".png") continue;
    ++pngs;
    std::string stem = e.path().stem().string();
    for (const char* suf : {"x15", "x20"}) {
      const std::string s = suf;
      // The suffix is cut only if the rest is a manifest name, so a picture whose own name ended
      // in x15 would not be mistaken for a variant.
      if (stem.size() > s.size() && stem.compare(stem.size() - s.size(), s.size(), s) == 0 &&
          rows.count(stem.substr(0, stem.size() - s.size())))
        stem.resize(stem.size() - s.size());
    }
    EXPECT_TRUE(rows.count(stem)) << "stray picture " << e.path();
  }
  // The loop has tied the files to manifest rows; the count adds that no variant is missing, 402
  // files for 134 rows.
  EXPECT_EQ(pngs, rows.size() * 3);
}

namespace {

struct Wav {
  bool ok = false;
  int channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
  // samples holds the values of the channels one after another, so the count is divided by
  // channels before rate. For one channel at 44100, 882000 values last 20 seconds. A rate of zero
  // gives 0 instead of a division by zero.
  double seconds() const { return rate ? double(samples.size()) / channels / rate : 0; }
};

Wav read_wav(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  // A missing file leaves the vector empty, which the length check below turns into a result with
  // ok false.
  std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), {});
  // WAV stores numbers with the lowest byte first, the reverse of the PNG header above.
  auto le32 = [&](size_t at) {
    return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 |
           uint32_t(d[at + 3]) << 24;
  };
  auto le16 = [&](size_t at) { return uint16_t(d[at] | d[at + 1] << 8); };
  Wav w;
  if (d.size() < 12 || std::string(d.begin(), d.begin() + 4) != "RIFF" ||
      std::string(d.begin() + 8, d.begin() + 12) != "WAVE")
    return w;
  bool fmt = false;
  // Walks the chunks after the 12 bytes of the RIFF header. A chunk has a name of 4 bytes and a
  // length of 4 bytes before its content, so unknown chunks can be stepped over by length.
  for (size_t at = 12; at + 8 <= d.size();) {
    const std::string id(d.begin() + at, d.begin() + at + 4);
    const uint32_t len = le32(at + 4);
    // A chunk that claims more bytes than the file holds ends the walk before its content is
    // touched.
    if (at + 8 + len > d.size()) return w;
    // The offsets count from the chunk's start, 8 bytes before its content: format at 8, channels
    // at 10, rate at 12 and bits at 22. The last ends at 24, hence the minimum length of 16.
    if (id == "fmt " && len >= 16) {
      if (le16(at + 8) != 1) return w;  // PCM only
      w.channels = le16(at + 10);
      w.rate = int(le32(at + 12));
      w.bits = le16(at + 22);
      fmt = true;
    } else if (id == "data" && fmt && w.bits == 16) {
      // Two bytes make one signed sample, so FF FF becomes -1. The bound leaves out an odd last
      // byte. Samples are taken only once a format chunk has announced 16 bits.
      for (size_t k = 0; k + 1 < len; k += 2) w.samples.push_back(int16_t(le16(at + 8 + k)));
      w.ok = true;
    }
    // Chunks start at even offsets, so an odd length is followed by one padding byte: a length of
    // 5 moves on by 14.
    at += 8 + len + (len & 1);
  }
  return w;
}

int peak(const std::vector<int16_t>& s) {
  int m = 0;
  // The value is widened first because 32768, the size of the lowest sample, does not fit 16 bits.
  for (int16_t v : s) m = std::max(m, std::abs(int(v)));
  return m;
}

}  // namespace

TEST(Artwork, MusicIsACalmLoopWithoutASeam) {
  const Wav w = read_wav(kSounds / "smallSound.wav");
  ASSERT_TRUE(w.ok) << "smallSound.wav missing or not 16-bit PCM";
  EXPECT_EQ(w.channels, 1);
  EXPECT_EQ(w.rate, 44100);
  EXPECT_GE(w.seconds(), 20.0);
  EXPECT_LE(w.seconds(), 40.0);
  EXPECT_GT(peak(w.samples), 8000) << "too quiet to hear";
  // Full scale in either direction counts as clipped: 32767 fails the limit, and so does -32768,
  // whose peak is 32768.
  EXPECT_LT(peak(w.samples), 32767) << "clipped";
  // Played in a loop, the last sample runs into the first: the step there must be
  // no bigger than the steps inside the track, or every repeat would click.
  int biggest_step = 0;
  // Starts at 1 because a step needs a sample before it. The differences are computed as int, so
  // even a jump of 65535 does not overflow.
  for (size_t i = 1; i < w.samples.size(); ++i)
    biggest_step = std::max(biggest_step, std::abs(w.samples[i] - w.samples[i - 1]));
  EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), biggest_step);
}

TEST(Artwork, ClickIsShortAndFadesOut) {
  const Wav w = read_wav(kSounds / "click.wav");
  ASSERT_TRUE(w.ok) << "click.wav missing or not 16-bit PCM";
  EXPECT_GT(w.seconds(), 0.01);
  EXPECT_LT(w.seconds(), 0.3);
  EXPECT_GT(peak(w.samples), 8000);
  // the tail is silent, so a quick run of taps does not pile up noise
  const std::vector<int16_t> tail(w.samples.end() - int(w.samples.size() / 10), w.samples.end());
  // The tail is the last tenth of the samples, 882 of 8820 for a click of 0.2 seconds. A limit of
  // 300 is about one percent of full scale.
  EXPECT_LT(peak(tail), 300);
}
