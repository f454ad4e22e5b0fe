// The main window on the offscreen platform: the start to the first results
// shown, and one edit road (a stress typed, the box left, the sketch
// redrawn, the case checked and the labels written).
#include "frame/tests/windowbench.h"
#include "obrin1/ui/obrin1.h"

KORVEL_WINDOW_BENCHMARKS(obrin1::ui::obrin1, frame::calculator::obrin1, "isigx1", "-100", "-120")
