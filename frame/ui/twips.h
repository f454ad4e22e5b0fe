// Windows laid out as their designs give them: positions and sizes in twips
// (1/1440 inch) relative to the containing window, frame or tab control,
// converted with the screen's logical DPI (15 twips a pixel at 96 DPI).
//
// The builders make a control with its object name (the control's name in
// the design, e.g. "iufb"), place it in twips and return it:
//   addlabel     QLabel, plain text; "&&" shows one "&", a single "&" (an
//                access key) is dropped
//   addframe     QGroupBox with a caption ("&&" shows one "&")
//   addinputbox  inputbox (inputbox.h)
//   addoption    QRadioButton, one group per parent widget
//   addcheckbox  QCheckBox
//   addbutton    QPushButton, autoDefault off so Enter in a box never
//                presses it
//   addcombo     QComboBox that cannot be typed into (a drop-down list)
//   addlist      QListWidget
//   addpicture   picturebox (picturebox.h)
//   addtabs      tabcontrol (below)
// Menus: addmenu (a drop-down menu of the menu bar), addcommand (an entry of
// a menu, or a command right on the menu bar like "&Print"), addseparator.
// Captions keep "&" as the access-key mark.
//
// Echoing the case into the window must not run handlers: connect user
// actions to clicked / activated / tabBarClicked (never to toggled,
// currentIndexChanged or textChanged) and set values under QSignalBlocker.
#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QRadioButton;
class QTabBar;

namespace frame::ui {

class inputbox;
class picturebox;

// Twips per pixel across and down, from the logical DPI of the primary screen.
double twipsperpixelx();
double twipsperpixely();
// The nearest whole number, halves to the even one.
int whole(double v);

// Twips to whole pixels (nearest) and back.
int pxx(double twips);
int pxy(double twips);
double twipsx(double pixels);
double twipsy(double pixels);
QRect twipsrect(double left, double top, double width, double height);

// Places a control (its client area for a top-level window) in twips.
void place(QWidget* w, double left, double top, double width, double height);

// A top-level window's outer place and size (frame included) in twips, as
// the window reports them. Before the window is shown the frame is not known
// and these are its client area's.
double outerleft(const QWidget* w);
double outertop(const QWidget* w);
double outerwidth(const QWidget* w);
double outerheight(const QWidget* w);

// The start of every main window: in its normal state (neither minimised
// nor maximised) the window becomes 1024 x 729.6 pixels (both from the
// horizontal twips-per-pixel factor) and is centred on the screen,
// left = (screen width - width) / 2, top = (screen height - height) / 2; a
// screen narrower than the window gives a negative left. Does nothing in any
// other state.
void sizeandcentre(QWidget* window);

// Where sizeandcentre puts a window whose frame adds `margins` to its client
// area (frameGeometry().size() - geometry().size(); zero while the frame is
// not known): the frame's top-left corner on `screen` and the client size,
// in pixels, for the outer size of 1024 x 729.6 pixels with the given
// twips-per-pixel factors.
struct startplace {
  QPoint framepos;
  QSize client;
};
startplace startplacement(const QRect& screen, const QSize& margins, double tppx, double tppy);

// A design caption as a plain text: "&&" becomes "&", a lone "&" goes.
QString plaincaption(const QString& caption);

QLabel* addlabel(QWidget* parent, const char* name, const QString& caption, double left,
                 double top, double width, double height);
QGroupBox* addframe(QWidget* parent, const char* name, const QString& caption, double left,
                    double top, double width, double height);
inputbox* addinputbox(QWidget* parent, const char* name, double left, double top, double width,
                      double height);
// A number box: an input box 300 twips high, its text right-aligned.
inputbox* addnumberbox(QWidget* parent, const char* name, double left, double top, double width);
QRadioButton* addoption(QWidget* parent, const char* name, const QString& caption, double left,
                        double top, double width, double height);
QCheckBox* addcheckbox(QWidget* parent, const char* name, const QString& caption, double left,
                       double top, double width, double height);
QPushButton* addbutton(QWidget* parent, const char* name, const QString& caption, double left,
                       double top, double width, double height);
QComboBox* addcombo(QWidget* parent, const char* name, double left, double top, double width,
                    double height);
QListWidget* addlist(QWidget* parent, const char* name, double left, double top, double width,
                     double height);
picturebox* addpicture(QWidget* parent, const char* name, double left, double top, double width,
                       double height);

QMenu* addmenu(QMenuBar* bar, const char* name, const QString& caption);
QAction* addcommand(QMenu* menu, const char* name, const QString& caption, std::function<void()> handler);
QAction* addcommand(QMenuBar* bar, const char* name, const QString& caption, std::function<void()> handler);
QAction* addseparator(QMenu* menu, const char* name);

// A tab control whose pages share one coordinate system with the control
// itself: a control placed on page(i) at (left, top) twips stands at
// (left, top) of the tab control, tab strip included, as in the designs.
// The strip is `tabheight` twips high; the pages' panel lies below it.
// setcurrent() shows a page without emitting anything; a click on a tab
// calls the onclick handler with the tab's index after the page changed.
class tabcontrol : public QWidget {
  Q_OBJECT
 public:
  tabcontrol(QWidget* parent, const QStringList& captions, double tabheight);
  int count() const;
  QWidget* page(int index) const;
  int current() const;
  void setcurrent(int index);
  QTabBar* tabbar() const { return bar_; }
  void onclick(std::function<void(int)> handler) { onclick_ = std::move(handler); }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void show_(int index);
  QTabBar* bar_;
  QList<QWidget*> pages_;
  double tabheight_;
  std::function<void(int)> onclick_;
};

tabcontrol* addtabs(QWidget* parent, const char* name, const QStringList& captions, double tabheight,
                    double left, double top, double width, double height);

}  // namespace frame::ui
