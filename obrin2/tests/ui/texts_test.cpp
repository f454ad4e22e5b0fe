// Every text of the main window stands whole, with the metric-compatible
// Tahoma and with its substitute: the new case, the cases the users met
// with cut numbers, the widest texts each result and box can show, a
// calculation that stopped.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "frame/tests/calculatortest.h"
#include "frame/tests/textfit.h"
#include "obrin2/core/calcplate.h"
#include "obrin2/ui/obrin2.h"

namespace {

using window = korveltest::startedwindow<obrin2::ui::obrin2>;

class Obrin2Texts : public korveltest::bothfonts {};
KORVEL_BOTH_FONTS(Obrin2Texts);

void typeandleave(frame::ui::inputbox* b, const QString& text) {
  korveltest::typeinto(b, text);
  QTest::keyClick(b, Qt::Key_Return);
  korveltest::settle();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  korveltest::settle();
}

// A label shows `text` whole.
void expectshown(const QLabel* l, const QString& text) {
  EXPECT_EQ(l->text(), text);
  EXPECT_TRUE(korveltest::cuttexts(l).isEmpty()) << korveltest::cuttexts(l).join("\n").toStdString();
}

TEST_P(Obrin2Texts, NewCase) {
  window t;
  korveltest::expectwhole(t.w.get(), "new case");
}

// s = 100: SigEx = (0.43 + (100/3000)^2) x pi^2 210000 / (12 x 0.91) x
// (20/100)^2 = 0.431111 x 189800.1 x 0.04 = 3273.0 (four digits).
TEST_P(Obrin2Texts, AFourDigitBucklingStress) {
  window t;
  korveltest::warnings warned;
  typeandleave(t->input("ib"), "100");
  expectshown(t->ofex, "3273.0");
  korveltest::expectwhole(t.w.get(), "s = 100");
}

// E typed 1234 is shown and kept as 1.23E+3: SigEx = 0.47 x pi^2 1230 /
// 10.92 x (20/600)^2 = 0.580545; lambda = sqrt(225 / 0.580545) = 19.687;
// Sigcr = 225 / sqrt(1 + lambda^4) = 0.580543; UF = 100 / 0.580543 =
// 172.25 > 0.66, on red.
TEST_P(Obrin2Texts, AThreeDigitUsageFactorOnRed) {
  window t;
  korveltest::warnings warned;
  typeandleave(t->input("ie"), "1234");
  expectshown(t->obuuf, "172.25");
  EXPECT_EQ(t->obuuf->palette().color(QPalette::Window), QColor(255, 0, 0));
  korveltest::expectwhole(t.w.get(), "E = 1234");
  korveltest::shot(t.w.get(), "obrin2-e1234");
}

// Each result label and box with the widest text it can show; the usage
// factor also "not passed"; a material name longer than the shipped ones.
TEST_P(Obrin2Texts, TheWidestTexts) {
  window t;
  const auto show = [&t](QLabel* l, const QString& text) {
    const QByteArray name = l->objectName().toUtf8();
    t->showlabel({name.constData(), text.toStdString(), frame::labelback::keep});
  };
  korveltest::fillwidest(t.w.get(), show);
  EXPECT_EQ(t->ofex->text(), "-99999.9");
  EXPECT_EQ(t->obuuf->text(), "-99999.99");
  EXPECT_EQ(t->input("ie")->text(), "-9.99E+38");
  korveltest::expectwhole(t.w.get(), "widest texts");
  korveltest::shot(t.w.get(), "obrin2-widest");
  show(t->obuuf, "not passed");
  t->records().matpl.names[0] = "S460ML NV F420 Z35";
  t->fillmatcombo();
  korveltest::expectwhole(t.w.get(), "not passed, a long material name");
  // A shorter text shows in the design's font again.
  show(t->ofex, "99.1");
  EXPECT_EQ(t->ofex->font(), t->fr3->font());
}

TEST_P(Obrin2Texts, ACalculationThatStopped) {
  window t;
  korveltest::warnings warned;
  typeandleave(t->input("it"), "0");
  ASSERT_TRUE(t->owhy->isVisible());
  korveltest::expectwhole(t.w.get(), "t = 0");
}

}  // namespace
