/*
 * Builds the start window from positions in twips, wires its buttons and starts the chosen
 * calculator. The constructor creates the panels, labels and buttons and then calls load(), which
 * settles the window's size, centres the main panel in it and fixes the size. A calculator
 * button's click leads to start(), which closes the window if the program was started. Enter
 * reaches the same click either through the focused button or, when no child takes the key,
 * through the window's keyPressEvent.
 */
#include "korvelstart/ui/launcher.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "frame/ui/application.h"
#include "frame/ui/picturebutton.h"
#include "frame/ui/programs.h"
#include "frame/ui/twips.h"
#include "korvelstart/ui/pictures.h"

namespace korvelstart {

using frame::ui::place;
using frame::ui::pxx;
using frame::ui::pxy;

namespace {

QFont boldfont(const char* family, double points) {
  QFont f(frame::ui::facefamily(family));
  f.setPointSizeF(points);
  f.setBold(true);
  return f;
}

// The title panel: its labels, and the line under the title.
class titlepanel : public panel {
 public:
  titlepanel(QWidget* parent) : panel(parent, QColor(128, 255, 128)) {}
  QLabel* title = nullptr;
  QLabel* subtitle = nullptr;

  // The title and the first line are centred across the panel; done when
  // its size is set, not while it paints.
  void centretitles() {
    for (QLabel* l : {title, subtitle}) {
      // The labels are null until the constructor hands them over, and a resize may come before
      // that. Only x changes; the height given in label() stays.
      if (l != nullptr) l->move((width() - l->width()) / 2, l->y());
    }
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    // The base class paints first, so the line lies on top of the panel's background.
    panel::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 2));
    p.drawLine(pxx(315), pxy(720), pxx(8190), pxy(720));
  }
  void resizeEvent(QResizeEvent*) override { centretitles(); }
};

QLabel* label(QWidget* parent, const char* name, const char* text, const QFont& font, const QColor& colour,
              double left, double top, double width, double height) {
  auto* l = frame::ui::addlabel(parent, name, QString::fromUtf8(text), left, top, width, height);
  l->setFont(font);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, colour);
  l->setPalette(pal);
  // A centred text wider than its label (the stand-in fonts run wider)
  // grows the label about its centre instead of losing its ends.
  const int need = l->fontMetrics().horizontalAdvance(l->text()) + 4;
  if (need > l->width()) {
    const int grow = need - l->width();
    // Half the growth goes to the left: a label 432 wide that needs 452 moves 10 pixels left, so
    // its middle stays in place.
    l->setGeometry(l->x() - grow / 2, l->y(), need, l->height());
  }
  return l;
}

frame::ui::picturebutton* button(QWidget* parent, const char* name, const char* caption, double points,
                                 const QPixmap& picture, double left, double top, double width, double height) {
  auto* b = new frame::ui::picturebutton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromUtf8(name));
  b->setbackcolor(QColor(128, 128, 255));
  b->setFont(boldfont("MS Sans Serif", points));
  b->setpicture(picture);
  // Enter presses the button that has the focus.
  b->setAutoDefault(true);
  place(b, left, top, width, height);
  return b;
}

}  // namespace

panel::panel(QWidget* parent, const QColor& back) : QWidget(parent) {
  // Without this a plain QWidget does not fill itself with the Window colour set below, and the
  // panel would show its parent's.
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, back);
  setPalette(pal);
}

