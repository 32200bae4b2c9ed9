// libFuzzer: arbitrary bytes as a save file, decoded and loaded over a game.
#include <cstddef>
#include <cstdint>

#include "Uni_core/save_load/game_save.h"
#include "fuzz_model.h"
#include "platform/object_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_model::baseline();
  auto record = pf::ObjectFile::decode(data, size);
  if (!record) return 0;
  // The file's path: the whole record at once.
  game_save::apply_record(*record);
  fuzz_model::check();
  // The store's path: key by key, each entry on its own.
  if (record->is_object()) {
    fuzz_model::baseline();
    game_save::apply([&](const std::string& key) -> std::optional<nlohmann::json> {
      auto it = record->find(key);
      if (it == record->end()) return std::nullopt;
      return *it;
    });
    fuzz_model::check();
  }
  // What was loaded must write back out.
  (void)nlohmann::json::to_cbor(game_save::build());
  return 0;
}
