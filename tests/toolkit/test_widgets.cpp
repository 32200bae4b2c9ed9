// The box-or-picture widget, pictures and their caches, and text fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Uni_core/Game_core/only_png_files.h"
#include "Uni_core/Uni_core_text.h"
#include "Uni_core/Uni_griditem.h"
#include "Uni_core/Uni_image.h"
#include "platform/texture.h"
#include "toolkit_env.h"

namespace fs = std::filesystem;

namespace {

// An assets dir of a few plain pictures, each colour telling its source apart.
class Picture_dir {
 public:
  Picture_dir() {
    // With an escape sequence in its name, as a player's --assets may have.
    root_ = fs::temp_directory_path() / ("bv_toolkit_pics_\x1b[2J_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "pictures");
    write("pic110", 110, 110, 0xFF2050A0);
    write("other", 40, 20, 0xFF20A050);
    write("both", 110, 110, 0xFFFF0000);
    write("bothx15", 165, 165, 0xFF00FF00);
    write("bothx20", 220, 220, 0xFF0000FF);
    write("mid", 100, 50, 0xFFFF0000);
    write("midx15", 150, 75, 0xFF00FF00);
    // A sound header (its size reads) over data that does not decode.
    write("damaged", 40, 20, 0xFF00FF00);
    const fs::path damaged = root_ / "pictures" / "damaged.png";
    fs::resize_file(damaged, 33 + 12);  // signature and IHDR, then part of the next chunk
  }
  ~Picture_dir() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  std::string path() const { return root_.string(); }

 private:
  void write(const std::string& name, int w, int h, uint32_t argb) {
    ASSERT_TRUE(pf::Bitmap::solid(w, h, argb).save_png((root_ / "pictures" / (name + ".png")).string()));
  }
  fs::path root_;
};

class Widget_test : public Toolkit_env {
 protected:
  static inline Picture_dir* pics = nullptr;
  static void SetUpTestSuite() { pics = new Picture_dir(); }
  static void TearDownTestSuite() {
    delete pics;
    pics = nullptr;
  }
  void SetUp() override {
    Toolkit_env::SetUp();
    Assets::set_dir(pics->path());
  }
  void screen(int w, int h) {
    set_screen(w, h);
    Assets::set_dir(pics->path());
  }
  // Adds an item's displayed object and text to a plain container on the stage.
  Uni_griditem& show(Uni_griditem& it) {
    holder_ = stage.add<pf::Container>();
    holder_->add_child(it.take_g());
    if (auto t = it.take_text()) holder_->add_child(std::move(t));
    return it;
  }
  pf::Container* holder_ = nullptr;
};

// ---- box items ----

TEST_F(Widget_test, BoxIsABorderUnderAFillFadedTogetherByTheFillAlpha) {
  screen(1600, 960);  // scale 0.5
  Uni_griditem box(100, 50, 0x112233, 153, 0x445566, 200, 1);
  ASSERT_NE(box.box, nullptr);
  EXPECT_EQ(box.img, 0);
  const auto& kids = box.box->children();
  ASSERT_EQ(kids.size(), 2u);
  auto* border = dynamic_cast<pf::Box*>(kids[0].get());
  auto* fill = dynamic_cast<pf::Box*>(kids[1].get());
  ASSERT_TRUE(border && fill);
  EXPECT_EQ(border->width, 200);
  EXPECT_EQ(border->fill, (pf::Color{0x44, 0x55, 0x66, 200}));
  EXPECT_EQ(fill->x, 2);  // q.r(1) at scale 0.5
  EXPECT_EQ(fill->width, 196);
  EXPECT_EQ(fill->fill, (pf::Color{0x11, 0x22, 0x33, 255}));
  EXPECT_FLOAT_EQ(box.box->alpha, 153.0f / 255.0f);

  Uni_griditem flat(100, 50, 0x112233, 255, 0, 255, 0);
  ASSERT_EQ(flat.box->children().size(), 1u);
  EXPECT_EQ(flat.box->children()[0]->width, 200);
}

TEST_F(Widget_test, InvisibleBoxStillTakesTaps) {
  int below = 0;
  Uni_griditem under(100, 100, 0xFFFFFF, 255, 0, 255, 1, "pic110");
  under.make_button([&] { ++below; });
  show(under);
  Uni_griditem frame(100, 100, 0, 0, 0xFF0000, 255, 1);  // fill alpha 0, opaque border
  show(frame);
  tap(50, 50);
  EXPECT_EQ(below, 0);
  frame.visible(false);
  tap(50, 50);
  EXPECT_EQ(below, 1);
}

// ---- buttons and touches ----

TEST_F(Widget_test, ButtonFiresWhenATouchThatBeganOnItEndsAnywhere) {
  int fired = 0;
  Uni_griditem b(100, 40, 0, 255, 0, 255, 1, "pic110");
  b.x(200);
  b.y(100);
  b.make_button([&] { ++fired; });
  show(b);

  touch(pf::TouchPhase::Begin, 250, 120);
  EXPECT_TRUE(b.pressed());
  EXPECT_FLOAT_EQ(b.g()->width, 90);  // 90% while pressed, about the centre
  EXPECT_FLOAT_EQ(b.g()->x, 205);
  touch(pf::TouchPhase::Move, 600, 400);
  touch(pf::TouchPhase::End, 600, 400);  // ends off the button
  EXPECT_EQ(fired, 1);
  EXPECT_FLOAT_EQ(b.g()->width, 100);

  touch(pf::TouchPhase::Begin, 600, 400);  // begins beside it
  touch(pf::TouchPhase::Move, 250, 120);
  touch(pf::TouchPhase::End, 250, 120);
  EXPECT_EQ(fired, 1);
}

// A button that spends takes a touch that moved past 10 device pixels along
// either axis for a drag and fires nothing, with no list anywhere; within the
// threshold it fires once. A button that spends nothing fires after any drag.
TEST_F(Widget_test, ASpendingButtonFiresOnlyForATouchThatStayedWithinTheThreshold) {
  struct Case {
    int w, h;
    double dx, dy;  // the finger's way, device pixels
    bool fires;
  };
  const Case cases[] = {
      {800, 480, 10, 0, true},     {800, 480, 0, -10, true},  {800, 480, 10, 10, true},
      {800, 480, 11, 0, false},    {800, 480, 0, 11, false},  {800, 480, -120, 0, false},
      {800, 480, 0, -92, false},   {1920, 1080, 10, -10, true}, {1920, 1080, 0, 11, false},
      {1920, 1080, -11, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " " + std::to_string(c.dx) + "," + std::to_string(c.dy));
    screen(c.w, c.h);
    int spent = 0, opened = 0;
    Uni_griditem buy(100, 40, 0, 255, 0, 255, 1, "pic110");
    buy.x(200);
    buy.y(100);
    buy.make_button([&] { ++spent; });
    buy.cancels_after_drag = true;
    show(buy);
    pf::Container* buy_holder = holder_;
    Uni_griditem open(100, 40, 0, 255, 0, 255, 1, "pic110");
    open.x(200);
    open.y(300);
    open.make_button([&] { ++opened; });
    show(open);
    for (auto [item, y] : {std::pair{&buy, 120.0}, std::pair{&open, 320.0}}) {
      const float sx = std::round(dev_x(250)), sy = std::round(dev_y(y));
      stage.touch(pf::TouchPhase::Begin, sx, sy);
      for (int i = 1; i <= 4; ++i)
        stage.touch(pf::TouchPhase::Move, sx + float(c.dx * i / 4), sy + float(c.dy * i / 4));
      stage.touch(pf::TouchPhase::End, sx + float(c.dx), sy + float(c.dy));
      EXPECT_FALSE(item->pressed());
    }
    EXPECT_EQ(spent, c.fires ? 1 : 0);
    EXPECT_EQ(opened, 1);
    // A finger that lifts far away with no move between reads as a drag too.
    stage.touch(pf::TouchPhase::Begin, dev_x(250), dev_y(120));
    stage.touch(pf::TouchPhase::End, dev_x(250) + 40, dev_y(120));
    tap(250, 120);
    EXPECT_EQ(spent, c.fires ? 2 : 1);
    buy_holder->visible = holder_->visible = false;  // out of the next case's way
  }
}

// A touch that never gets its End - the app lost focus, or the window was
// hidden under the finger - gives the button its size back and fires nothing;
// the next tap works as ever.
TEST_F(Widget_test, ADroppedTouchRestoresTheButtonAndFiresNothing) {
  struct Case {
    const char* name;
    bool box;
    bool hide;  // else the focus is lost
  };
  for (const Case c : {Case{"picture, focus lost", false, false},
                       Case{"picture, window hidden", false, true},
                       Case{"box, window hidden", true, true}}) {
    SCOPED_TRACE(c.name);
    int fired = 0;
    Uni_griditem b = c.box ? Uni_griditem(100, 40, 0x336699)
                           : Uni_griditem(100, 40, 0, 255, 0, 255, 1, "pic110");
    b.x(200);
    b.y(100);
    b.make_button([&] { ++fired; });
    show(b);
    touch(pf::TouchPhase::Begin, 250, 120);
    if (!c.box) {
      EXPECT_FLOAT_EQ(b.g()->width, 90);
    }
    if (c.hide) {
      holder_->visible = false;
      touch(pf::TouchPhase::Move, 251, 121);
      touch(pf::TouchPhase::End, 251, 121);
      holder_->visible = true;
    } else {
      stage.cancel_touch();
      touch(pf::TouchPhase::End, 250, 120);  // the lift, after the focus came back
    }
    EXPECT_FALSE(b.pressed());
    EXPECT_FLOAT_EQ(b.g()->width, 100);
    EXPECT_FLOAT_EQ(b.g()->x, 200);
    EXPECT_EQ(fired, 0);
    tap(250, 120);
    EXPECT_EQ(fired, 1);
    holder_->visible = false;  // out of the next case's way
  }
}

TEST_F(Widget_test, PictureTakesNoTouchUnlessButtonOrSwallowing) {
  int below = 0;
  Uni_griditem under(100, 100, 0xFFFFFF);
  under.make_button([&] { ++below; });
  show(under);
  Uni_griditem plain(100, 100, 0, 255, 0, 255, 1, "pic110");
  show(plain);
  tap(50, 50);
  EXPECT_EQ(below, 1);
  plain.make_not_click_fon();
  tap(50, 50);
  EXPECT_EQ(below, 1);
}

TEST_F(Widget_test, TapOnAButtonsLabelReachesTheButton) {
  int fired = 0;
  Uni_griditem b(154, 41, 0, 255, 0, 255, 1, "pic110");
  b.make_button([&] { ++fired; });
  b.make_text("Закрыть", 14, text_brown, 1, 1, 0, 0, 0);
  show(b);
  tap(77, 20);
  EXPECT_EQ(fired, 1);
}

TEST_F(Widget_test, SwappedPictureShowsOnTheButtonAtTheSameSize) {
  Uni_griditem b(140, 60, 0, 255, 0, 255, 1, "pic110");
  b.make_button([] {});
  show(b);
  auto* img = dynamic_cast<pf::Image*>(b.g());
  ASSERT_NE(img, nullptr);
  b.grid_item->new_preload_texture("other");
  EXPECT_EQ(img->texture(), Assets::get_textur("other", 140, 60));
  EXPECT_EQ(b.grid_item->text_texture, "other");
  EXPECT_FLOAT_EQ(img->width, 140);
  EXPECT_FLOAT_EQ(img->height, 60);
  b.width(45);
  b.height(70);
  EXPECT_FLOAT_EQ(img->width, 45);
  EXPECT_FLOAT_EQ(img->height, 70);
  // Made at the size it is shown at, so that drawing only copies it.
  EXPECT_EQ(img->texture()->pixel_width(), 45);
  EXPECT_EQ(img->texture()->pixel_height(), 70);
}

TEST_F(Widget_test, VisibleAndPositionMoveTheTextWithTheItem) {
  Uni_griditem it(200, 50, 0, 255, 0, 255, 1, "pic110");
  it.x(100);
  it.y(40);
  it.make_text("Дом", 16, text_brown, 0, 1, 5, 10, 20);
  show(it);
  ASSERT_NE(it.text, nullptr);
  EXPECT_FLOAT_EQ(it.text->x, 110);
  EXPECT_FLOAT_EQ(it.text->y, 45);
  EXPECT_FLOAT_EQ(it.text->width, 170);  // 200 less both margins
  EXPECT_EQ(it.text->halign, pf::HAlign::Left);
  it.x(300);
  EXPECT_FLOAT_EQ(it.g()->x, 300);
  EXPECT_FLOAT_EQ(it.text->x, 310);
  it.visible(false);
  EXPECT_FALSE(it.g()->visible);
  EXPECT_FALSE(it.text->visible);
  it.x(26.67);  // a fractional design value is cut
  EXPECT_EQ(it.x(), 26);
}

// ---- pictures ----

TEST_F(Widget_test, PictureIsDrawnOnceAtDeviceResolution) {
  const struct {
    int w, h, px;
  } screens[] = {{800, 480, 110}, {960, 540, 123}, {1280, 720, 165}, {1280, 800, 176},
                 {1920, 1080, 247}};
  for (const auto& s : screens) {
    screen(s.w, s.h);
    auto t1 = Assets::get_textur("pic110");
    auto t2 = Assets::get_textur("pic110");
    EXPECT_EQ(t1, t2);
    EXPECT_EQ(t1->pixel_width(), s.px) << s.w << "x" << s.h;
    EXPECT_EQ(t1->pixel_height(), s.px);
    EXPECT_EQ(t1->width(), s.px);  // one texture pixel per device pixel
    EXPECT_EQ(&Assets::get_bitmap_data("pic110"), &t1->bitmap());
  }
}

TEST_F(Widget_test, DenseScreensPreferTheBiggerVariant) {
  // At 1920x1080 ("x20") the 2x version is used, at 1280x720 ("x15") the 1.5x one.
  screen(1920, 1080);
  auto t = Assets::get_textur("both");
  EXPECT_EQ(t->pixel_width(), 247);
  EXPECT_EQ(t->bitmap().pixel(100, 100), 0xFF0000FFu);
  // "x20" without a 2x version falls back to 1.5x.
  EXPECT_EQ(Assets::get_textur("mid")->bitmap().pixel(10, 10), 0xFF00FF00u);
  screen(1280, 720);
  EXPECT_EQ(Assets::get_textur("both")->bitmap().pixel(10, 10), 0xFF00FF00u);
  screen(800, 480);
  EXPECT_EQ(Assets::get_textur("both")->bitmap().pixel(10, 10), 0xFFFF0000u);
  // Without variants the picture is drawn from its own name at 1 / scale.
  screen(1920, 1080);
  EXPECT_EQ(Assets::get_textur("pic110")->pixel_width(), 247);
}

TEST_F(Widget_test, UnknownPictureShowsAPlaceholderAndIsLoggedOnce) {
  testing::internal::CaptureStderr();
  Uni_image a("no_such_picture");
  Uni_image b("no_such_picture");
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_NE(a.g->texture(), nullptr);
  EXPECT_GT(a.g->width, 0);
  EXPECT_EQ(Assets::missing().count("no_such_picture"), 1u);
  EXPECT_EQ(err.find("no_such_picture"), err.rfind("no_such_picture"));  // once
  EXPECT_NE(err.find("no_such_picture"), std::string::npos);
  EXPECT_EQ(Assets::gameTextures.count("no_such_picture"), 0u);
  EXPECT_EQ(Assets::gameTextures_bitmap_data.count("no_such_picture"), 0u);
  // The placeholder is the magenta checker.
  EXPECT_EQ(a.g->texture()->bitmap().pixel(a.g->texture()->pixel_width() - 1, 0), 0xFFFF00FFu);
  EXPECT_EQ(a.g->texture()->bitmap().pixel(0, 0), 0xFF000000u);
  // A widget with a wrong name still builds and can be placed.
  Uni_griditem it(60, 60, 0, 255, 0, 255, 1, "no_such_picture");
  it.x(10);
  EXPECT_FLOAT_EQ(it.g()->width, 60);
}

TEST_F(Widget_test, DamagedPictureShowsTheCheckerAtItsOwnSize) {
  Uni_image img("damaged");
  EXPECT_FLOAT_EQ(img.g->width, q::r(40));  // the size comes from the header
  testing::internal::CaptureStderr();
  const pf::Bitmap& b = img.g->texture()->bitmap();
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b.pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(b.pixel(b.width() - 1, 0), 0xFFFF00FFu);
  EXPECT_NE(err.find("damaged.png"), std::string::npos);
  EXPECT_EQ(err.find('\x1b'), std::string::npos) << "the path is quoted, never sent raw";
}

// A swap to a name with no picture keeps what is shown, and its name; the bad
// name is logged once however often it is asked for. A widget that shows the
// checker keeps it through such a swap and leaves it for a real picture.
TEST_F(Widget_test, SwapToAnUnknownPictureKeepsTheOldOne) {
  Uni_griditem b(70, 50, 0, 255, 0, 255, 1, "pic110");
  b.make_button([] {});
  show(b);
  Uni_image& pic = *b.grid_item;
  const auto shown = pic.g->texture();
  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) pic.new_preload_texture("house12_110");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(pic.g->texture(), shown);
  EXPECT_EQ(pic.text_texture, "pic110");
  EXPECT_EQ(pic.g->name, "pic110");
  EXPECT_FLOAT_EQ(b.g()->width, 70);
  EXPECT_FLOAT_EQ(b.g()->height, 50);
  EXPECT_NE(err.find("house12_110"), std::string::npos);
  EXPECT_EQ(err.find("house12_110"), err.rfind("house12_110"));  // once
  pic.new_preload_texture("other");  // a real picture still swaps in
  EXPECT_EQ(pic.text_texture, "other");
  EXPECT_EQ(pic.g->texture(), Assets::get_textur("other", 70, 50));

