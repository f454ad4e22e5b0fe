#include "frame/ui/about.h"

#include <QFontMetrics>
#include <QFrame>
#include <algorithm>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "frame/ui/activation.h"
#include "frame/ui/application.h"
#include "frame/ui/artwork.h"
#include "frame/ui/textfit.h"
#include "frame/ui/twips.h"

namespace frame::ui {

namespace {
// What the lines under the rule say.
constexpr const char* suitelines = "Korvel - Tandor\nStability control of Plates, Stiffeners and Girders";

// The frame of this window is not known before it is shown; the main
// window's frame (same window manager) stands in for it.
QSize framemargins(const QWidget* mainwindow) {
  if (mainwindow == nullptr) return {0, 0};
  return mainwindow->frameGeometry().size() - mainwindow->geometry().size();
}

QFont tahoma(double points) {
  QFont f(facefamily("Tahoma"));
  f.setPointSizeF(points);
  return f;
}
}  // namespace

aboutbox::aboutbox(QWidget* mainwindow, frame::calculator c)
    : QDialog(mainwindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint) {
  const frame::calculatorinfo& info = frame::calculatordata(c);
  const bool obrin2 = c == frame::calculator::obrin2;
  const bool labelsmoved = c == frame::calculator::halvex || c == frame::calculator::wendrix;
  setObjectName("about");
  setModal(true);
  setFont(tahoma(9));
  const QSize client(pxx(obrin2 ? 7755 : 7875), pxy(obrin2 ? 4935 : 4800));
  setFixedSize(client);

  auto* fra = addframe(this, "fraAbout", QString(), 120, 120, obrin2 ? 7515 : 7635, obrin2 ? 4230 : 4095);
  addlabel(fra, "lblAbout", QString(), 120, 240, 5295, 3255);
  auto* logo = addlabel(fra, "Picture1", QString(), 225, 360, 1200, 1275);
  logo->setPixmap(logopixmap(65));
  logo->setAlignment(Qt::AlignCenter);

  // Every line stands whole where the design places it: a line wider than
  // its label (the stand-in fonts run wider) takes the room to the frame's
  // inner edge, and a narrower font beyond that (frame/ui/textfit.h).
  const int right = fra->width() - pxx(120);
  const auto wholelines = [right](QLabel* l) {
    const QSize need = l->fontMetrics().boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, l->text()).size();
    if (need.width() > l->width()) l->resize(std::min(need.width(), right - l->x()), l->height());
    fittext(l);
  };
  auto* ab1 = addlabel(fra, "ab1", QString::fromUtf8(info.spacedtitle), 1650, 375, 5340, 375);
  ab1->setFont(tahoma(c == frame::calculator::wendrix ? 15.75 : 13.5));
  wholelines(ab1);
  // The same order on the screen for every calculator: title, version,
  // description, rule text. Halvex and Wendrix keep the version in ab2, the
  // description in ab3 and the rule text in ab4.
  wholelines(addlabel(fra, labelsmoved ? "ab2" : "ab4", QString::fromUtf8(frame::versiontext), 1650, 900, 5715, 255));
  auto* desc = addlabel(fra, labelsmoved ? "ab3" : "ab2", QString::fromUtf8(info.description), 1650, 1350,
                        5640, obrin2 ? 465 : 240);
  if (obrin2) {
    // Two lines: its last words, "based on", begin the second and lead into
    // the rule text below. The label is as wide as the first line, so the
    // wrap falls before them.
    const QString text = desc->text();
    const qsizetype lastblank = text.lastIndexOf(' ');
    const QString first = text.left(lastblank > 0 ? text.lastIndexOf(' ', lastblank - 1) : text.size());
    desc->setWordWrap(true);
    // A few pixels to spare: the line is laid out in fractions of a pixel.
    constexpr int spare = 4;
    QFont f = desc->font();
    for (int stretch = 100; stretch > 60; stretch -= 5) {
      f.setStretch(stretch);
      if (QFontMetrics(f).horizontalAdvance(first) + spare <= right - desc->x()) break;
    }
    if (f != desc->font()) desc->setFont(f);
    desc->resize(std::min(desc->fontMetrics().horizontalAdvance(first) + spare, right - desc->x()), desc->height());
    fittext(desc);
  } else {
    wholelines(desc);
  }
  wholelines(addlabel(fra, labelsmoved ? "ab4" : "ab3", QString::fromUtf8(frame::ruletext), 1650,
                      obrin2 ? 1875 : 1650, 5715, 255));
  auto* line = new QFrame(fra);
  line->setObjectName("Line1");
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  place(line, 1650, obrin2 ? 2400 - 15 : 2175 - 15, (obrin2 ? 7380 : 7500) - 1650, 30);
  // One line each, as the texts are broken.
  wholelines(addlabel(fra, "ab5", QString::fromUtf8(suitelines), 1650, obrin2 ? 2550 : 2325, 4065, 1485));

  setWindowTitle(QString::fromUtf8(frame::aboutcaptionprefix) + QString::fromUtf8(info.spacedtitle));

  cmdAbout_ = new QPushButton("OK", this);
  cmdAbout_->setObjectName("cmdAbout");
  cmdAbout_->setDefault(true);
  cmdAbout_->setAutoDefault(true);
  connect(cmdAbout_, &QPushButton::clicked, this, &QDialog::accept);
  const int bw = pxx(1455);
  // Centred across the window's outer width, as the window reports it.
  const int outer = width() + framemargins(mainwindow).width();
  cmdAbout_->setGeometry((outer - bw) / 2, pxy(obrin2 ? 4500 : 4365), bw, pxy(375));

  centreover(mainwindow);
}

QLabel* aboutbox::label(const char* name) const { return findChild<QLabel*>(QString::fromUtf8(name)); }

void aboutbox::centreover(const QWidget* mainwindow) {
  if (mainwindow == nullptr) return;
  const QSize frame = framemargins(mainwindow);
  const float aw = static_cast<float>(twipsx(width() + frame.width()));
  const float ah = static_cast<float>(twipsy(height() + frame.height()));
  const float mw = static_cast<float>(outerwidth(mainwindow));
  const float mh = static_cast<float>(outerheight(mainwindow));
  const float ml = static_cast<float>(outerleft(mainwindow));
  const float mt = static_cast<float>(outertop(mainwindow));
  const float top = mh / 2 - ah / 2 + mt;
  const float left = mw / 2 - aw / 2 + ml;
  move(qRound(left / twipsperpixelx()), qRound(top / twipsperpixely()));
}

void showabout(QWidget* mainwindow, frame::calculator c, activation* act) {
  aboutbox box(mainwindow, c);
  if (act != nullptr) {
    act->execmodal(box);
  } else {
    box.exec();
  }
}

}  // namespace frame::ui
