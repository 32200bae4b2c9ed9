#pragma once
// What the player or the build can set: the command line and the service
// settings. One struct, filled once at start.
#include <string>

namespace pf {

// The largest --size, 8K UHD: no display is bigger, and the stage costs about
// 40 bytes a pixel, so larger sizes only cost gigabytes and start-up time.
constexpr int max_width = 7680, max_height = 4320;

struct Settings {
  int width = 1280, height = 720;  // --size WxH
  bool fullscreen = false;
  std::string lang;       // --lang; empty: the device's language
  std::string data_dir;   // --data-dir; empty: the platform's per-user directory
  bool headless = false;  // --headless: no window, the script drives the frames
  std::string script;     // --script FILE
  bool adverts = true;    // --adverts=none turns them off
  bool billing = true;    // --billing=none
  bool analytics = true;  // --analytics=none
  std::string assets_dir; // --assets DIR; empty: "assets" beside the executable

  // Service settings. The two keys come from the environment
  // (BRICKVALE_ANALYTICS_KEY, BRICKVALE_BILLING_KEY), never from the command
  // line, and are never printed.
  std::string analytics_key;
  std::string billing_key;
  std::string store_host = "play.google.com";       // --store-host
  std::string package_id = "com.brickvale.game";    // --package-id
  std::string feedback_mail = "feedback@brickvale.example";  // --feedback-mail

  Settings();
};

// The settings of this run: the program fills them at start, the services
// read them (the links, the keys).
Settings& settings();

// The built-in values of the two keys.
const std::string& default_analytics_key();
const std::string& default_billing_key();

enum class ParseOutcome { run, exit_ok, error };

// Fills s from the command line (and the two keys from env). On exit_ok (help)
// and error, message holds what to print (help text or the error).
ParseOutcome parse_command_line(int argc, const char* const* argv, Settings& s,
                                std::string& message);

// The data directory to use: --data-dir, else SDL's per-user directory. Created
// when missing. Empty, with error set, when it cannot be made.
std::string resolve_data_dir(const Settings& s, std::string& error);
// The artwork directory: --assets, else "assets" beside the executable.
std::string resolve_assets_dir(const Settings& s);

}  // namespace pf
