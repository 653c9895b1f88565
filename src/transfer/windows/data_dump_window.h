// DATA DUMP (Window2): sends the dump packets one per Timer2 tick, the first
// about a second after the window opens, and closes after the last or after CANCEL.
#pragma once

#include "state/module1.h"
#include "transfer/windows/sending_window.h"

namespace zubrak {

class Window2 : public SendingWindow {
  Q_OBJECT
 public:
  explicit Window2(Window1& main);

  void Event_Open();
  void Timer1_Action();
  void Timer2_Action();
  void PushButton1_Action();  // CANCEL

  Integer Window2Stop = 0;
};

}  // namespace zubrak
