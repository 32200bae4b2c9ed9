// Main's side of the platform services: rewarded adverts, premium-coin
// purchases, the analytics session, music and the click.
#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <set>

#include "Logic/Analytics.h"
#include "Logic/Scene_hooks.h"
#include "Main.h"
#include "Translater.h"
#include "Uni_core/save_load/game_save.h"
#include "main_param.h"
#include "platform/adverts.h"
#include "platform/analytics.h"
#include "platform/audio.h"
#include "platform/billing.h"
#include "platform/overlay.h"

namespace {

const std::string kPlacement = "HELPER";

struct Coin_pack {
  const char* product_id;
  double credit;
  const char* event;
};

// The number in an id is not the credit: "money250" pays 300.
constexpr std::array<Coin_pack, 6> coin_pack{{
    {"money100", 100, "purshase2"},
    {"money250", 300, "purshase5"},
    {"money500", 650, "purshase10"},
    {"money1000", 1500, "purshase20"},
    {"money2500", 4000, "purshase50"},
    {"money5000", 10000, "purshase100"},
}};

const Coin_pack* find_pack(const std::string& id) {
  for (const Coin_pack& p : coin_pack)
    if (id == p.product_id) return &p;
  return nullptr;
}

struct Services {
  // The desktop providers, when install_desktop_services made them.
  std::unique_ptr<pf::DesktopAds> desktop_ads;
  std::unique_ptr<pf::DemoStore> desktop_store;
  std::unique_ptr<pf::JsonlAnalytics> desktop_analytics;
  std::unique_ptr<pf::SdlAudio> desktop_audio;

  // Orders that earlier versions credited: they kept them in a file of their own.
  pf::OrderLedger earlier_orders;
  // Credited (coins and order in the game) but not yet on storage: once a
  // save keeps them they are consumed and their events sent; should the game
  // end first, the store reports them again at the next launch.
  struct Pending {
    pf::Purchase purchase;
    const char* event;
  };
  std::vector<Pending> pending;
  // Credited orders that the store's inventory of this run no longer lists:
  // consumed for good, so their ids may be forgotten.
  std::set<std::string> consumed;
  // Orders whose event this run has sent.
  std::set<std::string> told;
  // The inventory was asked for again and has not come yet.
  bool inventory_asked = false;

  bool session_started = false;
};

Services& sv() {
  static Services s;
  return s;
}

void info_box(const std::string& title_key, const std::string& text_key) {
  scene_hooks::get().info_scr(Translater::tr(title_key), Translater::tr(text_key));
}

// Whatever save makes the coins durable holds the order too; a kept save
// settles every order credited before it.
void save_credit() {
  if (!Main::save_after_credit) {
    Main::save_game();
    return;
  }
  if (Main::save_after_credit()) Main::services_saved();
}

bool credited(const std::string& order_id) {
  if (order_id.empty()) return false;
  const auto& ids = main_param::credited_orders;
  return std::find(ids.begin(), ids.end(), order_id) != ids.end() || sv().earlier_orders.contains(order_id);
}

bool pending(const std::string& order_id) {
  for (const auto& p : sv().pending)
    if (p.purchase.order_id == order_id) return true;
  return false;
}

bool consumed_for_good(const std::string& order_id) { return sv().consumed.count(order_id) > 0; }

// A kept credit: the store may forget the pack, and analytics hears of it once.
// The purchase is a copy: the consume changes the store, and with it any list
// of the store's that it might have come from.
void settle(const pf::Purchase p, const char* event) {
  if (Main::billing) Main::billing->consume(p.product_id);
  if (p.order_id.empty() || sv().told.insert(p.order_id).second) analytics::log(event);
}

// Orders credited and consumed in this run are forgotten, beyond the kept
// ones, once the store's inventory shows them gone: asked for again when the
// kept ids run over, so that a long session never pushes out an order that
// the store still owns.
void ask_inventory_when_full() {
  if (main_param::credited_orders.size() <= game_save::kKeptOrders || !Main::billing ||
      sv().inventory_asked)
    return;
  sv().inventory_asked = true;
  Main::billing->load_inventory();
}

// Credits a paid coin pack once per order: coins and order id together, both
// stores, then (once kept) consume and the event.
void credit(const pf::Purchase p) {
  const Coin_pack* pack = find_pack(p.product_id);
  if (!pack) return;
  if (credited(p.order_id)) {
    // The store owns it still. Once the credit is kept it only needs
    // consuming, and telling, should the game have ended before it told.
    sv().consumed.erase(p.order_id);
    if (!pending(p.order_id)) settle(p, pack->event);
    return;
  }
  main_param::real_money_coin += pack->credit;
  game_save::add_credited_order(p.order_id, consumed_for_good);
  sv().pending.push_back({p, pack->event});
  save_credit();
  ask_inventory_when_full();
}

double clock_now() { return Main::now_date_time; }

}  // namespace

