/*
 * Builds the shared parts of the dialogs at positions given in twips, then fills and places them.
 * A panel is made first, because the label functions take it as their parent and place their rows
 * inside it. showvalue later changes the text and back colour of a label that valuelabel made. The
 * two placing functions read the dialog's size, so it has to be final when they are called.
 */
#include "profiles/ui/dialogparts.h"

#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <exception>

#include "frame/ui/paintersurface.h"
#include "frame/ui/textfit.h"
#include "frame/ui/twips.h"

namespace profiles::ui {

namespace {

using frame::ui::addlabel;

constexpr double rowstep = 300;
constexpr double rowheight = 285;
constexpr double captionx = 60;
// Starts 60 past the value: valuex 825 + valuewidth 855 + 60 = 1740, so a change to either moves
// this too.
constexpr double unitx = 1740;
// the right column
constexpr double propcaptionx = 2460;
constexpr double propvaluex = 3225;
constexpr double propvaluewidth = 1290;
constexpr double propunitx = 4590;

QLabel* caption(QWidget* panel, const QString& name, const char* text, double x, double y,
                double width) {
  QLabel* l = addlabel(panel, name.toUtf8().constData(), QString::fromUtf8(text), x, y, width,
                       rowheight);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return l;
}

// The width and height the window frame adds around the client area: 0 x 0 for null, and also
// before the window has been shown.
QSize framemargins(const QWidget* w) {
  return w == nullptr ? QSize(0, 0) : w->frameGeometry().size() - w->geometry().size();
}

}  // namespace

QWidget* panel(QGroupBox* frame, const char* name, double framewidth, double frameheight) {
  auto* p = new QWidget(frame);
  p->setObjectName(QString::fromUtf8(name));
  // Leaves 60 at the left, right and bottom and 255 at the top: a 4245 x 855 frame gives a 4125 x
  // 540 panel.
  frame::ui::place(p, 60, 255, framewidth - 120, frameheight - 315);
  return p;
}

void captionrow(QWidget* panel, const char* name, const char* text, double y) {
  // The suffix leaves the bare name free for the value label: "slb" gives "slbcaption". The width,
  // 825 - 60 - 45 = 720, stops 45 short of the value.
  caption(panel, QString::fromUtf8(name) + "caption", text, captionx, y, valuex - captionx - 45);
}

QLabel* valuelabel(QWidget* panel, const char* name, double x, double y, double width) {
  auto* l = addlabel(panel, name, QString(), x, y, width, rowheight);
  // A Plain frame is drawn in the WindowText colour, so the black set below colours the border
  // too.
  l->setFrameStyle(QFrame::Box | QFrame::Plain);
  l->setLineWidth(1);
  // Without this the label would not paint its Window colour, neither the one set here nor
  // showvalue's.
  l->setAutoFillBackground(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setIndent(3);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  p.setColor(QPalette::Window, frame::ui::qcolor(whiteback));
  l->setPalette(p);
  return l;
}

void unitlabel(QWidget* panel, const char* unit, double y) {
  caption(panel, QString(), unit, unitx, y, 540);
}

void propertycolumn(QWidget* panel, bool withiz) {
  struct row {
    const char* name;
    const char* caption;
    const char* unit;
  };
  const row rows[] = {{"sta", "Area =", "mm2"}, {"stg", "g =", "kg/m "}, {"stez", "ez =", "mm"},
                      {"stiy", "Iy =", "mm4"},  {"stiz", "Iz =", "mm4"}};
  double y = 0;
  for (const row& r : rows) {
    // Ends the loop rather than skipping a row, which works because stiz is last: a row added
    // after it would be lost too.
    if (!withiz && std::string_view(r.name) == "stiz") break;
    caption(panel, QString::fromUtf8(r.name) + "caption", r.caption, propcaptionx, y,
            propvaluex - propcaptionx - 45);
    valuelabel(panel, r.name, propvaluex, y, propvaluewidth);
    caption(panel, QString(), r.unit, propunitx, y, 540);
    if (std::string_view(r.name) == "stg") {
      // always blank, as it always was
      caption(panel, "gs", "", propunitx + 555, y, 300);
    }
    y += rowstep;
  }
}

void checkpanel(QWidget* panel) {
  // The second row starts at the limit column, with no caption or value of its own. The texts are
  // 4500 - 2925 - 60 = 1515 wide and so end 60 before the verdict.
  constexpr double lessx = 1740, limitx = 1980, textx = 2925, verdictx = 4500;
  caption(panel, "slhcaption", "h/tw =", captionx, 0, valuex - captionx - 45);
  valuelabel(panel, "slh", valuex, 0, valuewidth);
  caption(panel, QString(), "<", lessx, 0, 200);
  valuelabel(panel, "slh1", limitx, 0, valuewidth);
  caption(panel, QString(), "pure compression", textx, 0, verdictx - textx - 60);
  valuelabel(panel, "slhok1", verdictx, 0, 720);
  valuelabel(panel, "slh2", limitx, rowstep, valuewidth);
  caption(panel, QString(), "pure bending", textx, rowstep, verdictx - textx - 60);
  valuelabel(panel, "slhok2", verdictx, rowstep, 720);
  caption(panel, "slbcaption", "b/tf =", captionx, 2 * rowstep, valuex - captionx - 45);
  valuelabel(panel, "slb", valuex, 2 * rowstep, valuewidth);
  caption(panel, QString(), "<", lessx, 2 * rowstep, 200);
  valuelabel(panel, "slb1", limitx, 2 * rowstep, valuewidth);
  valuelabel(panel, "slbok", verdictx, 2 * rowstep, 720);
}

void showvalue(QLabel* label, const shownlabel& shown) {
  QPalette p = label->palette();
  p.setColor(QPalette::Window, frame::ui::qcolor(shown.backcolour));
  label->setPalette(p);
  frame::ui::showtext(label, QString::fromStdString(shown.text));
}

void centredialog(QDialog* dialog, const QWidget* mainwindow) {
  if (mainwindow == nullptr) return;
  const QSize frame = framemargins(mainwindow);
  // width() leaves out the window frame, but move() places the frame's corner, so the margins are
  // added first.
  const float dw = static_cast<float>(frame::ui::twipsx(dialog->width() + frame.width()));
  const float dh = static_cast<float>(frame::ui::twipsy(dialog->height() + frame.height()));
  const float mw = static_cast<float>(frame::ui::outerwidth(mainwindow));
  const float mh = static_cast<float>(frame::ui::outerheight(mainwindow));
  // Main top 1500, main height 9000 and dialog height 3000 give 1500 + 4500 - 1500 = 4500 twips,
  // pixel 300 at 15 twips per pixel.
  const float top = static_cast<float>(frame::ui::outertop(mainwindow)) + mh / 2 - dh / 2;
  const float left = static_cast<float>(frame::ui::outerleft(mainwindow)) + mw / 2 - dw / 2;
  dialog->move(qRound(left / frame::ui::twipsperpixelx()), qRound(top / frame::ui::twipsperpixely()));
}

void halfwayplace(QDialog* dialog, const QWidget* mainwindow) {
  if (mainwindow == nullptr) return;
  const QSize frame = framemargins(mainwindow);
  const float dw = static_cast<float>(frame::ui::twipsx(dialog->width() + frame.width()));
  const float dh = static_cast<float>(frame::ui::twipsy(dialog->height() + frame.height()));
  // The main window's position is left out: heights 9000 and 3000 give 3000 twips wherever it
  // stands. A dialog larger than the main window gets a negative offset, beyond the screen's
  // corner.
  const float top = static_cast<float>(frame::ui::outerheight(mainwindow)) / 2 - dh / 2;
  const float left = static_cast<float>(frame::ui::outerwidth(mainwindow)) / 2 - dw / 2;
  const QScreen* s = mainwindow->screen();
  const QPoint corner = s != nullptr ? s->geometry().topLeft() : QPoint(0, 0);
  dialog->move(corner + QPoint(qRound(left / frame::ui::twipsperpixelx()),
                               qRound(top / frame::ui::twipsperpixely())));
}

void runrecalc(const std::function<void()>& recalc) {
  // Calling an empty std::function would throw; here it means there is nothing to do.
  if (!recalc) return;
  // Qt does not support exceptions passing through its signal handlers, from which a dialog may
  // call this. Types not derived from std::exception still reach the caller.
  try {
    recalc();
  } catch (const std::exception& e) {
    qWarning("recalculation stopped: %s", e.what());
  }
}

frame::fontspec sketchfont(const QFont& font) {
  frame::fontspec f;
  f.name = font.family().toStdString();
  // pointSizeF is -1 for a font sized in pixels; 8 points is used then.
  f.size = font.pointSizeF() > 0 ? font.pointSizeF() : 8;
  return f;
}

}  // namespace profiles::ui
