// bv_artgen: draws every picture of the manifest into PNGs at its design size and
// at 1.5x and 2x, named NAME.png, NAMEx15.png and NAMEx20.png.
//
//   bv_artgen MANIFEST OUT_DIR [--stamp FILE] [--only NAME]...
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "manifest.h"
#include "recipes.h"

namespace fs = std::filesystem;

namespace {

struct Variant {
  const char* suffix;
  double factor;
};
constexpr Variant kVariants[] = {{"", 1.0}, {"x15", 1.5}, {"x20", 2.0}};

// Draws one picture at one factor and writes it through a temporary file, so a
// half-written PNG never sits under the real name.
std::string render(const art::Picture& p, const Variant& v, const fs::path& dir) {
  // Each axis gets its own scale from the rounded size, so the design box fills the surface to its
  // last pixel. A 33 x 20 picture at 1.5 becomes 50 x 30 pixels, scaled by 50/33 across and
  // exactly 1.5 down.
  const int pw = art::scaled_side(p.w, v.factor), ph = art::scaled_side(p.h, v.factor);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, double(pw) / p.w, double(ph) / p.h);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  std::string err;
  try {
    // The recipe pointer is not tested here because main refuses unknown kinds before it starts a
    // job. This runs on a worker thread, where an escaping exception would end the whole program,
    // so it is turned into a message.
    art::find_recipe(p.kind)(cr, p);
  } catch (const std::exception& e) {
    err = e.what();
  }
  // A Cairo context keeps its first error and ignores later drawing calls, so one check at the end
  // covers the whole recipe. The text leaves out the size suffix, which lets the same fault at
  // several sizes merge in main's error set.
  if (err.empty() && cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    err = p.name + ": drawing failed: " + cairo_status_to_string(cairo_status(cr));
  cairo_destroy(cr);
  if (err.empty()) {
    const fs::path out = dir / (p.name + v.suffix + ".png");
    const fs::path tmp = dir / (p.name + v.suffix + ".png.part");
    cairo_surface_flush(s);
    const cairo_status_t st = cairo_surface_write_to_png(s, tmp.string().c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
      err = tmp.string() + ": " + cairo_status_to_string(st);
    } else {
      std::error_code ec;
      // The temporary file lies in the same folder, so this is a plain rename that replaces an
      // older picture of that name.
      fs::rename(tmp, out, ec);
      if (ec) err = out.string() + ": " + ec.message();
    }
  }
  cairo_surface_destroy(s);
  return err;
}

int usage() {
  std::cerr << "usage: bv_artgen MANIFEST OUT_DIR [--stamp FILE] [--only NAME]...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> pos;
  std::string stamp;
  std::set<std::string> only;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option that comes last without its value fails this test, falls to the '-' branch and
    // prints the usage.
    if (a == "--stamp" && i + 1 < argc)
      stamp = argv[++i];
    else if (a == "--only" && i + 1 < argc)
      only.insert(argv[++i]);
    else if (!a.empty() && a[0] == '-')
      return usage();
    else
      pos.push_back(a);
  }
  if (pos.size() != 2) return usage();

  std::vector<art::Picture> pics;
  try {
    pics = art::read_manifest(pos[0]);
  } catch (const std::exception& e) {
    std::cerr << "bv_artgen: " << e.what() << "\n";
    return 1;
  }
  bool bad = false;
  // The loop goes on after a fault, so one run reports every unknown look, and nothing has been
  // written yet.
  for (const auto& p : pics) {
    if (!art::find_recipe(p.kind)) {
      std::cerr << "bv_artgen: " << pos[0] << ":" << p.line << ": unknown look '" << p.kind
                << "' for '" << p.name << "'\n";
      bad = true;
    }
  }
  if (bad) return 1;

  const fs::path dir = pos[1];
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    std::cerr << "bv_artgen: " << dir << ": " << ec.message() << "\n";
    return 1;
  }

  struct Job {
    const art::Picture* p;
    const Variant* v;
  };
  // Jobs point into pics, so pics must not change until the workers have been joined.
  std::vector<Job> jobs;
  std::set<std::string> expected;
  for (const auto& p : pics) {
    for (const auto& v : kVariants) {
      // Filled even for pictures that --only leaves out; only the job list is filtered.
      expected.insert(p.name + v.suffix + ".png");
      if (only.empty() || only.count(p.name)) jobs.push_back({&p, &v});
    }
  }

  std::atomic<size_t> next{0};
  std::mutex mu;
  std::set<std::string> errors;  // the same fault at three sizes is told once
  auto worker = [&] {
    // The atomic increment gives each index to one worker. A worker stops when its number is past
    // the end, so next finishes above jobs.size().
    for (size_t i; (i = next++) < jobs.size();) {
      std::string e = render(*jobs[i].p, *jobs[i].v, dir);
      if (!e.empty()) {
        std::lock_guard<std::mutex> lock(mu);
        errors.insert(std::move(e));
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown; the lower bound still gives one
  // thread.
  const unsigned n = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < n; ++i) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  for (const auto& e : errors) std::cerr << "bv_artgen: " << e << "\n";
  // Leaving here keeps a failed run from deleting old pictures or writing the stamp.
  if (!errors.empty()) return 1;

  // Pictures dropped from the manifest must not linger in the registry's folder.
  if (only.empty()) {
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      const std::string f = entry.path().filename().string();
      // Leftover ".png.part" files have the extension ".part", so this test passes them by.
      if (entry.path().extension() == ".png" && !expected.count(f)) fs::remove(entry.path(), ec);
    }
  }

  // Written last, so that a new stamp follows a run whose images were all rendered. The count is
  // that of the manifest, also under --only.
  if (!stamp.empty()) {
    std::ofstream out(stamp);
    out << pics.size() << " pictures\n";
    if (!out) {
      std::cerr << "bv_artgen: cannot write " << stamp << "\n";
      return 1;
    }
  }
  std::cout << "bv_artgen: " << jobs.size() << " images of " << pics.size() << " pictures in "
            << dir.string() << "\n";
  return 0;
}
