// Every text of the main window stands whole, with the metric-compatible
// Tahoma and with its substitute: the new case, the cases the users met
// with cut or overlapping numbers, the widest texts each result and box
// can show, a calculation that stopped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QStyle>
#include <QTest>
#include <utility>

#include "frame/tests/textfit.h"
#include "obrin1test.h"

namespace {

class Obrin1Texts : public korveltest::bothfonts {};
KORVEL_BOTH_FONTS(Obrin1Texts);

void typeandleave(frame::ui::inputbox* b, const QString& text) {
  obrin1test::type(b, text);
  QTest::keyClick(b, Qt::Key_Return);
  korveltest::settle();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  korveltest::settle();
}

TEST_P(Obrin1Texts, NewCase) {
  obrin1test::window t;
  korveltest::expectwhole(t.w.get(), "new case");
  korveltest::shot(t.w.get(), "obrin1-new");
}

// s = 600, t = 40: s/l = 0.2; Sigy1 -30, Sigy3 -20 give psiy = 2/3 and
// ky = 2.1 (1 + 0.04)^2 / (2/3 + 1.1) = 1.28568; SigEy = ky x pi^2 210000 /
// (12 x 0.91) x (40/600)^2 = 1.28568 x 189800.1 x 0.0044444 = 1084.5.
TEST_P(Obrin1Texts, AFourDigitBucklingStress) {
  obrin1test::window t;
  korveltest::warnings warned;
  typeandleave(t.box("ib"), "600");
  typeandleave(t.box("it"), "40");
  EXPECT_EQ(t.label("oplsigey"), "1084.5");
  korveltest::expectwhole(t.w.get(), "s = 600, t = 40");
}

// Where a label's text stands in its parent, as the style draws it.
QRect textrect(const QLabel* l) {
  const QRect r = l->style()->itemTextRect(l->fontMetrics(), l->contentsRect(), static_cast<int>(l->alignment()),
                                           l->isEnabled(), l->text());
  return r.translated(l->pos());
}

// The permissible usage factors stand one above the other with the gap the
// table's rows keep between their boxes, so their borders read as two; each
// label's text stands on the line of its box's text.
TEST_P(Obrin1Texts, ThePermissibleUsageFactorsApart) {
  obrin1test::window t;
  const QRect st = t->resultlabel("oplufst")->geometry();
  const QRect bu = t->resultlabel("oplufbu")->geometry();
  EXPECT_EQ(t.label("oplufst"), "0.60");
  EXPECT_EQ(t.label("oplufbu"), "0.66");
  EXPECT_FALSE(st.intersects(bu)) << st.bottom() << " " << bu.top();
  const QRect stvm = t->resultlabel("oplstvm")->geometry();
  const QRect buvm = t->resultlabel("oplbuvm")->geometry();
  const int rowgap = buvm.top() - stvm.bottom() - 1;
  EXPECT_GE(rowgap, 2);
  EXPECT_EQ(bu.top() - st.bottom() - 1, rowgap);
  const std::pair<const char*, const char*> pairs[] = {{"Label35", "oplufst"}, {"Label36", "oplufbu"}};
  for (const auto& [label, box] : pairs) {
    const QRect l = textrect(t->fr3->findChild<QLabel*>(label));
    const QRect b = textrect(t->resultlabel(box));
    EXPECT_EQ(l.top(), b.top()) << label;
    EXPECT_EQ(l.bottom(), b.bottom()) << label;
  }
  // The red line of a stopped calculation stands below them.
  EXPECT_GT(t->owhy->y(), bu.bottom());
}

// Each result label and box with the widest text it can show; the usage
// factors also "not passed"; a material name longer than the shipped ones.
TEST_P(Obrin1Texts, TheWidestTexts) {
  obrin1test::window t;
  const auto show = [&t](QLabel* l, const QString& text) {
    const QByteArray name = l->objectName().toUtf8();
    t->showlabel({name.constData(), text.toStdString(), frame::labelback::keep});
  };
  korveltest::fillwidest(t.w.get(), show);
  EXPECT_EQ(t.label("oplsigey"), "-99999.9");
  EXPECT_EQ(t.label("opllasigcr"), "-99999.999");
  EXPECT_EQ(t.box("ip")->text(), "-99999.999");
  korveltest::expectwhole(t.w.get(), "widest texts");
  korveltest::shot(t.w.get(), "obrin1-widest");
  for (const char* uf : {"oplstuf", "oplbuuf", "opllauf"}) show(t->resultlabel(uf), "not passed");
  t->records().matpl.names[0] = "S460ML NV F420 Z35";
  t->fillmatcombo();
  korveltest::expectwhole(t.w.get(), "not passed, a long material name");
}

TEST_P(Obrin1Texts, ACalculationThatStopped) {
  obrin1test::window t;
  korveltest::warnings warned;
  typeandleave(t.box("itau"), "250");
  ASSERT_TRUE(t->owhy->isVisible());
  korveltest::expectwhole(t.w.get(), "Tau = 250");
  korveltest::shot(t.w.get(), "obrin1-stopped");
}

}  // namespace
