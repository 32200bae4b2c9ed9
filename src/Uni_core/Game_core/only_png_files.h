#pragma once
// The artwork registry: one PNG per picture name in the pictures folder of the
// assets dir. A picture P may also come as P + "x15" (1.5 times its design
// size) and P + "x20" (twice), which the lookup prefers on dense screens.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

struct only_png_files {
  // Points the registry at an assets dir (its "pictures" folder holds the
  // PNGs) and lists the names found there. An empty or missing dir holds none.
  static void set_dir(const std::string& assets_dir);
  static const std::string& dir() { return dir_; }
  // Empty when assets_dir holds at least one picture; else what is wrong,
  // naming the folder.
  static std::string no_artwork_in(const std::string& assets_dir);

  // True when the registry holds a picture of that name.
  static bool has(const std::string& name);
  // The picture's file, or "" when the registry has none.
  static std::string path_of(const std::string& name);
  // The picture's pixel size from its file's header, without decoding it,
  // read once per listing. False when the registry has none or the file
  // does not begin as a PNG.
  static bool size_of(const std::string& name, int& w, int& h);

  // How many times each picture's file was opened for its size since set_dir.
  static const std::unordered_map<std::string, int>& size_reads() { return size_reads_; }

 private:
  static inline std::string dir_;
  static inline std::string pictures_;
  static inline std::unordered_set<std::string> names_;
  static inline std::unordered_map<std::string, std::pair<int, int>> sizes_;
  static inline std::unordered_map<std::string, int> size_reads_;
};
