// The main window on the offscreen platform (frame/tests/windowbench.h):
// the whole start to the first results painted beside a bare Qt program's,
// and an edit of Sigx1 left with a Tab key until the last repaint (the box
// stores, the load sketch and the results follow). Aims: a start within
// 1.3 times the bare program's, an edit under 1 ms.
#include "frame/tests/windowbench.h"
#include "frame/ui/picturebox.h"
#include "halvex/ui/halvex.h"

KORVEL_WINDOW_BENCHMARKS(halvex::ui::halvex, frame::calculator::halvex, "isigx1", "-100", "-120",
                         [](const halvex::ui::halvex& w) -> const QWidget* { return w.pic31; })
