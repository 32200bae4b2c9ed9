#pragma once
// The game_save in the local key-value store: one entry per key.
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/data_dir.h"
#include "platform/kv_store.h"

struct load_save {
  // Opens the store named main_param::Save_store_id in `data_dir`, replacing an
  // open one. False when it cannot be used now (busy, unavailable or damaged);
  // it is tried again at every save.
  static bool open(std::shared_ptr<const pf::DataDir> data_dir);
  static void close();
  // The open store, or null before open().
  static pf::KvStore* store();

  // The store's have_save is 1.
  static bool has_save();

  // What the store holds, read whole: a save (every key it holds, with
  // have_save), no save, one it cannot read now (busy or unavailable: left as
  // it is), a damaged store (any read error), or a save read whole that holds
  // a value of a kind the game never writes (damaged too, but its record is
  // there to fall back on).
  enum class Copy { none, save, not_now, damaged, wrong_kinds };
  static Copy read(nlohmann::json& record);

  // Moves a damaged store aside (said once on stderr with where it was kept)
  // and starts an empty one in its place. False when it could not be moved.
  static bool replace_damaged();

  // Sets every key to the field's current value, have_save last, and flushes,
  // so what the store holds on disk is always the last save. A store found
  // damaged is replaced and written at once. False when the flush failed: it is
  // tried again at the next save, and said once per run on stderr.
  static bool save();

  // Flushes whatever is staged; false on failure.
  static bool flush();

  // Statements wait this long for another connection's lock: a little at
  // start-up (once: a store found busy then waits no more than in a frame),
  // and in a frame no more than a frame can spare.
  static constexpr int kStartWaitMs = 250;
  static constexpr int kFrameWaitMs = 2;
  static void set_frame_wait();

  // Saves that did not reach storage in this run.
  static int write_failures();
};