  Uni_image checker("no_such_picture");
  const auto placeholder = checker.g->texture();
  checker.new_preload_texture("nor_this_one");
  EXPECT_EQ(checker.g->texture(), placeholder);
  EXPECT_EQ(checker.text_texture, "no_such_picture");
  checker.new_preload_texture("pic110");
  EXPECT_EQ(checker.g->texture(),
            Assets::get_textur("pic110", q::r(16), q::r(16)));  // at the checker's size
}

// Swaps back and forth, at the widget's size and at others, read each
// picture's size from its file once; a file that is no picture is read once
// too and stays missing. A new listing reads again, so a file replaced
// between listings shows at its new size.
TEST_F(Widget_test, SwapsReadEachPictureSizeOnce) {
  screen(1920, 1080);  // the x20 and x15 variants are the files read
  Uni_image img("pic110", 70, 70);
  for (int round = 0; round < 3; ++round)
    for (const char* name : {"other", "both", "mid", "pic110", "house12_110", "damaged"}) {
      img.new_preload_texture(name);
      img.show(name, 50 + round, 40);
      EXPECT_TRUE(Assets::has_picture(name) || std::string(name) == "house12_110") << name;
    }
  for (const char* file : {"other", "bothx20", "midx15", "pic110", "damaged"})
    EXPECT_EQ(only_png_files::size_reads().at(file), 1) << file;
  EXPECT_EQ(only_png_files::size_reads().count("both"), 0u) << "the variant drawn is the one read";

  const fs::path dir =
      fs::temp_directory_path() / ("bv_toolkit_reads_" + std::to_string(::getpid()));
  fs::create_directories(dir / "pictures");
  const std::string grown = (dir / "pictures" / "grown.png").string();
  const std::string text = (dir / "pictures" / "text.png").string();
  ASSERT_TRUE(pf::Bitmap::solid(30, 20, 0xFF102030).save_png(grown));
  { std::ofstream(text) << "not a picture at all, only words"; }
  only_png_files::set_dir(dir.string());
  int w = 0, h = 0;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(only_png_files::size_of("text", w, h));
    ASSERT_TRUE(only_png_files::size_of("grown", w, h));
  }
  EXPECT_EQ(only_png_files::size_reads().at("text"), 1);
  EXPECT_EQ(only_png_files::size_reads().at("grown"), 1);
  EXPECT_EQ(w, 30);
  ASSERT_TRUE(pf::Bitmap::solid(60, 45, 0xFF102030).save_png(grown));
  ASSERT_TRUE(only_png_files::size_of("grown", w, h));
  EXPECT_EQ(w, 30) << "known for this listing";
  only_png_files::set_dir(dir.string());
  ASSERT_TRUE(only_png_files::size_of("grown", w, h));
  EXPECT_EQ(w, 60);
  EXPECT_EQ(h, 45);
  std::error_code ec;
  fs::remove_all(dir, ec);
  Assets::set_dir(pics->path());
}

