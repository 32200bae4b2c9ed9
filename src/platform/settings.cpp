#include "platform/settings.h"

#include <SDL.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/utf8.h"

namespace pf {
namespace {

// True for an empty string, so callers that need a value test for empty first. The characters are
// passed as unsigned char because the <cctype> functions are undefined for negative values.
bool all_of(const std::string& v, bool (*ok)(unsigned char)) {
  for (unsigned char c : v)
    if (!ok(c)) return false;
  return true;
}

bool is_key_char(unsigned char c) { return std::isupper(c) || std::isdigit(c); }
bool is_b64_char(unsigned char c) { return std::isalnum(c) || c == '+' || c == '/' || c == '='; }
bool is_host_char(unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; }
bool is_package_char(unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; }
bool is_mail_char(unsigned char c) {
  return std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == '+' || c == '@';
}
bool is_lang_char(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; }

// "WxH" from 1x1 to max_width x max_height.
bool parse_size(const std::string& v, int& w, int& h) {
  const auto x = v.find_first_of("xX");
  // At most five characters a side keeps std::stoi within int. In "1280x720" x is 4 and three
  // digits follow; "12x34x5" splits at the first x and fails the digit test on "34x5". On failure
  // w and h stay as they were.
  if (x == std::string::npos || x == 0 || x + 1 >= v.size() || x > 5 || v.size() - x - 1 > 5)
    return false;
  const std::string a = v.substr(0, x), b = v.substr(x + 1);
  if (!all_of(a, [](unsigned char c) { return std::isdigit(c) != 0; }) ||
      !all_of(b, [](unsigned char c) { return std::isdigit(c) != 0; }))
    return false;
  const int pw = std::stoi(a), ph = std::stoi(b);
  if (pw < 1 || ph < 1 || pw > max_width || ph > max_height) return false;
  w = pw;
  h = ph;
  return true;
}

// What the message about the over-long argv[i] calls it: the value of its
// option ("--data-dir DIR", "--adverts=..."), an option name, or by number.
std::string too_long_argument(const CLI::App& app, const char* const* argv, int i) {
  const std::string_view arg = argv[i];
  if (arg.size() > 1 && arg[0] == '-') {
    const std::string name(arg.substr(0, arg.find('=')));
    if (name.size() < arg.size() && app.get_option_no_throw(name)) return "the value of " + name;
    return "the option " + utf8::quote(arg);
  }
  if (i > 1) {
    const std::string_view before = argv[i - 1];
    const CLI::Option* opt =
        before.size() > 1 && before[0] == '-' && before.find('=') == before.npos
            ? app.get_option_no_throw(std::string(before))
            : nullptr;
    if (opt && opt->get_items_expected_min() > 0) return "the value of " + std::string(before);
  }
  return "argument " + std::to_string(i);
}

}  // namespace

const std::string& default_analytics_key() {
  // A local static is built on the first call, so the Settings constructor can use it even while
  // globals are still being initialised.
  static const std::string k = "BRICKVALEDESKTOP0001";
  return k;
}

const std::string& default_billing_key() {
  static const std::string k =
      "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEArpvNb6Z6I2j4wNFVQsFewboaLBrZNxughhDihfPrOnwDVFdmEIJ7NHXPHt4wAUN83xUTx5YRqNsMOak/HU34EYEfHfFBJlvqnAsy/IrUPHks0j4d6hf6y7p1DLVCwQef3axoLYzj2Ex0LwYn76cdbpaRCp/PoNtHyyOWZqoq3F17wazeHhn8vyJZRtcxqciYUxlrntU9Wc84GzIwrLdQx5MoukHnG10payBT4uIu4QfYhvi30LzkmBF/BI9OnG0jhrs/T2iYMBbAcJzoNCUB3fcrhX42/SdOZsGb/knReWBH97xr/kZPsJN6hKNoDE7ej++RVkKWi/iBs6PnROWMqQIDAQAB";
  return k;
}

Settings& settings() {
  static Settings s;
  return s;
}

Settings::Settings() : analytics_key(default_analytics_key()), billing_key(default_billing_key()) {}

ParseOutcome parse_command_line(int argc, const char* const* argv, Settings& s,
                                std::string& message) {
  CLI::App app{"Brickvale, an idle city-building game."};
  std::string size, adverts = "local", billing = "local", analytics = "local";
  app.add_option("--size", size, "Window size in pixels, WxH (default 1280x720)");
  app.add_flag("--fullscreen", s.fullscreen, "Full screen");
  app.add_option("--lang", s.lang,
                 "Language instead of the system's: ru Russian; es English texts with Spanish "
                 "builder names; any other code English");
  app.add_option("--data-dir", s.data_dir, "Where the game keeps its save");
  auto* headless = app.add_flag("--headless", s.headless, "No window; run the --script");
  auto* script = app.add_option("--script", s.script, "Script for the headless run");
  script->needs(headless);
  headless->needs(script);
  app.add_option("--adverts", adverts, "none: no rewarded adverts")
      ->check(CLI::IsMember({"none", "local"}));
  app.add_option("--billing", billing, "none: no purchases")
      ->check(CLI::IsMember({"none", "local"}));
  app.add_option("--analytics", analytics, "none: no analytics events")
      ->check(CLI::IsMember({"none", "local"}));
  app.add_option("--assets", s.assets_dir, "Artwork directory (default: assets beside the program)");
  app.add_option("--store-host", s.store_host, "Host of the store page of the rating prompt");
  app.add_option("--package-id", s.package_id, "The game's id on the store page");
  app.add_option("--feedback-mail", s.feedback_mail, "Address of the feedback mail");

  // No option needs more (a path stops at 4096 bytes), and the parser's errors
  // echo the argument whole.
  constexpr std::size_t max_argument = 4096;
  for (int i = 1; i < argc; ++i)
    if (std::strlen(argv[i]) > max_argument) {
      message = too_long_argument(app, argv, i) + " is longer than " +
                std::to_string(max_argument) + " bytes";
      return ParseOutcome::error;
    }

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    message = app.help();
    return ParseOutcome::exit_ok;
  } catch (const CLI::ParseError& e) {
    message = e.what();
    return ParseOutcome::error;
  }

