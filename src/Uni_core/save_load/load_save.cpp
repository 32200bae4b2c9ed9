#include "Uni_core/save_load/load_save.h"

#include <cstdio>
#include <memory>

#include "Uni_core/save_load/game_save.h"
#include "main_param.h"

namespace {

std::unique_ptr<pf::KvStore> g_store;
int g_failures = 0;

void count_failure() {
  if (g_failures++ == 0)
    std::fprintf(stderr, "brickvale: the local store could not be written (%s)\n",
                 g_store ? g_store->path().string().c_str() : "not open");
}

}  // namespace

bool load_save::open(const std::filesystem::path& data_dir) {
  g_store = pf::KvStore::open(data_dir, main_param::Save_store_id);
  if (!g_store->ok())
    std::fprintf(stderr, "brickvale: the local store could not be opened (%s)\n",
                 g_store->path().string().c_str());
  return g_store->ok();
}

void load_save::close() {
  g_store.reset();
  g_failures = 0;
}

pf::KvStore* load_save::store() { return g_store.get(); }

bool load_save::has_save() { return g_store && game_save::marks_save(g_store->get("have_save")); }

bool load_save::save() {
  if (!g_store) return false;
  nlohmann::json record = game_save::build();
  for (const auto& key : game_save::keys()) g_store->set(key, record[key]);
  if (g_store->flush()) return true;
  count_failure();
  return false;
}

void load_save::load() {
  if (!g_store) return;
  game_save::apply([](const std::string& key) { return g_store->get(key); });
}

bool load_save::flush() { return g_store && g_store->flush(); }

int load_save::write_failures() { return g_failures; }
