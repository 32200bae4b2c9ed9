/*
 * Sets up a gift window that pays its own count_bonus.
 */
#include "Game/poproshaika4.h"

#include "Translater.h"

poproshaika4::poproshaika4() : poproshaika_base(TK("Бонус"), TK("Надеемся игра вам все же понравится. \nА пока примите подарок."), &count_bonus) {}
