// Writes the seed set into DIR: a whole save of the fuzz baseline game, and a
// few damaged forms of it that take the loader down its other roads.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "Uni_core/save_load/game_save.h"
#include "fuzz_model.h"
#include "platform/object_file.h"

namespace {

bool write_bytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  fuzz_model::baseline();
  const nlohmann::json save = game_save::build();
  bool ok = pf::ObjectFile(pf::DataDir::open(dir), "seed_save.bin").write(save);

  // Cut short, as by a full disk: the file is refused whole.
  std::vector<uint8_t> bytes = nlohmann::json::to_cbor(save);
  bytes.resize(bytes.size() / 2);
  ok = write_bytes(dir / "seed_cut.bin", bytes) && ok;

  // A few keys only: everything else keeps the game's value.
  nlohmann::json few = nlohmann::json::object();
  for (const char* k : {"have_save", "main_param_total_money", "Lcity_count_of_people",
                        "Lbuilding_building_array"})
    if (save.contains(k)) few[k] = save[k];
  ok = pf::ObjectFile(pf::DataDir::open(dir), "seed_few_keys.bin").write(few) && ok;

  // Values of the wrong kind, or out of every range.
  nlohmann::json odd = save;
  odd["main_param_total_money"] = "lots";
  odd["Lcity_count_of_people"] = std::numeric_limits<double>::quiet_NaN();
  odd["Lcompany_you_have_stars"] = -std::numeric_limits<double>::infinity();
  odd["Lcompany_level_company"] = -5;
  odd["Lworkers_office_tech_level_array"] = nlohmann::json::array({-1, "x", nullptr});
  odd["Lbuilding_building_array"] = nlohmann::json::object({{"level", -3}});
  ok = pf::ObjectFile(pf::DataDir::open(dir), "seed_odd_values.bin").write(odd) && ok;

  // Not a record at all.
  ok = pf::ObjectFile(pf::DataDir::open(dir), "seed_not_a_record.bin")
           .write(nlohmann::json::array({1, "two", 3.5})) &&
       ok;

  // Items nested in each other far beyond any save: indefinite-length text and
  // byte strings (a string of strings of ...), the same as a record's key, and
  // open lists; at the size bound and one byte past it.
  const std::size_t deep = 40000, cap = pf::ObjectFile::kMaxBytes;
  ok = write_bytes(dir / "seed_nested_text.bin", std::vector<uint8_t>(deep, 0x7F)) && ok;
  ok = write_bytes(dir / "seed_nested_bytes.bin", std::vector<uint8_t>(deep, 0x5F)) && ok;
  std::vector<uint8_t> key(deep + 1, 0x7F);
  key[0] = 0xA1;  // a record of one member, whose key is the nest
  ok = write_bytes(dir / "seed_nested_key.bin", key) && ok;
  ok = write_bytes(dir / "seed_nested_lists.bin", std::vector<uint8_t>(deep, 0x9F)) && ok;
  ok = write_bytes(dir / "seed_nested_text_at_cap.bin", std::vector<uint8_t>(cap, 0x7F)) && ok;
  ok = write_bytes(dir / "seed_nested_bytes_past_cap.bin", std::vector<uint8_t>(cap + 1, 0x5F)) && ok;
  // A save whose first key is sent in two chunks, as CBOR allows: it still loads.
  const std::vector<uint8_t> whole = nlohmann::json::to_cbor(save);
  const std::string first = save.begin().key();
  const std::vector<uint8_t> plain = nlohmann::json::to_cbor(first);
  auto at = std::search(whole.begin(), whole.end(), plain.begin(), plain.end());
  if (at != whole.end()) {
    std::vector<uint8_t> chunked(whole.begin(), at);
    chunked.push_back(0x7F);
    for (const std::string& part : {first.substr(0, 4), first.substr(4)}) {
      const std::vector<uint8_t> c = nlohmann::json::to_cbor(part);
      chunked.insert(chunked.end(), c.begin(), c.end());
    }
    chunked.push_back(0xFF);
    chunked.insert(chunked.end(), at + std::ptrdiff_t(plain.size()), whole.end());
    ok = write_bytes(dir / "seed_chunked_key.bin", chunked) && ok;
    auto read = pf::ObjectFile::decode(chunked.data(), chunked.size(), game_save::list_limit);
    ok = read && *read == save && ok;
  }
  return ok ? 0 : 1;
}
