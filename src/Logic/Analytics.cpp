/*
 * Passes named events to a single replaceable sink, kept in a function-local static that exists
 * from its first use.
 */
#include "Logic/Analytics.h"

#include "Main.h"

namespace analytics {
namespace {
Sink& sink() {
  static Sink s;
  return s;
}
}  // namespace

void set_sink(Sink s) { sink() = std::move(s); }

void log(const std::string& name, const Params& params) {
  if (Main::flurru_use != 1) return;
  if (sink()) sink()(name, params);
}

}  // namespace analytics
