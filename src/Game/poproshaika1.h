#pragma once
// The rating request: would the player give the game five stars?
#include "Game/poproshaika_base.h"

class poproshaika1 : public poproshaika_base {
 public:
  poproshaika1();

  // The chain's start, from the new-building notice's "Закрыть": once per
  // install, and only with more than two building types open. True when started.
  static bool start_chain();

  void rate();
  void norate();
};
