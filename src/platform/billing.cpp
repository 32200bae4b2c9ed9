/*
 * Runs a demo store that sells products through an on-screen dialog and keeps the unconsumed
 * purchases in a file. Calls and button taps don't report back directly: they queue events, and
 * update() hands them to the registered handlers, so a handler doesn't run inside the call that
 * caused it. Until start() has taken effect, a purchase request fails and an inventory request
 * gets no answer. A confirmed purchase stays in the owned list, across restarts when there is a
 * data directory, until consume() removes it. A separate ledger remembers order ids in a file of
 * its own.
 */
#include "platform/billing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/object_file.h"
#include "platform/overlay.h"

namespace pf {
namespace {

using nlohmann::json;

struct Texts {
  const char* title;
  const char* ask_before;  // "Buy “" id "”?"
  const char* ask_after;
  const char* note;
  const char* buy;
  const char* cancel;
};

const Texts kEnglish{"Demo store", "Buy \u201c", "\u201d?",
                     "This is a demo store: nothing is charged and no payment details are "
                     "asked for.",
                     "Buy (free)", "Cancel"};
const Texts kRussian{"Демо-магазин", "Купить \u00ab", "\u00bb?",
                     "Это демонстрационный магазин: деньги не списываются, платёжные данные не "
                     "нужны.",
                     "Купить (бесплатно)", "Отмена"};

// A text of at most `max` bytes, or nothing.
std::optional<std::string> short_text(const json& j, const char* key, std::size_t max = 200) {
  // The limit counts bytes, not characters, so Cyrillic text reaches it at about half as many
  // letters.
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return std::nullopt;
  const std::string& s = it->get_ref<const std::string&>();
  if (s.empty() || s.size() > max) return std::nullopt;
  return s;
}

// Whole milliseconds as text: 1234.9 gives "1234". NaN, infinite, negative or huge readings give
// "0"; the upper bound also keeps the rounding within the range of a 64-bit integer.
std::string millis_text(double ms) {
  if (!std::isfinite(ms) || ms < 0 || ms > 9e15) return "0";
  return std::to_string(std::llround(std::floor(ms)));
}

}  // namespace

struct DemoStore::Impl {
  Container& layer;
  std::function<double()> clock;
  DemoStoreOptions opt;
  // Must stay declared after opt: members are initialised in declaration order, and the choice of
  // language reads opt.lang, the constructor's argument having been moved from by then.
  const Texts& tx;

  std::function<void()> ready_handler;
  std::function<void(const Purchase&)> success_handler;
  std::function<void(const std::string&)> failed_handler;
  std::function<void(const std::vector<Purchase>&)> inventory_handler;

  bool started = false;
  std::vector<Purchase> owned;
  int64_t next_order = 1;
  // The handler is looked up when an event runs, not when it is queued, so one registered in
  // between still gets it.
  std::vector<std::function<void()>> due;  // events waiting for the next frame

  bool open = false;
  std::string pending_product;

  Container* dialog = nullptr;
  Box* shade = nullptr;
  Box* panel = nullptr;
  TextField* title = nullptr;
  TextField* ask = nullptr;
  TextField* note = nullptr;
  card::Button buy, cancel;

  Impl(Container& l, std::function<double()> c, DemoStoreOptions o)
      : layer(l), clock(std::move(c)), opt(std::move(o)), tx(opt.lang == "ru" ? kRussian : kEnglish) {
    read_inventory();
  }

  // The dialog belongs to the overlay and may outlive this client, or be gone
  // before it: its buttons reach the client only through this.
  std::shared_ptr<Impl*> self = std::make_shared<Impl*>(this);
  // Empties the cell shared with the button callbacks, so a tap on a dialog that outlives the
  // client finds null and does nothing.
  ~Impl() { *self = nullptr; }

  // Without a data directory there is no file, and purchases last only as long as this object.
  std::optional<ObjectFile> file() const {
    if (!opt.dir) return std::nullopt;
    return ObjectFile(opt.dir, kInventoryFile);
  }

