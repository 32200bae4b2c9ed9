#include "platform/object_file.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdint>
#include <exception>
#include <fstream>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace pf {

namespace fs = std::filesystem;

namespace {

// A save is a few hundred kilobytes; anything far larger is not ours.
constexpr std::uintmax_t kMaxBytes = 64u * 1024u * 1024u;

bool plain_file_name(const std::string& name) {
  if (name.empty() || name[0] == '.') return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  return true;
}

#ifdef _WIN32
int os_open(const fs::path& p) {
  return _wopen(p.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long os_write(int fd, const uint8_t* d, size_t n) { return _write(fd, d, unsigned(n)); }
bool os_sync(int fd) { return _commit(fd) == 0; }
bool os_close(int fd) { return _close(fd) == 0; }
void sync_dir(const fs::path&) {}
#else
int os_open(const fs::path& p) {
  return ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}
long os_write(int fd, const uint8_t* d, size_t n) { return long(::write(fd, d, n)); }
bool os_sync(int fd) { return ::fsync(fd) == 0; }
bool os_close(int fd) { return ::close(fd) == 0; }
// Makes the rename itself durable.
void sync_dir(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#endif

// Builds the value like from_cbor, but refuses nesting deeper than any of our
// records: copying or printing a value is recursive, and a crafted file a few
// megabytes deep would otherwise overflow the stack long after it was read.
class Depth_limited_builder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
 public:
  static constexpr int kMaxDepth = 32;
  explicit Depth_limited_builder(nlohmann::json& root)
      : json_sax_dom_parser(root, /*allow_exceptions=*/false) {}
  bool start_object(std::size_t len) { return enter() && json_sax_dom_parser::start_object(len); }
  bool start_array(std::size_t len) { return enter() && json_sax_dom_parser::start_array(len); }
  bool end_object() { --depth_; return json_sax_dom_parser::end_object(); }
  bool end_array() { --depth_; return json_sax_dom_parser::end_array(); }
  bool too_deep = false;

 private:
  bool enter() {
    if (++depth_ > kMaxDepth) too_deep = true;
    return !too_deep;
  }
  int depth_ = 0;
};

bool write_all(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    long n = os_write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

}  // namespace

ObjectFile::ObjectFile(fs::path dir, std::string name) : dir_(std::move(dir)) {
  valid_ = plain_file_name(name);
  path_ = dir_ / name;
}

bool ObjectFile::exists() const {
  std::error_code ec;
  return valid_ && fs::is_regular_file(path_, ec);
}

std::optional<nlohmann::json> ObjectFile::read() const {
  if (!exists()) return std::nullopt;
  std::error_code ec;
  std::uintmax_t size = fs::file_size(path_, ec);
  if (ec || size == 0 || size > kMaxBytes) return std::nullopt;

  std::ifstream in(path_, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  if (in.gcount() != std::streamsize(bytes.size())) return std::nullopt;

  return decode(bytes.data(), bytes.size());
}

std::optional<nlohmann::json> ObjectFile::decode(const uint8_t* bytes, size_t size) {
  if (!bytes || size == 0) return std::nullopt;
  nlohmann::json v;
  Depth_limited_builder sax(v);
  try {
    bool whole = nlohmann::json::sax_parse(bytes, bytes + size, &sax,
                                           nlohmann::json::input_format_t::cbor, /*strict=*/true);
    if (!whole || sax.too_deep) return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;  // a declared size beyond what a container can hold
  }
  return v;
}

bool ObjectFile::write(const nlohmann::json& value) const {
  if (!valid_) return false;
  std::vector<uint8_t> bytes = nlohmann::json::to_cbor(value);

  fs::path tmp = path_;
  tmp += ".tmp";
  std::error_code ec;
  int fd = os_open(tmp);
  if (fd < 0) return false;
  bool good = write_all(fd, bytes) && os_sync(fd);
  good = os_close(fd) && good;
  if (good) {
    fs::rename(tmp, path_, ec);
    good = !ec;
  }
  if (!good) {
    fs::remove(tmp, ec);
    return false;
  }
  sync_dir(dir_);
  return true;
}

bool ObjectFile::move_aside(const std::string& new_name) const {
  if (!exists() || !plain_file_name(new_name)) return false;
  std::error_code ec;
  fs::rename(path_, dir_ / new_name, ec);
  if (ec) return false;
  sync_dir(dir_);
  return true;
}

}  // namespace pf
