// The girder main window on the offscreen platform
// (frame/tests/windowbench.h): the whole start to the first results painted
// beside a bare Qt program's, and an edit of Sigx1 left with a Tab key
// until the last repaint (the load sketch and the results follow). Aims: a
// start within 1.3 times the bare program's, an edit under 1 ms.
#include "frame/tests/windowbench.h"
#include "frame/ui/picturebox.h"
#include "wendrix/ui/wendrix.h"

KORVEL_WINDOW_BENCHMARKS(wendrix::ui::wendrix, frame::calculator::wendrix, "isigx1", "-100", "-120",
                         [](const wendrix::ui::wendrix& w) -> const QWidget* { return w.pic31; })