  void read_inventory() {
    auto f = file();
    if (!f || !f->exists()) return;
    auto j = f->read();
    if (!j || !j->is_object()) {
      // Keep an unreadable inventory for inspection rather than writing over it.
      set_aside(*opt.dir, kInventoryFile);
      return;
    }
    // Held to 1..kLastOrder, whatever was edited in.
    if (auto it = j->find("next_order"); it != j->end() && it->is_number_integer()) {
      // Unsigned values are clamped before the cast, since one above the signed range would turn
      // negative. A stored 0 becomes 1; a negative number matches neither branch and leaves the
      // default of 1.
      if (it->is_number_unsigned())
        next_order = int64_t(std::clamp<uint64_t>(it->get<uint64_t>(), 1, uint64_t(kLastOrder)));
      else if (it->get<int64_t>() > 0)
        next_order = std::min(it->get<int64_t>(), kLastOrder);
    }
    if (auto it = j->find("owned"); it != j->end() && it->is_array()) {
      for (const json& e : *it) {
        if (!e.is_object()) continue;
        auto product = short_text(e, "product_id");
        auto order = short_text(e, "order_id");
        // An entry lacking either id is skipped while the others load; the next write then leaves
        // it out of the file.
        if (product && order) owned.push_back({*product, *order});
      }
    }
  }

  // Rewrites the whole file. The next number goes in with the list, so numbering continues after a
  // restart even when everything has been consumed.
  void write_inventory() const {
    auto f = file();
    if (!f) return;
    json list = json::array();
    for (const Purchase& p : owned) list.push_back({{"product_id", p.product_id}, {"order_id", p.order_id}});
    f->write(json{{"next_order", next_order}, {"owned", std::move(list)}});
  }

  bool owns(const std::string& product) const {
    return std::any_of(owned.begin(), owned.end(), [&](const Purchase& p) { return p.product_id == product; });
  }

  void fail_later(const std::string& product) {
    due.push_back([this, product] {
      if (failed_handler) failed_handler(product);
    });
  }

  // Runs once, at the first opening; later openings reuse the same objects. The dialog starts
  // hidden and is shown after its texts and layout are set.
  void build() {
    dialog = layer.add<Container>();
    dialog->name = "store_dialog";
    dialog->visible = false;
    shade = card::add_box(*dialog, {0, 0, 0, 170});
    panel = card::add_box(*dialog, {250, 247, 238, 255}, {40, 40, 60, 255}, 3);
    title = card::add_text(*dialog, {40, 40, 60, 255});
    title->bold = true;
    ask = card::add_text(*dialog, {40, 40, 60, 255});
    note = card::add_text(*dialog, {150, 40, 30, 255}, HAlign::Center, true);
    buy = card::add_button(*dialog, {60, 150, 80, 255}, [me = self] {
      if (*me) (*me)->close(true);
    });
    buy.root->name = "store_buy";
    cancel = card::add_button(*dialog, {120, 120, 130, 255}, [me = self] {
      if (*me) (*me)->close(false);
    });
    cancel.root->name = "store_cancel";
  }

  // Offsets are in card units, scaled by u, and assume the 500 by 260 panel. Across it the buttons
  // take 30 to 240 and 260 to 470, leaving a gap of 20 and margins of 30. Called at each opening,
  // so it follows the layer's size at that time.
  void layout() {
    float u = card::unit(layer);
    Rect p = card::centred(layer, 500, 260);
    card::place(*shade, card::screen(layer));
    card::place(*panel, p);
    card::place(*title, {p.x, p.y + 16 * u, p.w, 36 * u});
    title->size = 26 * u;
    card::place(*ask, {p.x + 20 * u, p.y + 66 * u, p.w - 40 * u, 36 * u});
    ask->size = 20 * u;
    card::place(*note, {p.x + 30 * u, p.y + 110 * u, p.w - 60 * u, 64 * u});
    note->size = 16 * u;
    card::place(buy, {p.x + 30 * u, p.y + 196 * u, 210 * u, 44 * u}, 15 * u);
    card::place(cancel, {p.x + 260 * u, p.y + 196 * u, 210 * u, 44 * u}, 15 * u);
  }

  void open_dialog(const std::string& product) {
    if (!dialog) build();
    pending_product = product;
    title->text = tx.title;
    ask->text = tx.ask_before + product + tx.ask_after;
    note->text = tx.note;
    buy.label->text = tx.buy;
    cancel.label->text = tx.cancel;
    layout();
    dialog->visible = true;
    open = true;
  }

