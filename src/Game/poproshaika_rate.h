#pragma once
// The gift after the store page.
#include <cstdint>

#include "Game/poproshaika_base.h"

class poproshaika_rate : public poproshaika_base {
 public:
  poproshaika_rate();

  static inline int32_t count_bonus = 35;
};
