#pragma once
// The model's own door to the analytics client. The shell installs the sink at
// start; tests install a recorder. Every call is gated by Main::flurru_use.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace analytics {

using Params = std::vector<std::pair<std::string, int>>;
using Sink = std::function<void(const std::string& name, const Params& params)>;

void set_sink(Sink sink);
// Sends the event while the analytics switch is on (no-op without a sink).
void log(const std::string& name, const Params& params = {});

}  // namespace analytics
