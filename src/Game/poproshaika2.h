#pragma once
// The feedback request: would the player write what they do not like?
#include <string_view>

#include "Game/poproshaika_base.h"

class poproshaika2 : public poproshaika_base {
 public:
  poproshaika2();

  static constexpr std::string_view mail_subject = "Brickvale";

  void write();
  void no_write();
};
