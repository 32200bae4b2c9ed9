// Linked into every test program: the tests run with no display and no sound
// device, as CI's machine has none. A test that needs a real driver (a window
// on an X server of its own) names it for the program it starts.
#include <cstdlib>

namespace {

const bool no_devices = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return true;
}();

}  // namespace
