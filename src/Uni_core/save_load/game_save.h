#pragma once
// The game_save record: the 46 keys both stores hold, how the record is built
// from the model's statics and how a stored record is taken back, checked.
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

// Applies the stored values to the fields, key by key. A scalar starts at 0 and
// takes a stored number only when it is finite and 0 or more (an int within
// range, cut toward zero); switches end at 0 or 1. Lists are taken entry by
// entry up to the model's length; a record field that is missing, of the wrong
// kind, not finite or out of range keeps the value the field had (the fresh one
// at start). Open types, hired builders and hired staff then lead their lists,
// and the selected type is an open one. have_save and unknown keys are ignored.
void apply(const Lookup& lookup);

// The same for a whole record; anything but a map applies nothing.
void apply_record(const nlohmann::json& record);

// True when a stored have_save marks a written save (the number 1).
bool marks_save(const std::optional<nlohmann::json>& have_save);

}  // namespace game_save
