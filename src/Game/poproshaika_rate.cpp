/*
 * Builds the gift window that pays the rating's own count_bonus.
 */
#include "Game/poproshaika_rate.h"

#include "Translater.h"

poproshaika_rate::poproshaika_rate() : poproshaika_base(TK("Бонус"), TK("Спасибо за оценку! \nПримите подарок"), &count_bonus) {}
