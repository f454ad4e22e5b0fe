/*
 * Converts design measures in twips to pixels through the primary screen's logical DPI, and builds
 * named Qt controls at the resulting places. The control builders end in made(), which names the
 * new control and places it through twipsrect(); the parent given to the constructor owns it from
 * then on. That pixel place is worked out once, at building, whereas a tab control works out its
 * strip height anew at each resize and paint. Menu commands share command(), which ties a handler
 * to the life of the menu or bar holding it. A tab control keeps one page per tab, and show_()
 * makes the page shown match the bar's current tab.
 */
#include "frame/ui/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <cmath>

#include "frame/core/numerics.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/picturebox.h"

namespace frame::ui {

namespace {
// Without a screen, or with a DPI that is not positive, 96 stands in, so the divisions by this
// value stay finite.
double dpi(bool x) {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (s == nullptr) return 96;
  const double d = x ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY();
  return d > 0 ? d : 96;
}
}  // namespace

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The rounded value must fit an int.
int whole(double v) { return static_cast<int>(num::roundeven(v)); }

double twipsperpixelx() { return 1440.0 / dpi(true); }
double twipsperpixely() { return 1440.0 / dpi(false); }
int pxx(double twips) { return whole(twips / twipsperpixelx()); }
int pxy(double twips) { return whole(twips / twipsperpixely()); }
double twipsx(double pixels) { return pixels * twipsperpixelx(); }
double twipsy(double pixels) { return pixels * twipsperpixely(); }

// Position and size are rounded separately, so a right edge can differ by a pixel from its own
// rounded twips. At 15 twips a pixel, left 22 and width 22 give 1 + 1 = 2, while 44 twips alone
// round to 3.
QRect twipsrect(double left, double top, double width, double height) {
  return QRect(pxx(left), pxy(top), pxx(width), pxy(height));
}

void place(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(twipsrect(left, top, width, height));
}

double outerleft(const QWidget* w) { return twipsx(w->frameGeometry().left()); }
double outertop(const QWidget* w) { return twipsy(w->frameGeometry().top()); }
double outerwidth(const QWidget* w) { return twipsx(w->frameGeometry().width()); }
double outerheight(const QWidget* w) { return twipsy(w->frameGeometry().height()); }

// On a 1920 x 1080 screen with both factors 15, left is (28800 - 15360) / 2 = 6720 twips or 448
// pixels, and top is (16200 - 10944) / 2 = 2628 twips, 175.2 pixels, rounded to 175.
startplace startplacement(const QRect& screen, const QSize& margins, double tppx, double tppy) {
  const double width = 1024 * tppx;
  const double height = 729.6 * tppx;  // the horizontal factor for both
  const double left = (screen.width() * tppx - width) / 2;
  const double top = (screen.height() * tppy - height) / 2;
  startplace p;
  // The margins come off after rounding, so client area and frame together make exactly the
  // rounded outer size.
  p.client = QSize(whole(width / tppx) - margins.width(), whole(height / tppy) - margins.height());
  // The screen's own corner is added because a screen beside the primary one does not start at (0,
  // 0).
  p.framepos = QPoint(screen.left() + whole(left / tppx), screen.top() + whole(top / tppy));
  return p;
}

void sizeandcentre(QWidget* window) {
  if (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  // The outer size is asked for; the frame, once known, is taken off the
  // client area.
  const QSize frame = window->frameGeometry().size() - window->geometry().size();
  const QScreen* s = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
  const QRect screen = s != nullptr ? s->geometry() : QRect(0, 0, 1024, 768);
  // The factors are the primary screen's even when the window stands on another. Only their ratio
  // affects the result, since each twips value is divided by a factor again.
  const startplace p = startplacement(screen, frame, twipsperpixelx(), twipsperpixely());
  window->resize(p.client);
  window->move(p.framepos);
}

// "&Save && Exit" becomes "Save & Exit"; a lone "&" at the very end is dropped too.
QString plaincaption(const QString& caption) {
  QString out;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

namespace {
template <typename T>
T* made(T* w, const char* name, double left, double top, double width, double height) {
  w->setObjectName(QString::fromUtf8(name));
  place(w, left, top, width, height);
  return w;
}
}  // namespace

QLabel* addlabel(QWidget* parent, const char* name, const QString& caption, double left, double top,
                 double width, double height) {
  // A QLabel without a buddy would show the "&" marks as they are, so they are taken out first.
  auto* l = new QLabel(plaincaption(caption), parent);
  // Keeps a caption that looks like markup from being shown as rich text.
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return made(l, name, left, top, width, height);
}

QGroupBox* addframe(QWidget* parent, const char* name, const QString& caption, double left, double top,
                    double width, double height) {
  return made(new QGroupBox(caption, parent), name, left, top, width, height);
}

inputbox* addinputbox(QWidget* parent, const char* name, double left, double top, double width,
                      double height) {
  return made(new inputbox(parent), name, left, top, width, height);
}

inputbox* addnumberbox(QWidget* parent, const char* name, double left, double top, double width) {
  inputbox* b = addinputbox(parent, name, left, top, width, 300);
  b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return b;
}

QRadioButton* addoption(QWidget* parent, const char* name, const QString& caption, double left,
                        double top, double width, double height) {
  return made(new QRadioButton(caption, parent), name, left, top, width, height);
}

QCheckBox* addcheckbox(QWidget* parent, const char* name, const QString& caption, double left,
                       double top, double width, double height) {
  return made(new QCheckBox(caption, parent), name, left, top, width, height);
}

QPushButton* addbutton(QWidget* parent, const char* name, const QString& caption, double left,
                       double top, double width, double height) {
  auto* b = new QPushButton(caption, parent);
  b->setAutoDefault(false);
  return made(b, name, left, top, width, height);
}

QComboBox* addcombo(QWidget* parent, const char* name, double left, double top, double width,
                    double height) {
  auto* c = new QComboBox(parent);
  c->setEditable(false);
  return made(c, name, left, top, width, height);
}

QListWidget* addlist(QWidget* parent, const char* name, double left, double top, double width,
                     double height) {
  return made(new QListWidget(parent), name, left, top, width, height);
}

picturebox* addpicture(QWidget* parent, const char* name, double left, double top, double width,
                       double height) {
  return made(new picturebox(parent), name, left, top, width, height);
}

QMenu* addmenu(QMenuBar* bar, const char* name, const QString& caption) {
  QMenu* m = bar->addMenu(caption);
  m->setObjectName(QString::fromUtf8(name));
  // Menu and menu action carry the same name, so a lookup by name must also give the type wanted.
  m->menuAction()->setObjectName(QString::fromUtf8(name));
  return m;
}

namespace {
QAction* command(QWidget* owner, const char* name, const QString& caption, std::function<void()> handler) {
  auto* a = new QAction(caption, owner);
  a->setObjectName(QString::fromUtf8(name));
  // An empty handler is left unconnected, since calling it would throw. With the owner as context,
  // the connection ends when the owner is destroyed.
  if (handler) QObject::connect(a, &QAction::triggered, owner, [h = std::move(handler)] { h(); });
  return a;
}
}  // namespace

QAction* addcommand(QMenu* menu, const char* name, const QString& caption, std::function<void()> handler) {
  QAction* a = command(menu, name, caption, std::move(handler));
  menu->addAction(a);
  return a;
}

QAction* addcommand(QMenuBar* bar, const char* name, const QString& caption, std::function<void()> handler) {
  QAction* a = command(bar, name, caption, std::move(handler));
  bar->addAction(a);
  return a;
}

QAction* addseparator(QMenu* menu, const char* name) {
  QAction* a = menu->addSeparator();
  a->setObjectName(QString::fromUtf8(name));
  return a;
}

tabcontrol::tabcontrol(QWidget* parent, const QStringList& captions, double tabheight)
    : QWidget(parent), bar_(new QTabBar(this)), tabheight_(tabheight) {
  bar_->setObjectName("tabs");
  bar_->setExpanding(true);
  bar_->setDrawBase(false);
  for (const auto& c : captions) {
    bar_->addTab(c);
    auto* page = new QWidget(this);
    // The size is read before the page is appended, so names count from page0.
    page->setObjectName(QString("page%1").arg(pages_.size()));
    pages_.push_back(page);
  }
  // Connected after the tabs are added, because the first addTab already changes the current
  // index. The signal follows any change of tab, by keyboard or through tabbar() as well as by
  // mouse; clicking the current tab again emits nothing.
  connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
    show_(index);
    if (onclick_) onclick_(index);
  });
  show_(bar_->currentIndex());
}

int tabcontrol::count() const { return static_cast<int>(pages_.size()); }
QWidget* tabcontrol::page(int index) const {
  return index >= 0 && index < pages_.size() ? pages_[index] : nullptr;
}
int tabcontrol::current() const { return bar_->currentIndex(); }

void tabcontrol::setcurrent(int index) {
  // The blocked signal keeps onclick_ from running, but also the show_() in the same connection,
  // hence the direct call below.
  const QSignalBlocker block(bar_);
  bar_->setCurrentIndex(index);
  // The index is read back from the bar, which ignores one out of range; the page then still
  // matches the selected tab.
  show_(bar_->currentIndex());
}

void tabcontrol::show_(int index) {
  // With no tabs the bar's index is -1, which matches no page.
  for (int i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(i == index);
  bar_->raise();
}

void tabcontrol::resizeEvent(QResizeEvent*) {
  const int strip = pxy(tabheight_);
  bar_->setGeometry(0, 0, width(), strip);
  // Pages cover the strip as well, so the bar must be raised above them to stay visible and
  // clickable.
  for (auto* p : pages_) p->setGeometry(0, 0, width(), height());
  bar_->raise();
}

void tabcontrol::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionTabWidgetFrame opt;
  opt.initFrom(this);
  const int strip = pxy(tabheight_);
  // The panel starts one pixel row inside the strip, so the tabs join its edge, and still ends at
  // the control's bottom: a strip of 20 pixels gives top 19 and height() - 19.
  opt.rect = QRect(0, strip - 1, width(), height() - strip + 1);
  opt.shape = QTabBar::RoundedNorth;
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}

tabcontrol* addtabs(QWidget* parent, const char* name, const QStringList& captions, double tabheight,
                    double left, double top, double width, double height) {
  return made(new tabcontrol(parent, captions, tabheight), name, left, top, width, height);
}

}  // namespace frame::ui
