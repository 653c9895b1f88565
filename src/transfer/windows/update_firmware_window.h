// UPDATE FIRMWARE (Window4): an opening animation, then, once the user presses
// UPDATE, one firmware record per Timer2 tick; closes after the last record or
// after CANCEL (at once while nothing has been sent).
#pragma once

#include "state/module1.h"
#include "transfer/windows/sending_window.h"

namespace zubrak {

class Window4 : public SendingWindow {
  Q_OBJECT
 public:
  explicit Window4(Window1& main);

  void Event_Open();
  void Timer1_Action();       // the opening animation
  void Timer2_Action();       // the send step
  void PushButton1_Action();  // UPDATE
  void PushButton2_Action();  // CANCEL

  Integer Window4Stop = 0;
  Integer Processing = 0;
  Integer percent = 0;
  // Index of the last record (-1: none).
  Integer FirmwareLine() const { return sender_.count() - 1; }
};

}  // namespace zubrak