TEST_F(Widget_test, GeneratedBitmapsCoverOneDesignPixelPerPixel) {
  screen(1920, 1080);
  auto fon = Assets::get_textur("fon3_4");
  EXPECT_EQ(fon->pixel_width(), 1);
  EXPECT_NEAR(fon->width(), 2.25, 1e-4);  // one design pixel in device pixels
  EXPECT_EQ(fon->bitmap().pixel(0, 0), 0xFF00BFA5u);
  auto null_fon = Assets::get_textur("null_fon");
  EXPECT_EQ(null_fon->pixel_width(), 1920);
  EXPECT_EQ(null_fon->pixel_height(), 1080);
  EXPECT_EQ(null_fon->bitmap().pixel(5, 5), 0xFF6A7EA3u);
}

TEST_F(Widget_test, ImageSwapAndPosition) {
  screen(1920, 1080);
  Uni_image img("pic110");
  EXPECT_FLOAT_EQ(img.g->width, 247);
  img.g->width = 70;
  img.new_preload_texture("pic110");  // the same name: nothing happens
  EXPECT_FLOAT_EQ(img.g->width, 70);
  img.new_preload_texture("other");
  EXPECT_EQ(img.text_texture, "other");
  EXPECT_FLOAT_EQ(img.g->width, 70);  // keeps the displayed size
  img.x(26.67);
  EXPECT_EQ(img.x(), 26);
  EXPECT_FLOAT_EQ(img.g->x, q::r(26));
}

