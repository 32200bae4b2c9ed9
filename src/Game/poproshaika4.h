#pragma once
// The gift after declining to write.
#include <cstdint>

#include "Game/poproshaika_base.h"

class poproshaika4 : public poproshaika_base {
 public:
  poproshaika4();

  static inline int32_t count_bonus = 25;
};
