/*
 * Asks for written feedback; writing leads on to popr_3, declining to popr_4.
 */
#include "Game/poproshaika2.h"

#include "Game/main_scene.h"
#include "Game_main.h"
#include "Logic/Analytics.h"
#include "Translater.h"
#include "platform/links.h"

poproshaika2::poproshaika2()
    : poproshaika_base(TK("Напишите нам"), TK("Пожалуйста, напишите нам, что вам не нравится!"),
                       {TK("Написать"), [this] { write(); }},
                       {TK("Не буду."), [this] { no_write(); }}) {}

void poproshaika2::write() {
  // Nothing here checks that a mail was really sent; opening it is enough to go on.
  pf::open_feedback_mail(mail_subject);
  analytics::log("popr_mail");
  f_close_it();
  Game_main::_main_scene->popr_3();
}

void poproshaika2::no_write() {
  f_close_it();
  analytics::log("popr_no_mail");
  Game_main::_main_scene->popr_4();
}
