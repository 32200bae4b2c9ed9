// libFuzzer: arbitrary bytes as a save file, and as one value of the local
// store, decoded and loaded over a game as the game decodes them.
#include <cstddef>
#include <cstdint>

#include "Uni_core/save_load/game_save.h"
#include "fuzz_model.h"
#include "platform/object_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The store's value of one key: the builder list, the longest of the record.
  const std::string key = "Lworkers_workers_array";
  if (auto value = pf::ObjectFile::decode(data, size, game_save::list_limit, key)) {
    fuzz_model::baseline();
    game_save::apply_record(nlohmann::json{{key, *value}});
    fuzz_model::check();
  }
  fuzz_model::baseline();
  auto record = pf::ObjectFile::decode(data, size, game_save::list_limit);
  if (!record) return 0;
  // Whether both places would take it; applied either way, as a damaged copy
  // never is, to keep the loader's own checks under the fuzzer.
  (void)game_save::kinds_hold(*record);
  // The file's path: the whole record at once.
  game_save::apply_record(*record);
  fuzz_model::check();
  // The store's path: key by key, each entry on its own.
  if (record->is_object()) {
    fuzz_model::baseline();
    game_save::apply([&](const std::string& k) -> std::optional<nlohmann::json> {
      auto it = record->find(k);
      if (it == record->end()) return std::nullopt;
      return *it;
    });
    fuzz_model::check();
  }
  // What was loaded must write back out.
  (void)nlohmann::json::to_cbor(game_save::build());
  return 0;
}
