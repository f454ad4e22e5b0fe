// The main window on the offscreen platform (frame/tests/windowbench.h):
// the whole start to the first results painted beside a bare Qt program's,
// and an edit of Sigx1 left with a Tab key until the last repaint (the
// sketch, the check and its labels follow). Aims: a start within 1.3 times
// the bare program's, an edit under 1 ms.
#include "frame/tests/windowbench.h"
#include "obrin1/ui/obrin1.h"

KORVEL_WINDOW_BENCHMARKS(obrin1::ui::obrin1, frame::calculator::obrin1, "isigx1", "-100", "-120",
                         [](const obrin1::ui::obrin1& w) -> const QWidget* { return w.resultlabel("oplbuuf"); })
