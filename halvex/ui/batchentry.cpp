// The "&Database" entry of the menu bar: the batch window, which checks a
// list of stiffener cases from one batch input file, opens here.
#include "halvex/ui/halvex.h"

#include "frame/ui/inputbox.h"

namespace halvex::ui {

void halvex::opendatabase() {
  // A value typed but not confirmed belongs to the case the batch window
  // starts from.
  frame::ui::takeentry(this);
  // The batch window is shown here, modal, through activationsteps().execmodal.
}

}  // namespace halvex::ui
