// The main window on the offscreen platform: the start to the first results
// shown, and one edit road (Sigx typed, the box left, the case checked and
// the output table rewritten).
#include "frame/tests/windowbench.h"
#include "obrin2/ui/obrin2.h"

KORVEL_WINDOW_BENCHMARKS(obrin2::ui::obrin2, frame::calculator::obrin2, "isigx1", "-100", "-120")
