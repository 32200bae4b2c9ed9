#pragma once
// The application's entry object: start-up, frame loop, activation, the
// services it hosts (adverts, billing, analytics, music). Its state is static;
// the model reads the plain values below, the behaviour lives in the game layer.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pf {
class DataDir;
class DisplayList;
class KvStore;
enum class Orientation : int;
class RewardedAds;
class Billing;
class AnalyticsClient;
class Audio;
struct Purchase;
}  // namespace pf

// What the device's runtime gives the shell (Main::runtime).
struct Main_runtime {
  pf::DisplayList* display = nullptr;  // the GPU display list (null: none)
  int32_t screen_w = 0, screen_h = 0;  // the full screen (the stage at start), device pixels
  std::string device_lang;             // the device's language code (or --lang)
  // Where the store, the save file and the services' files live: the directory
  // the game locked, held open.
  std::shared_ptr<const pf::DataDir> data_dir;
  std::string assets_dir;              // the artwork (its "pictures" and "sounds" folders)
  bool device_overlay = false;         // the services' cards are drawn above the game root
};

struct Main {
  // Screen and design canvas.
  static inline int32_t wid = 0, hei = 0;
  static inline double scale = 1;
  static inline int32_t x800 = 0;

  // The clock: whole ms since the epoch, taken once per frame.
  static inline double now_date_time = std::numeric_limits<double>::quiet_NaN();
  static inline int32_t deact = 0;

  // Active frames counted toward the next autosave (0..151).
  static inline double timer_save = 0;

  // Analytics switch; music and sound switches (saved).
  static inline int32_t flurru_use = 1;
  static inline int32_t mus_on = 1;
  static inline int32_t sound_on = 1;

  // The local key-value store holding one copy of the game_save (opened by class_setup).
  static inline pf::KvStore* save_all_game = nullptr;

  // --- the shell (Main.cpp) ---
  // What the device's runtime gives the shell; the application fills it
  // before class_setup, tests fill it with their own display list.
  using Runtime = Main_runtime;
  static inline Runtime runtime;

  // Class set-up: opens the local store (and names the save file).
  static void class_setup();
  // Construction: start-up and touch mode (billing is set up with the services).
  static void construct();
  // Start-up, in its fixed order; no_change_init is its first step.
  static void init();
  static void no_change_init();
  // Fits the 800x480 canvas to wid x hei: scale and x800.
  static void Resize();
  // The frame: clock, then (while active) the autosave count and the main scene's step.
  static void onEnterFrame();
  static void activate();
  static void deactivate();
  // The window took a new size: the stage keeps its own and shows fitted in
  // it (the canvas's fit stays as at start).
  static void stageResized(int32_t w, int32_t h);
  // False refuses the turn: the default (upright) and upside-down orientations.
  static bool onStageOrientationChange(pf::Orientation after);
  // The window is closing.
  static void quit();
  // Writes both stores: on every 151st active frame, on deactivation and on
  // quit. True when both were written; a save kept in either place settles the
  // purchases credited before it (services_saved).
  static bool save_game();
  // Design pixels of the canvas to stage pixels: (x800 + x / scale, y / scale).
  static std::pair<float, float> design_to_device(float x, float y);

  // --- services (Main_services.cpp) ---
  // The installed clients; tests install fakes. No billing client: purchases do nothing.
  static inline pf::RewardedAds* ads = nullptr;
  static inline pf::Billing* billing = nullptr;
  static inline pf::AnalyticsClient* analytics_client = nullptr;
  static inline pf::Audio* audio = nullptr;
  // Writes both stores after premium coins are credited; true when the save
  // was kept. Empty: save_game. Tests install a recorder.
  static inline std::function<bool()> save_after_credit;

  // Rewarded adverts.
  using Reward_fn = std::function<void(const std::string& kind, int amount)>;
  static void show_adver(Reward_fn reward, int32_t unused = 0);  // callers may pass an int, ignored
  static int32_t can_we_show_ads_now();
  static void onRewardDeclined();
  static void onRewardUnavailable();

  // Billing: set up with the client when it is supported (else there is none),
  // its four handlers, and the shop's way to start a purchase.
  static void setup_billing(pf::Billing* client);
  static void onServiceReady();
  static void onInventoryLoaded(const std::vector<pf::Purchase>& owned);
  static void onPurchaseSuccess(const pf::Purchase& purchase);
  static void onPurchaseFailed(const std::string& product_id);
  static void buy_product(const std::string& product_id);

  // Analytics: installs the model's sink, starts the session once per run,
  // ends it on every deactivation.
  static void install_analytics(pf::AnalyticsClient* client);
  static void start_analytics_session();
  static void end_analytics_session();

  // Music and sound.
  struct Sound_transform {
    double volume = 1;
    double pan = 0;
  };
  static inline Sound_transform trans_mus{0.4, 0};
  static inline Sound_transform trans{0.5, 0};
  static inline int smallSound = 0;  // the music track (an audio handle)
  static inline int click = 0;       // the click
  static inline int music_1 = 0;     // the music while it plays
  static inline int32_t one_key = 0;
  static void load_sounds(const std::string& sounds_dir);
  static void check_music();
  static void set_music();
  static void start_music();
  static void play_click();

  // Activation and deactivation, the services' part: music volume and the
  // analytics session.
  static void services_activate();
  static void services_deactivate();

  // The desktop providers, made from the settings and installed, billing set
  // up with the demo store. Call once at start, where billing is set up.
  struct Services_config {
    std::shared_ptr<const pf::DataDir> data_dir;
    std::string sounds_dir;
    std::string lang;
    bool adverts = true, billing = true, analytics = true;
  };
  static void install_desktop_services(const Services_config& config);
  // Lets the desktop providers deliver their events and move their cards; every frame.
  static void services_frame();
  // A save has reached storage: the purchases credited before it are consumed
  // and their events sent.
  static void services_saved();
  // Back to the state before start-up, clients uninstalled (tests).
  static void services_reset();
};
