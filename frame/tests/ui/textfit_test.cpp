// Fitting a text to its place (frame/ui/textfit.h) as texts and places
// change at run time.
#include "frame/ui/textfit.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include "frame/ui/inputbox.h"

namespace {

// A text is fitted to its place again whenever the text or the place
// changes, and only then.
TEST(TextFit, FittedAgainWhenTheTextOrThePlaceChanges) {
  QWidget top;
  QLabel l(&top);
  l.setGeometry(0, 0, 60, 20);
  const QFont design = l.font();
  const QString longtext = "-99999.999 MPa";
  frame::ui::showtext(&l, longtext);
  ASSERT_LT(QFontMetrics(design).horizontalAdvance(longtext), 200);
  const QFont narrowed = l.font();
  EXPECT_NE(narrowed, design);
  EXPECT_LE(QFontMetrics(narrowed).horizontalAdvance(longtext), l.contentsRect().width());
  // The same text again: the same font.
  frame::ui::showtext(&l, longtext);
  EXPECT_EQ(l.font(), narrowed);
  // A short text: the design's font again.
  frame::ui::showtext(&l, "1.0");
  EXPECT_EQ(l.font(), design);
  frame::ui::showtext(&l, longtext);
  EXPECT_EQ(l.font(), narrowed);
  // Room enough: the design's font, the text as it was.
  l.resize(400, 20);
  frame::ui::fittext(&l);
  EXPECT_EQ(l.font(), design);
  // A font set by the program is the design from then on.
  QFont bold = design;
  bold.setBold(true);
  l.setFont(bold);
  frame::ui::fittext(&l);
  EXPECT_TRUE(l.font().bold());
  EXPECT_EQ(l.font(), bold);
}

// An input box's long typed text scrolls below three fifths of the design
// size, by whichever road the box is fitted: its own (a change of text) or
// the window's (fittexts after building, a new place). The window's road
// once shrank it to a tenth.
TEST(TextFit, AnInputBoxKeepsItsOwnSmallestSizeOnEveryRoad) {
  QWidget top;
  auto* box = new frame::ui::inputbox(&top);
  box->setGeometry(0, 0, 50, 20);
  const double design = box->font().pointSizeF();
  ASSERT_GT(design, 0);
  const QString typed = "123456789012345678901234567890";
  box->setText(typed);  // the box's own road
  const double own = box->font().pointSizeF();
  EXPECT_GE(own, 0.6 * design - 1e-9);
  EXPECT_LT(own, design);
  frame::ui::fittexts(&top);  // the window's road
  EXPECT_DOUBLE_EQ(box->font().pointSizeF(), own);
  box->resize(45, 20);
  frame::ui::fittexts(&top);
  EXPECT_GE(box->font().pointSizeF(), 0.6 * design - 1e-9);
}

}  // namespace
