/*
 * Supplies the base gift window with its texts and count_bonus.
 */
#include "Game/poproshaika3.h"

#include "Translater.h"

poproshaika3::poproshaika3() : poproshaika_base(TK("Бонус"), TK("Спасибо за комментарий. Примите подарок"), &count_bonus) {}