  if (!size.empty() && !parse_size(size, s.width, s.height)) {
    message = "--size: expected WxH from 1x1 to " + std::to_string(max_width) + "x" +
              std::to_string(max_height) + ", got " + utf8::quote(size);
    return ParseOutcome::error;
  }
  s.adverts = adverts != "none";
  s.billing = billing != "none";
  s.analytics = analytics != "none";
  if (!s.lang.empty() && (s.lang.size() > 35 || !all_of(s.lang, is_lang_char))) {
    message = "--lang: expected a language code such as ru or en";
    return ParseOutcome::error;
  }
  if (s.store_host.empty() || s.store_host.size() > 253 || !all_of(s.store_host, is_host_char)) {
    message = "--store-host: expected a host name";
    return ParseOutcome::error;
  }
  if (s.package_id.empty() || s.package_id.size() > 255 || !all_of(s.package_id, is_package_char)) {
    message = "--package-id: expected letters, digits, dots and underscores";
    return ParseOutcome::error;
  }
  const auto at = s.feedback_mail.find('@');
  if (at == std::string::npos || at == 0 || at + 1 >= s.feedback_mail.size() ||
      s.feedback_mail.find('@', at + 1) != std::string::npos || s.feedback_mail.size() > 254 ||
      !all_of(s.feedback_mail, is_mail_char)) {
    message = "--feedback-mail: expected an address such as name@example.org";
    return ParseOutcome::error;
  }

  // The keys: environment only, checked for shape, never echoed.
  if (const char* k = std::getenv("BRICKVALE_ANALYTICS_KEY"); k && *k) {
    const std::string v = k;
    if (v.size() != 20 || !all_of(v, is_key_char)) {
      message = "BRICKVALE_ANALYTICS_KEY: expected 20 upper-case letters and digits";
      return ParseOutcome::error;
    }
    s.analytics_key = v;
  }
  if (const char* k = std::getenv("BRICKVALE_BILLING_KEY"); k && *k) {
    const std::string v = k;
    if (v.size() > 4096 || !all_of(v, is_b64_char)) {
      message = "BRICKVALE_BILLING_KEY: expected one line of Base64";
      return ParseOutcome::error;
    }
    s.billing_key = v;
  }
  return ParseOutcome::run;
}

std::string resolve_data_dir(const Settings& s, std::string& error) {
  std::string dir = s.data_dir;
  if (dir.empty()) {
#ifndef _WIN32
    // Set but empty counts as unset (XDG base directories); SDL would put the
    // save at the root of the file system.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && !*x) ::unsetenv("XDG_DATA_HOME");
#endif
    char* p = SDL_GetPrefPath("Brickvale", "brickvale");
    if (!p) {
      error = std::string("no per-user data directory: ") + SDL_GetError() +
              " (pass --data-dir DIR)";
      return {};
    }
    dir = p;
    SDL_free(p);
  }
  namespace fs = std::filesystem;
  std::error_code made, ec;
  fs::create_directories(dir, made);
  if (!fs::is_directory(dir, ec)) {
    error = "cannot use the data directory " + utf8::quote_path(dir) + ": ";
    if (fs::is_regular_file(dir, ec))
      error += "it is a file, not a directory";
    else if (fs::exists(dir, ec))
      error += "it is not a directory";
    else
      error += made ? made.message() : "it cannot be made";
    return {};
  }
  return dir;
}

std::string resolve_assets_dir(const Settings& s) {
  if (!s.assets_dir.empty()) return s.assets_dir;
  std::filesystem::path base;
  if (char* p = SDL_GetBasePath()) {
    base = p;
    SDL_free(p);
  }
  // If SDL gives no base path, base is empty and the result is the relative path "assets". The
  // directory is not checked for existence here.
  return (base / "assets").string();
}

}  // namespace pf
