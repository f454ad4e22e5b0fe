// The girder main window on the offscreen platform: the start to the first
// results drawn, and one edit road (Sigx1 typed, the box left, the load
// sketch redrawn, the case recalculated and echoed). Aims: a start under
// 300 ms, an edit under 16 ms (one frame).
#include "frame/tests/windowbench.h"
#include "wendrix/ui/wendrix.h"

KORVEL_WINDOW_BENCHMARKS(wendrix::ui::wendrix, frame::calculator::wendrix, "isigx1", "-100", "-120")
