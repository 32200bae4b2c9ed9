#include "platform/object_file.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <exception>
#include <set>
#include <vector>

namespace pf {

using nlohmann::json;

namespace {

constexpr int kMaxDepth = 32;
// A real save holds about 2600 values.
constexpr std::size_t kMaxValues = 32768;

bool plain_file_name(const std::string& name) {
  if (name.empty() || name[0] == '.') return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  return true;
}

bool has_affixes(const std::string& s, const std::string& prefix, const std::string& suffix) {
  return s.size() > prefix.size() + suffix.size() && s.compare(0, prefix.size(), prefix) == 0 &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// --- decoding ---

// Reads the argument of an item head whose additional information is `ai`
// (below 28) at p[i...]; false when it is cut short or reserved.
bool head_argument(const uint8_t* p, size_t n, size_t& i, uint8_t ai, uint64_t& v) {
  if (ai < 24) {
    v = ai;
    return true;
  }
  if (ai > 27) return false;
  const size_t len = size_t(1) << (ai - 24);
  if (n - i < len) return false;
  v = 0;
  for (size_t k = 0; k < len; ++k) v = (v << 8) | p[i++];
  return true;
}

// Strings are the one item the CBOR reader nests without a word to the shape
// check: the chunks of an indefinite-length string are read recursively, so a
// few tens of kilobytes of 0x7F (or 0x5F) overflow the stack before any value
// is seen. CBOR allows only definite-length strings of the same kind as
// chunks; anything else is refused here, in one flat walk over the items.
bool strings_nest_at_most_once(const uint8_t* p, size_t n) {
  size_t i = 0;
  while (i < n) {
    const uint8_t head = p[i++];
    const int major = head >> 5;
    const uint8_t ai = head & 0x1F;
    const bool string = major == 2 || major == 3;
    if (ai == 31) {
      if (major == 0 || major == 1 || major == 6) return false;
      if (!string) continue;  // an open list or record, or a break
      for (;;) {
        if (i >= n) return false;
        const uint8_t chunk = p[i++];
        if (chunk == 0xFF) break;
        uint64_t len = 0;
        if ((chunk >> 5) != major || (chunk & 0x1F) == 31 || !head_argument(p, n, i, chunk & 0x1F, len) ||
            len > n - i)
          return false;
        i += size_t(len);
      }
      continue;
    }
    uint64_t v = 0;
    if (!head_argument(p, n, i, ai, v)) return false;
    if (string) {
      if (v > n - i) return false;
      i += size_t(v);
    }
  }
  return true;
}

// The first pass over the bytes builds nothing: it refuses values nested too
// deep or too many values in all, and finds the lists that are too long, so
// that the second pass never builds them. Every copy and print of a value is
// recursive, and a crafted file a few megabytes deep would otherwise overflow
// the stack long after it was read.
class Shape_check {
 public:
  using binary_t = json::binary_t;

  Shape_check(const ObjectFile::List_limit& limit, const std::string& key) : limit_(limit), key_(key) {}

  bool null() { return value(); }
  bool boolean(bool) { return value(); }
  bool number_integer(json::number_integer_t) { return value(); }
  bool number_unsigned(json::number_unsigned_t) { return value(); }
  bool number_float(json::number_float_t, const std::string&) { return value(); }
  bool string(std::string&) { return value(); }
  bool binary(binary_t&) { return value(); }
  bool start_object(std::size_t) { return open(false); }
  bool key(std::string& k) {
    if (frames_.size() == 1 && !frames_[0].array) member_ = k;
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(true); }
  bool end_array() { return close(); }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception&) {
    return false;
  }

  bool root_too_long = false;
  std::set<std::string> members_too_long;  // of the top-level object

 private:
  struct Frame {
    bool array;
    bool top_member;  // a list that is a member of the top-level object, or the top itself
    std::size_t limit, count;
    bool dropped;  // too long: left out
  };

  bool value() {
    // Entries of a list already left out are never built: not counted.
    if (dropping_ == 0 && ++values_ > kMaxValues) return false;
    if (frames_.empty()) return true;
    Frame& f = frames_.back();
    if (!f.array || ++f.count <= f.limit || f.dropped || dropping_ > 0) return true;
    if (!f.top_member) return false;  // only a top-level list can be left out
    f.dropped = true;
    ++dropping_;
    if (frames_.size() == 1)
      root_too_long = true;
    else
      members_too_long.insert(member_);
    return true;
  }

  bool open(bool array) {
    if (!value()) return false;
    if (frames_.size() >= size_t(kMaxDepth)) return false;
    const bool root = frames_.empty();
    const bool member = frames_.size() == 1 && !frames_[0].array;
    std::size_t limit = ObjectFile::kMaxEntries;
    if (array && (root || member) && limit_) limit = limit_(root ? key_ : member_);
    frames_.push_back({array, array && (root || member), limit, 0, false});
    return true;
  }

  bool close() {
    if (frames_.empty()) return false;
    const Frame& f = frames_.back();
    if (f.dropped) --dropping_;
    frames_.pop_back();
    return true;
  }

  const ObjectFile::List_limit& limit_;
  const std::string& key_;
  std::vector<Frame> frames_;
  std::string member_;
  std::size_t values_ = 0;
  int dropping_ = 0;
};

// The second pass: builds the value as from_cbor does, leaving the members that
// the first pass found too long null.
class Filtered_builder : public nlohmann::detail::json_sax_dom_parser<json> {
  using Base = nlohmann::detail::json_sax_dom_parser<json>;

