#pragma once
// The game_save record: the 47 keys both stores hold, how the record is built
// from the model's statics and how a stored record is taken back, checked.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game_save {

// Every key of the record, in the order both writers set them (have_save last).
const std::vector<std::string>& keys();

// The record with every key, from the fields as they stand now.
nlohmann::json build();

// Looks one key up in a store; nothing when the key is missing.
using Lookup = std::function<std::optional<nlohmann::json>(const std::string& key)>;

// Whether every key the record holds has a value of its kind: a number for a
// scalar, a list for a list no longer than the model's. A copy that fails
// this is damaged, as one that cannot be read is (have_save and unknown keys
// are not looked at).
bool kinds_hold(const nlohmann::json& record);

// Applies the stored values to the fields, key by key. A scalar starts at 0 and
// takes a stored number only when it is finite and 0 or more, held to the
// range play can reach (an int cut toward zero); switches end at 0 or 1. A
// list longer than the model's is refused; shorter ones are taken entry by
// entry, each number held to its range, while a record field that is missing,
// of the wrong kind or not finite keeps the value the field had (the fresh one
// at start). Open types, hired builders and hired staff then lead their lists,
// and the selected type is an open one. have_save and unknown keys are ignored.
void apply(const Lookup& lookup);

// The same for a whole record; anything but a map applies nothing.
void apply_record(const nlohmann::json& record);

// The most entries the list under `key` may hold: the model's own length (0
// for a key that holds no list). For the decoders, which then never build a
// longer one.
size_t list_limit(const std::string& key);

// The saved clock of a record (main_param_now_time by the load rule); 0 for a
// time no clock reads, at the bound of times or so near it that the saves
// after it, each a step later, would reach it. Any real save then follows.
double saved_time(const nlohmann::json& record);

// Whether the store no longer owns an order: it was consumed for good.
using Consumed = std::function<bool(const std::string& order_id)>;

// Credited order ids kept beyond those the store may still report, and the
// most ever kept.
constexpr size_t kKeptOrders = 256;
constexpr size_t kMaxOrders = 1024;

// Remembers a credited order in main_param::credited_orders, which is saved
// with the coins, then forgets what forget_consumed_orders does.
void add_credited_order(const std::string& order_id, const Consumed& consumed = {});

// Beyond 256 ids, forgets the oldest of those that `consumed` names: the id of
// an order the store may still report stays, so that it is never credited
// again. Past 1024 ids the oldest go whatever they are.
void forget_consumed_orders(const Consumed& consumed);

// True when a stored have_save marks a written save (the number 1).
bool marks_save(const std::optional<nlohmann::json>& have_save);

}  // namespace game_save
