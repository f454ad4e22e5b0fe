// The main window on the offscreen platform (frame/tests/windowbench.h):
// the whole start to the first results painted beside a bare Qt program's,
// and an edit of Sigx left with a Tab key until the last repaint (the check
// and its output table follow). Aims: a start within 1.3 times the bare
// program's, an edit under 1 ms.
#include "frame/tests/windowbench.h"
#include "obrin2/ui/obrin2.h"

KORVEL_WINDOW_BENCHMARKS(obrin2::ui::obrin2, frame::calculator::obrin2, "isigx1", "-100", "-120",
                         [](const obrin2::ui::obrin2& w) -> const QWidget* { return w.obuuf; })