 public:
  Filtered_builder(json& root, const std::set<std::string>& drop)
      : Base(root, /*allow_exceptions=*/false), drop_(drop) {}

  bool null() { return keep() ? Base::null() : true; }
  bool boolean(bool v) { return keep() ? Base::boolean(v) : true; }
  bool number_integer(number_integer_t v) { return keep() ? Base::number_integer(v) : true; }
  bool number_unsigned(number_unsigned_t v) { return keep() ? Base::number_unsigned(v) : true; }
  bool number_float(number_float_t v, const string_t& s) { return keep() ? Base::number_float(v, s) : true; }
  bool string(string_t& v) { return keep() ? Base::string(v) : true; }
  bool binary(binary_t& v) { return keep() ? Base::binary(v) : true; }
  bool start_object(std::size_t len) { return enter() ? Base::start_object(len) : true; }
  bool start_array(std::size_t len) { return enter() ? Base::start_array(len) : true; }
  bool end_object() { return leave() ? Base::end_object() : true; }
  bool end_array() { return leave() ? Base::end_array() : true; }
  bool key(string_t& k) {
    if (skip_ > 0) return true;
    drop_next_ = depth_ == 1 && drop_.count(k) > 0;
    return Base::key(k);  // the member stays null when its value is left out
  }

 private:
  // A scalar: built unless it is, or lies inside, a value left out.
  bool keep() {
    if (skip_ > 0) return false;
    if (!drop_next_) return true;
    drop_next_ = false;
    return false;
  }
  bool enter() {
    if (skip_ > 0 || drop_next_) {
      drop_next_ = false;
      ++skip_;
      return false;
    }
    ++depth_;
    return true;
  }
  bool leave() {
    if (skip_ > 0) {
      --skip_;
      return false;
    }
    --depth_;
    return true;
  }