  void close(bool confirmed) {
    // Both buttons end here; a second tap after the dialog has closed must not create another
    // order.
    if (!open) return;
    open = false;
    dialog->visible = false;
    std::string product = std::move(pending_product);
    pending_product.clear();
    if (!confirmed) {
      fail_later(product);
      return;
    }
    // At the last number it stays there: the time still tells the orders apart.
    std::string order =
        "DEMO-" + std::to_string(next_order) + "-" + millis_text(clock ? clock() : 0);
    // Advanced before the write, so the file already holds the following number: with next_order 7
    // and the clock at 1234.9 the order is DEMO-7-1234 and 8 is saved.
    if (next_order < kLastOrder) ++next_order;
    Purchase p{product, order};
    // On disk before it is reported, so a crash before the credit loses nothing.
    owned.push_back(p);
    write_inventory();
    // The purchase is captured by value because the owned list may change before the event is
    // delivered.
    due.push_back([this, p] {
      if (success_handler) success_handler(p);
    });
  }
};

DemoStore::DemoStore(Container& layer, std::function<double()> clock, DemoStoreOptions opt)
    : d_(std::make_unique<Impl>(layer, std::move(clock), std::move(opt))) {}

DemoStore::~DemoStore() = default;

bool DemoStore::is_supported() { return d_->opt.enabled; }
void DemoStore::on_service_ready(std::function<void()> h) { d_->ready_handler = std::move(h); }
void DemoStore::on_purchase_success(std::function<void(const Purchase&)> h) { d_->success_handler = std::move(h); }
void DemoStore::on_purchase_failed(std::function<void(const std::string&)> h) { d_->failed_handler = std::move(h); }
void DemoStore::on_inventory_loaded(std::function<void(const std::vector<Purchase>&)> h) {
  d_->inventory_handler = std::move(h);
}

void DemoStore::start(const std::string&) {
  // A disabled store stays unstarted, and a repeated start doesn't announce readiness again.
  if (!d_->opt.enabled || d_->started) return;
  d_->started = true;
  d_->due.push_back([this] {
    if (d_->ready_handler) d_->ready_handler();
  });
}

void DemoStore::load_inventory() {
  if (!d_->started) return;
  d_->due.push_back([this] {
    // A copy: the handler consumes what it finds, and each consume changes the list.
    const std::vector<Purchase> owned = d_->owned;
    if (d_->inventory_handler) d_->inventory_handler(owned);
  });
}

void DemoStore::purchase(const std::string& product_id) {
  // One purchase at a time, and like a real store a product already owned
  // cannot be bought again until it is consumed.
  if (!d_->started || d_->open || product_id.empty() || d_->owns(product_id)) {
    // A refusal is reported like a cancelled purchase, on a later update(); a dialog already open
    // for another product stays as it is.
    d_->fail_later(product_id);
    return;
  }
  d_->open_dialog(product_id);
}

// Removes one matching purchase and saves at once. An unknown product changes nothing and writes
// nothing.
void DemoStore::consume(const std::string& product_id) {
  auto& v = d_->owned;
  auto it = std::find_if(v.begin(), v.end(), [&](const Purchase& p) { return p.product_id == product_id; });
  if (it == v.end()) return;
  v.erase(it);
  d_->write_inventory();
}

void DemoStore::update() {
  // Events raised while these run wait for the next frame.
  std::vector<std::function<void()>> now;
  // Swapping leaves the queue empty, so handlers can add events without disturbing the loop. A
  // failure handler that retries at once gets its next answer one update later instead of looping
  // here.
  now.swap(d_->due);
  for (auto& f : now) f();
}

bool DemoStore::dialog_open() const { return d_->open; }
std::vector<Purchase> DemoStore::owned() const { return d_->owned; }
Container* DemoStore::dialog() const { return d_->dialog; }
DisplayObject* DemoStore::buy_button() const { return d_->buy.root; }
DisplayObject* DemoStore::cancel_button() const { return d_->cancel.root; }

OrderLedger::OrderLedger(std::shared_ptr<const DataDir> dir) : dir_(std::move(dir)) {
  if (!dir_) return;
  ObjectFile f(dir_, kFile);
  if (!f.exists()) return;
  auto j = f.read();
  if (!j || !j->is_array()) {
    set_aside(*dir_, kFile);
    return;
  }
  // Entries that are not strings are skipped; the rest still count.
  for (const json& e : *j)
    if (e.is_string()) ids_.insert(e.get<std::string>());
}

bool OrderLedger::contains(const std::string& order_id) const { return ids_.count(order_id) > 0; }

// Saves the complete set each time. The id stays in memory even when the write fails, so
// contains() finds it for the rest of the run, and adding it again repeats the write. With no
// directory there is nothing to save and the result is true.
bool OrderLedger::add(const std::string& order_id) {
  ids_.insert(order_id);
  if (!dir_) return true;
  json list = json::array();
  for (const std::string& id : ids_) list.push_back(id);
  return ObjectFile(dir_, kFile).write(list);
}

}  // namespace pf