// --- rewarded adverts ---

void Main::show_adver(Reward_fn reward, int32_t) {
  if (can_we_show_ads_now() == 1) {
    ads->show(std::move(reward), [] { onRewardDeclined(); }, [] { onRewardUnavailable(); }, kPlacement);
    return;
  }
  info_box(TK("Реклама недоступна"),
           TK("Реклама недоступна. Что-то пошло не так. Проверьте доступ к интернету и попробуйте еще раз. "));
}

int32_t Main::can_we_show_ads_now() { return ads && ads->is_ready(kPlacement) ? 1 : 0; }

void Main::onRewardDeclined() {
  info_box(TK("Ошибка"), TK("Похоже вы не досмотрели видео до конца. Попробуйте еще раз"));
}

void Main::onRewardUnavailable() {
  info_box(TK("Ошибка"), TK("Возникла ошибка загрузки рекламы. Попробуйте еще раз"));
}

// --- billing ---

void Main::setup_billing(pf::Billing* client) {
  billing = nullptr;
  if (!client || !client->is_supported()) return;
  billing = client;
  client->on_service_ready([] { onServiceReady(); });
  client->on_purchase_success([](const pf::Purchase& p) { onPurchaseSuccess(p); });
  client->on_purchase_failed([](const std::string& id) { onPurchaseFailed(id); });
  client->on_inventory_loaded([](const std::vector<pf::Purchase>& owned) { onInventoryLoaded(owned); });
  client->start(main_param::google_inapp);
}

void Main::onServiceReady() {
  if (billing) billing->load_inventory();
}

// An owned coin pack was paid for but never consumed, so never credited for
// good: credit it now (once per order), then consume it.
void Main::onInventoryLoaded(const std::vector<pf::Purchase>& owned) {
  sv().inventory_asked = false;
  // Each credit consumes, which changes the store's list: the loop keeps to
  // the inventory as it came.
  const std::vector<pf::Purchase> listed_now = owned;
  // Every credited order the store no longer lists was consumed for good.
  std::set<std::string> listed;
  for (const pf::Purchase& p : listed_now) listed.insert(p.order_id);
  for (const std::string& id : main_param::credited_orders)
    if (!listed.count(id) && !pending(id)) sv().consumed.insert(id);
  for (const pf::Purchase& p : listed_now)
    if (find_pack(p.product_id)) credit(p);
  game_save::forget_consumed_orders(consumed_for_good);
}

void Main::onPurchaseSuccess(const pf::Purchase& purchase) { credit(purchase); }

void Main::onPurchaseFailed(const std::string&) {}

void Main::buy_product(const std::string& product_id) {
  // Only what can be credited is sold.
  if (!billing || !find_pack(product_id)) return;
  billing->purchase(product_id);
}

// --- analytics ---

void Main::install_analytics(pf::AnalyticsClient* client) {
  analytics_client = client;
  analytics::set_sink([](const std::string& name, const analytics::Params& params) {
    if (analytics_client) analytics_client->log_event(name, params);
  });
}

