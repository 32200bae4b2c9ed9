// Writes a whole save of the fuzz baseline game into DIR, as the fuzzer's seed.
#include <cstdio>
#include <filesystem>

#include "Uni_core/save_load/game_save.h"
#include "fuzz_model.h"
#include "platform/object_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  fuzz_model::baseline();
  return pf::ObjectFile(argv[1], "seed_save.bin").write(game_save::build()) ? 0 : 1;
}