// The flags name no maximise button, in keeping with the size that load() fixes at the end.
Korvel_DnV::Korvel_DnV(std::string programfolder)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      folder_(std::move(programfolder)) {
  setObjectName("Korvel_DnV");
  setWindowTitle(" ");
  place(this, 135, 510, 14880, 9915);

  pic1 = new panel(this, QColor(192, 255, 192));
  pic1->setObjectName("pic1");
  // Of these numbers the size lasts, while the position is replaced in load().
  place(pic1, 1395, 180, 11115, 9090);

  // pic2 is a plain QWidget pointer, so the panel is also kept under its own type to reach the
  // titles and centretitles().
  auto* title = new titlepanel(pic1);
  pic2 = title;
  pic2->setObjectName("pic2");
  const QColor windowtext = palette().color(QPalette::WindowText);
  const QFont sans12 = boldfont("MS Sans Serif", 12);
  pr21 = label(pic2, "pr21", "Korvel - Tandor", boldfont("Rockwell", 24), QColor(255, 0, 0), 675, 90, 7380, 675);
  pr23 = label(pic2, "pr23", "Stability control of Plates, Stiffeners and Girders", sans12, windowtext, 1170, 900,
               6480, 345);
  Label1 = label(pic2, "Label1", "according to", sans12, windowtext, 1035, 1215, 6480, 345);
  Label2 = label(pic2, "Label2", "DNV - Mobile Offshore Units, Class Note 30.1, July 1995 ", sans12, windowtext, 765,
                 1620, 7020, 345);
  title->title = pr21;
  title->subtitle = pr23;
  place(pic2, 1305, 405, 8595, 2745);
  // Qt holds back the resize event of a widget that is not yet shown, so the titles are centred
  // here by hand as well.
  title->centretitles();

  Command3 = button(pic1, "Command3", "OBRIN1 ", 13.5, obrin1picture(), 2070, 3555, 2895, 1545);
  Command4 = button(pic1, "Command4", "OBRIN2 ", 13.5, obrin2picture(), 6030, 3510, 2940, 1590);
  cmd_halvex = button(pic1, "cmd_halvex", "HALVEX ", 13.5, halvexpicture(), 2025, 5535, 2940, 1725);
  Command1 = button(pic1, "Command1", "WENDRIX ", 13.5, wendrixpicture(), 6030, 5535, 2940, 1725);
  cmd_halvex_db = button(pic1, "cmd_halvex_db", "HALVEX-DB ", 13.5, halvexpicture(), 45, 6570, 2940, 1725);
  Command9 = button(pic1, "Command9", "Exit", 18, QPixmap(), 3825, 7785, 3345, 720);
  Command1->setDefault(true);

  connect(Command3, &QPushButton::clicked, this, [this] { start("obrin1"); });
  connect(Command4, &QPushButton::clicked, this, [this] { start("obrin2"); });
  connect(cmd_halvex, &QPushButton::clicked, this, [this] { start("halvex"); });
  connect(Command1, &QPushButton::clicked, this, [this] { start("wendrix"); });
  connect(cmd_halvex_db, &QPushButton::clicked, this, [this] { start("halvexdb"); });
  connect(Command9, &QPushButton::clicked, this, &QWidget::close);

  // setTabOrder puts the second widget right after the first, so the pairs must follow the chain
  // from its start. cmd_halvex_db, which load() hides, is left out.
  setTabOrder(Command3, Command4);
  setTabOrder(Command4, cmd_halvex);
  setTabOrder(cmd_halvex, Command1);
  setTabOrder(Command1, Command9);

  // load() uses pic1, Command1 and cmd_halvex_db, so it must come after they are created.
  load();
}

void Korvel_DnV::load() {
  cmd_halvex_db->hide();
  frame::ui::sizeandcentre(this);
  setWindowTitle("KORVELSTART");
  // The panel centred across the window and a little above its middle,
  // from the window's outer size as it now stands.
  const double w = frame::ui::outerwidth(this);
  const double h = frame::ui::outerheight(this);
  const double pw = frame::ui::twipsx(pic1->width());
  const double ph = frame::ui::twipsy(pic1->height());
  // The factor 1.1 raises the panel by a twentieth of its height: for 9090 twips that is 454.5,
  // about 30 pixels at 96 dots per inch.
  place(pic1, w / 2 - pw / 2, h / 2 - 1.1 * ph / 2, pw, ph);
  // This must follow sizeandcentre(), or the window would be held at its earlier size.
  setFixedSize(size());
  Command1->setFocus(Qt::OtherFocusReason);
}

// Qt passes a key up to here when the focused child has ignored it, so a button that acts on Enter
// itself does not press Command1 too.
void Korvel_DnV::keyPressEvent(QKeyEvent* e) {
  // Enter with no button holding the focus presses the default button.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && Command1->isVisible()) {
    Command1->click();
    return;
  }
  QWidget::keyPressEvent(e);
}

void Korvel_DnV::start(const char* program) {
  // `program` is a bare name looked up in folder_. If startprogram reports failure the window
  // stays open, so another button can be tried.
  if (frame::ui::startprogram(this, folder_, program)) close();
}

}  // namespace korvelstart
