#pragma once
// The gift after the feedback mail.
#include <cstdint>

#include "Game/poproshaika_base.h"

class poproshaika3 : public poproshaika_base {
 public:
  poproshaika3();

  static inline int32_t count_bonus = 25;
};