  const std::set<std::string>& drop_;
  int depth_ = 0;
  int skip_ = 0;
  bool drop_next_ = false;
};

std::atomic<unsigned> g_temp_counter{0};

}  // namespace

ObjectFile::ObjectFile(std::shared_ptr<const DataDir> dir, std::string name)
    : dir_(dir ? std::move(dir) : DataDir::open({})), name_(std::move(name)) {
  valid_ = plain_file_name(name_);
}

bool ObjectFile::exists() const { return valid_ && dir_->kind(name_) == DataDir::Kind::file; }

std::optional<json> ObjectFile::read(const List_limit& limit) const {
  if (!valid_) return std::nullopt;
  const auto bytes = dir_->read(name_, kMaxBytes);
  if (!bytes || bytes->empty()) return std::nullopt;
  return decode(bytes->data(), bytes->size(), limit);
}

std::optional<json> ObjectFile::decode(const uint8_t* bytes, size_t size, const List_limit& limit,
                                       const std::string& key) {
  if (!bytes || size == 0 || size > kMaxBytes) return std::nullopt;
  if (!strings_nest_at_most_once(bytes, size)) return std::nullopt;
  try {
    Shape_check shape(limit, key);
    if (!json::sax_parse(bytes, bytes + size, &shape, json::input_format_t::cbor, /*strict=*/true))
      return std::nullopt;
    if (shape.root_too_long) return json(nullptr);
    json v;
    Filtered_builder build(v, shape.members_too_long);
    if (!json::sax_parse(bytes, bytes + size, &build, json::input_format_t::cbor, /*strict=*/true))
      return std::nullopt;
    return v;
  } catch (const std::exception&) {
    return std::nullopt;  // a declared size beyond what a container can hold
  }
}

bool ObjectFile::write(const json& value) const {
  if (!valid_) return false;
  std::vector<uint8_t> bytes = json::to_cbor(value);

  // A name of this writer's own: no other writer's rename can take our bytes
  // or we theirs.
  std::string tmp;
  bool made = false;
  for (int attempt = 0; !made && attempt < 8; ++attempt) {
    tmp = name_ + "." + std::to_string(long(::getpid())) + "-" + std::to_string(g_temp_counter++) +
          ".tmp";
    made = dir_->create(tmp, bytes);
    if (!made && errno != EEXIST) return false;
  }
  if (!made) return false;
  if (!dir_->rename(tmp, name_)) {
    dir_->remove(tmp);
    return false;
  }
  dir_->sync();  // the rename itself durable
  return true;
}

void ObjectFile::remove_stale_temporaries() const {
  if (!valid_) return;
  for (const std::string& n : dir_->names()) {
    // Today's names, and the one name earlier versions used.
    if ((has_affixes(n, name_ + ".", ".tmp") || n == name_ + ".tmp") &&
        dir_->kind(n) == DataDir::Kind::file)
      dir_->remove(n);
  }
}

std::optional<std::filesystem::path> set_aside(const DataDir& dir, const std::string& name,
                                               int keep) {
  if (!plain_file_name(name) || dir.kind(name) == DataDir::Kind::missing) return std::nullopt;

  // "<name>.YYYYMMDD-HHMMSS-mmm.bad": the names sort as the copies were made.
  using namespace std::chrono;
  auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  std::string target;
  for (int attempt = 0; attempt < 1000; ++attempt, ++ms) {
    std::tm t{};
    const std::time_t secs = std::time_t(ms / 1000);
    if (!gmtime_r(&secs, &t)) return std::nullopt;
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d-%03d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, int(ms % 1000));
    target = name + "." + stamp + ".bad";
    if (dir.kind(target) == DataDir::Kind::missing) break;
  }
  if (!dir.rename(name, target)) return std::nullopt;
  dir.sync();

  // The copy just made is kept whatever its name says; of the others, the
  // newest by when they were written. Names sort as the clock read, and a
  // clock set back would otherwise put the newest copy first in line.
  struct Copy {
    int64_t written;
    std::string name;
  };
  std::vector<Copy> others;
  const std::string prefix = name + ".";
  for (const std::string& n : dir.names()) {
    // Only our own stamped copies: "<name>." + 19 characters + ".bad".
    if (n == target || !has_affixes(n, prefix, ".bad") || n.size() != prefix.size() + 19 + 4)
      continue;
    others.push_back({dir.modified_ns(n).value_or(INT64_MIN), n});
  }
  std::sort(others.begin(), others.end(), [](const Copy& a, const Copy& b) {
    return a.written != b.written ? a.written > b.written : a.name > b.name;
  });
  for (size_t i = size_t(std::max(keep, 1)) - 1; i < others.size(); ++i) dir.remove(others[i].name);
  return dir.shown(target);
}

}  // namespace pf