// ---- text fields ----

TEST_F(Widget_test, TypeSizesFollowTheLanguagesFont) {
  screen(1920, 1080);
  main_param::font_main_name = "Verdana";
  EXPECT_EQ(Uni_core_text(200, 50, "a", 16).text->size, 36);
  EXPECT_EQ(Uni_core_text(200, 50, "a", 22).text->size, 50);
  main_param::font_main_name = "Cocogoose";
  EXPECT_EQ(Uni_core_text(200, 50, "a", 16).text->size, 32);
  EXPECT_EQ(Uni_core_text(200, 50, "a", 22).text->size, 43);
  EXPECT_EQ(Uni_core_text(200, 50, "a", 22).text->font, "Cocogoose");

  screen(800, 480);
  const int design[] = {12, 14, 16, 18, 20, 22};
  const int english[] = {10, 12, 14, 16, 18, 19};
  for (int i = 0; i < 6; ++i) {
    main_param::font_main_name = "Cocogoose";
    EXPECT_EQ(Uni_core_text(200, 50, "a", design[i]).text->size, english[i]);
    main_param::font_main_name = "Verdana";
    EXPECT_EQ(Uni_core_text(200, 50, "a", design[i]).text->size, design[i]);
  }
}

TEST_F(Widget_test, TextHolderDefaultsAndPosition) {
  screen(1920, 1080);
  Uni_core_text t;
  EXPECT_EQ(t.text->text, " ");
  EXPECT_FALSE(t.text->touchable);
  EXPECT_FLOAT_EQ(t.text->width, q::r(200));
  t.x(242.67);
  EXPECT_EQ(t.x(), 242);
  EXPECT_FLOAT_EQ(t.text->x, q::r(242));
  t.y(-43.33);
  EXPECT_EQ(t.y(), -43);
  EXPECT_FLOAT_EQ(t.text->y, q::r(-43));
  Uni_core_text colour(10, 10, "x", 12, 0xFF541F0D);
  EXPECT_EQ(colour.text->color, (pf::Color{0x54, 0x1F, 0x0D, 255}));
}

TEST(Utf8, InvalidBytesAreDroppedAndTheValidPartKept) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"Дом 5", "Дом 5"},
      {"ab\xFF" "cd", "abcd"},
      {"Дом\xD0", "Дом"},                 // cut in the middle of a letter
      {"\xC0\xAF" "x", "x"},              // overlong form
      {"\xED\xA0\x80" "y", "y"},          // a surrogate
      {"\xF4\x90\x80\x80" "z", "z"},      // past U+10FFFF
      {"\xE2\x82\xAC", "\xE2\x82\xAC"},   // the euro sign stays
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(valid_utf8(c.in), c.out);
}

TEST_F(Widget_test, TextOfAWidgetTakesOnlyValidUtf8) {
  Uni_griditem it(100, 30, 0, 0);
  it.make_text("ok\xFF", 12);
  EXPECT_EQ(it.text->text, "ok");
  it.set_text("\xD0\x94\xD0");
  EXPECT_EQ(it.text->text, "Д");
}

}  // namespace
