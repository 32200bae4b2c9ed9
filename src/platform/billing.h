#pragma once
// In-app purchases. The game registers its handlers, starts the service, loads
// the inventory (purchases reported but not yet consumed), purchases products
// and consumes them once credited. Events arrive later, between frames.
// The desktop provider is a local demo store: every purchase is confirmed in a
// dialog that says it is a demo, and nothing is ever charged.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/data_dir.h"
#include "platform/display.h"

namespace pf {

struct Purchase {
  std::string product_id;
  std::string order_id;
  bool operator==(const Purchase&) const = default;
};

class Billing {
 public:
  virtual ~Billing() = default;
  virtual bool is_supported() = 0;
  virtual void on_service_ready(std::function<void()> handler) = 0;
  virtual void on_purchase_success(std::function<void(const Purchase&)> handler) = 0;
  virtual void on_purchase_failed(std::function<void(const std::string& product_id)> handler) = 0;
  // The list handed to the handler is its own: a consume while it runs
  // changes the store, never the list.
  virtual void on_inventory_loaded(std::function<void(const std::vector<Purchase>& owned)> handler) = 0;
  // The key is used only to talk to the store; never logged or kept on disk.
  virtual void start(const std::string& public_key) = 0;
  virtual void load_inventory() = 0;
  virtual void purchase(const std::string& product_id) = 0;
  virtual void consume(const std::string& product_id) = 0;
};

struct DemoStoreOptions {
  bool enabled = true;                 // false (--billing=none): not supported
  std::shared_ptr<const DataDir> dir;  // where the inventory is kept; none: memory only
  std::string lang;                    // "ru": the dialog speaks Russian
};

class DemoStore : public Billing {
 public:
  static inline const std::string kInventoryFile = "store_inventory.bin";
  // Order numbers stay below this, whatever an edited inventory says, so
  // that counting on from one never overflows.
  static constexpr int64_t kLastOrder = (int64_t(1) << 53) - 1;

  // `layer` receives the dialog (the overlay); `clock` gives milliseconds (order ids).
  DemoStore(Container& layer, std::function<double()> clock, DemoStoreOptions opt = {});
  ~DemoStore() override;

  bool is_supported() override;
  void on_service_ready(std::function<void()> handler) override;
  void on_purchase_success(std::function<void(const Purchase&)> handler) override;
  void on_purchase_failed(std::function<void(const std::string&)> handler) override;
  void on_inventory_loaded(std::function<void(const std::vector<Purchase>&)> handler) override;
  void start(const std::string& public_key) override;
  void load_inventory() override;
  void purchase(const std::string& product_id) override;
  void consume(const std::string& product_id) override;

  // Delivers the events that are due; once per frame.
  void update();

  bool dialog_open() const;
  // The purchases reported but not yet consumed.
  std::vector<Purchase> owned() const;
  // The dialog and its buttons (null before the first purchase), for taps in tests.
  Container* dialog() const;
  DisplayObject* buy_button() const;
  DisplayObject* cancel_button() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

// The order ids that earlier versions credited, in the file of their own they
// kept them in: read at start so that none of those orders is credited again.
// The game now keeps its credited orders in its save, and never writes this
// file; add() writes it as those versions did. No directory keeps it in memory.
class OrderLedger {
 public:
  static inline const std::string kFile = "credited_orders.bin";

  explicit OrderLedger(std::shared_ptr<const DataDir> dir = {});
  bool contains(const std::string& order_id) const;
  // Records the id; false when it could not be written (it is still remembered
  // for this run).
  bool add(const std::string& order_id);

 private:
  std::shared_ptr<const DataDir> dir_;
  std::set<std::string> ids_;
};

}  // namespace pf