void Main::start_analytics_session() {
  if (flurru_use != 1 || sv().session_started || !analytics_client) return;
  sv().session_started = true;
  analytics_client->start_session(main_param::Analytics_id);
}

void Main::end_analytics_session() {
  if (flurru_use != 1 || !analytics_client) return;
  analytics_client->end_session();
}

// --- music and sound ---

void Main::load_sounds(const std::string& sounds_dir) {
  if (!audio) return;
  // The build's sound generator writes these two files.
  auto load = [&](const char* file, pf::Audio::Kind kind) {
    std::filesystem::path p = std::filesystem::path(sounds_dir) / file;
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec) ? audio->load(p.string(), kind) : 0;
  };
  smallSound = load("smallSound.wav", pf::Audio::Kind::Music);
  click = load("click.wav", pf::Audio::Kind::Effect);
}

void Main::check_music() {
  trans_mus.volume = 0.4 * mus_on;
  set_music();
  trans.volume = 0.7 * sound_on;
}

void Main::set_music() {
  start_music();
  // Applying copies the setting; later changes wait for the next apply.
  if (audio && music_1) audio->set_volume(music_1, trans_mus.volume);
}

void Main::start_music() {
  if (one_key != 0) return;
  music_1 = audio ? audio->play(smallSound, 1000000, trans_mus.volume) : 0;
  one_key = 1;
}

void Main::play_click() {
  if (audio) audio->play(click, 1, trans.volume);
}

// --- activation ---

void Main::services_activate() {
  if (mus_on == 1) {
    trans_mus.volume = 0.5;
    set_music();
  }
}

void Main::services_deactivate() {
  end_analytics_session();
  trans_mus.volume = 0;
  set_music();
}

// --- desktop providers ---

void Main::install_desktop_services(const Services_config& config) {
  Services& s = sv();
  const std::shared_ptr<const pf::DataDir>& data = config.data_dir;
  s.earlier_orders = pf::OrderLedger(data);

  pf::DesktopAdsOptions ad;
  ad.enabled = config.adverts;
  ad.placement = kPlacement;
  ad.lang = config.lang;
  s.desktop_ads = std::make_unique<pf::DesktopAds>(pf::overlay_layer(), clock_now, ad);
  ads = s.desktop_ads.get();

  pf::DemoStoreOptions store;
  store.enabled = config.billing;
  store.dir = data;
  store.lang = config.lang;
  s.desktop_store = std::make_unique<pf::DemoStore>(pf::overlay_layer(), clock_now, store);

  s.desktop_analytics = std::make_unique<pf::JsonlAnalytics>(data, clock_now, config.analytics);
  install_analytics(s.desktop_analytics.get());

  s.desktop_audio = std::make_unique<pf::SdlAudio>();
  audio = s.desktop_audio.get();
  load_sounds(config.sounds_dir);

  // Its events wait for services_frame, so nothing is credited before the
  // save is loaded.
  setup_billing(s.desktop_store.get());
}

void Main::services_frame() {
  Services& s = sv();
  if (s.desktop_ads) s.desktop_ads->update();
  if (s.desktop_store) s.desktop_store->update();
}

void Main::services_saved() {
  std::vector<Services::Pending> kept;
  kept.swap(sv().pending);
  for (const auto& p : kept) settle(p.purchase, p.event);
}

void Main::services_reset() {
  Services& s = sv();
  ads = nullptr;
  billing = nullptr;
  analytics_client = nullptr;
  audio = nullptr;
  save_after_credit = nullptr;
  s.desktop_ads.reset();
  s.desktop_store.reset();
  s.desktop_analytics.reset();
  s.desktop_audio.reset();
  s.earlier_orders = pf::OrderLedger();
  s.pending.clear();
  s.consumed.clear();
  s.told.clear();
  s.inventory_asked = false;
  s.session_started = false;
  trans_mus = {0.4, 0};
  trans = {0.5, 0};
  smallSound = click = music_1 = 0;
  one_key = 0;
}
