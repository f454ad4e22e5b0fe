// The main window as the user meets it: the new case, the output table,
// the layout as fractions of the window, the boxes with Enter and Tab, the
// options, the material list, a check that cannot be made, the file roads;
// a screenshot.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <fstream>

#include "frame/core/convnum.h"
#include "frame/core/fileio.h"
#include "frame/core/recordingsurface.h"
#include "frame/ui/printing.h"
#include "frame/core/numerics.h"
#include "frame/tests/calculatortest.h"
#include "frame/ui/application.h"
#include "frame/tests/tablesfolder.h"
#include "frame/ui/paintersurface.h"
#include "frame/ui/picturebox.h"
#include "frame/ui/twips.h"
#include "obrin2/ui/obrin2.h"

namespace {

using window = korveltest::startedwindow<obrin2::ui::obrin2>;
using frame::ui::inputbox;

QString focusname() {
  QWidget* f = QApplication::focusWidget();
  return f != nullptr ? f->objectName() : QString();
}

void enter(QWidget* b) {
  QTest::keyClick(b, Qt::Key_Return);
  korveltest::settle();
}

void tabaway(QWidget* b) {
  QTest::keyClick(b, Qt::Key_Tab);
  korveltest::settle();
}

void typeandleave(inputbox* b, const QString& text) {
  korveltest::typeinto(b, text);
  tabaway(b);
}

QColor backof(const QLabel* l) { return l->palette().color(QPalette::Window); }

const QColor red(255, 0, 0);
const QColor white(255, 255, 255);


// The output table of the main window.
struct table {
  QString obu, oslendx, ofex, ofkdx, obuuf;
  QColor back;
  QString oufpm;
};

table shown(const window& t) {
  return {t->obu->text(),   t->oslendx->text(), t->ofex->text(), t->ofkdx->text(),
          t->obuuf->text(), backof(t->obuuf),   t->oufpm->text()};
}

void expecttable(const window& t, const table& want) {
  const table got = shown(t);
  EXPECT_EQ(got.obu, want.obu);
  EXPECT_EQ(got.oslendx, want.oslendx);
  EXPECT_EQ(got.ofex, want.ofex);
  EXPECT_EQ(got.ofkdx, want.ofkdx);
  EXPECT_EQ(got.obuuf, want.obuuf);
  EXPECT_EQ(got.back, want.back) << got.back.name().toStdString();
  EXPECT_EQ(got.oufpm, want.oufpm);
}

// The new case by hand (see the core tests): fyp 225, lambda 1.507, SigEx
// 99.118; SLS Sigcr 90.707, UF 1.1025 > 0.66; ULS 105.597, 0.947.
const table newcasesls{"SLS ch 3.3.1/2", "1.51", "99.1", "90.7", "1.10", red, "0.66"};
const table newcaseuls{"ULS ch 3.3.4", "1.51", "99.1", "105.6", "0.95", red, "0.66"};

TEST(MainWindow, FreshStart) {
  korveltest::warnings warned;
  window t;
  EXPECT_EQ(warned.count(), 0) << qPrintable(warned.last());
  EXPECT_EQ(t->windowTitle(), "OBRIN2:  New File");
  EXPECT_EQ(t->objectName(), "obrin2");
  const std::pair<const char*, const char*> boxes[] = {
      {"iproj", "Project"}, {"iident", "Test"}, {"iufb", "0.60"}, {"ifyk", "225"}, {"ie", "2.10E+5"},
      {"ia", "3000"},       {"ib", "600"},      {"it", "20.0"},   {"isigx1", "-100.0"}};
  for (const auto& [name, text] : boxes) EXPECT_EQ(t->input(name)->text(), text) << name;
  EXPECT_FALSE(t->input("ifyk")->isEnabled());
  EXPECT_TRUE(t->opf->isChecked());
  EXPECT_FALSE(t->opg->isChecked());
  EXPECT_EQ(t->cbofyk->count(), 18);
  EXPECT_EQ(t->cbofyk->currentIndex(), 0);
  EXPECT_EQ(t->cbofyk->currentText(), "S235JRG2");
  expecttable(t, newcasesls);
  EXPECT_FALSE(t->owhy->isVisible());
  EXPECT_FALSE(t->test->isVisible());
  EXPECT_EQ(t->fr1->title(), "General Input");
  EXPECT_EQ(t->fr2->title(), "Geometry && Stresses");
  EXPECT_EQ(t->fr3->title(), " Output (MPa)");
  EXPECT_EQ(t->fr11->title(), "Material (MPa)");
  EXPECT_EQ(t->fr22->title(), "Geometry (mm)");
  EXPECT_EQ(t->fr21->title(), "Stress (MPa)");
  EXPECT_EQ(t->fr1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_NE(t->obu->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST(MainWindow, MenusInTheirOrder) {
  window t;
  QStringList bar;
  for (QAction* a : t->menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, (QStringList{"&File", "&Print", "&Korvel-DNV", "&Help"}));
  QStringList file;
  for (QAction* a : t->mnufile->actions()) {
    if (a->isVisible() && !a->isSeparator()) file << a->text();
  }
  EXPECT_EQ(file, (QStringList{"&Open", "&Save", "Save &As", "&Exit"}));
  QStringList help;
  for (QAction* a : t->mnuhelp->actions()) {
    if (!a->isSeparator()) help << a->text();
  }
  EXPECT_EQ(help, (QStringList{"&Contents", "&Search for Help On ...", "&About OBRIN2"}));
}

TEST(MainWindow, FramesAsFractionsOfTheWindow) {
  window t;
  const double w = frame::ui::outerwidth(t.w.get());
  const double h = frame::ui::outerheight(t.w.get());
  EXPECT_EQ(t->fr1w, num::i16(w * 0.40f));
  EXPECT_EQ(t->fr1h, num::i16(h * 0.55f));
  EXPECT_EQ(t->fr2w, num::i16(w * 0.57f));
  EXPECT_EQ(t->fr3w, num::i16(w * 0.98f));
  EXPECT_NEAR(t->fr1->x(), frame::ui::pxx(w * 0.01), 1);
  EXPECT_NEAR(t->fr1->width(), frame::ui::pxx(t->fr1w), 1);
  EXPECT_NEAR(t->fr2->x(), frame::ui::pxx(w * 0.42), 1);
  EXPECT_NEAR(t->fr3->y(), frame::ui::pxy(h * 0.56), 1);
  EXPECT_NEAR(t->fr3->height(), frame::ui::pxy(h * 0.34), 1);
  // The sketch in the upper left of pic2, the geometry to its right, the
  // stress below both.
  EXPECT_NEAR(t->pic22->width(), 0.59 * t->pic2->width(), 1.5);
  EXPECT_NEAR(t->fr22->x(), 0.60 * t->pic2->width(), 1.5);
  EXPECT_NEAR(t->fr21->y(), 50.0 / 75 * t->pic2->height(), 1.5);
  // Larger window, larger frames.
  t->resize(t->width() + 200, t->height() + 100);
  korveltest::settle();
  EXPECT_EQ(t->fr1w, num::i16(frame::ui::outerwidth(t.w.get()) * 0.40f));
}

TEST(MainWindow, TableRulesLeaveTheOutputFramesCaptionVisible) {
  window t;
  const QWidget* rules = t->fr3->findChild<QWidget*>("fr3rules");
  ASSERT_NE(rules, nullptr);
  // The caption stands in the frame's top margin, above its contents.
  EXPECT_GE(rules->y(), t->fr3->fontMetrics().height());
  EXPECT_LT(rules->geometry().bottom(), t->oufpm->y());
}

// The inner frames keep all four borders at every window size, and the
// permissible usage factor's caption its whole text, clear of its box.
TEST(MainWindow, FramesAndLabelsShowWhole) {
  window t;
  for (const QSize s : {QSize(1020, 704), QSize(900, 620), QSize(1210, 813)}) {
    t->resize(s);
    korveltest::settle();
    korveltest::expectinside(t->fr21);
    korveltest::expectinside(t->fr22);
  }
  korveltest::expectroomfor(t->fr3->findChild<QLabel*>("Label18"), t->oufpm);
  korveltest::expectroomfor(t->findChild<QLabel*>("Label4"), t->findChild<QLabel*>("Label12"));
}

TEST(MainWindow, LimitStateOptions) {
  window t;
  t->opg->click();
  korveltest::settle();
  EXPECT_EQ(t->records().in.uls, 1);
  expecttable(t, newcaseuls);
  t->opf->click();
  korveltest::settle();
  EXPECT_EQ(t->records().in.uls, 0);
  expecttable(t, newcasesls);
}

TEST(Boxes, EnterWarnsOrMovesOnAndLeavingRecalculates) {
  window t;
  korveltest::warnings warned;
  inputbox* b = t->input("iufb");
  korveltest::typeinto(b, "0.49");
  enter(b);
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last(), " 0.5 < ufb < 2.5 ");
  EXPECT_EQ(warned.list()[0].icon, frame::ui::warnicon::exclamation);
  EXPECT_EQ(focusname(), "iufb");
  EXPECT_EQ(t->oufpm->text(), "0.66");  // Enter does not recalculate
  tabaway(b);
  ASSERT_EQ(warned.count(), 2);
  EXPECT_EQ(warned.last(), " 0.5 < UFb < 2.5 ");
  EXPECT_EQ(focusname(), "iufb");
  // Stored and used: 1.1 x 0.49 = 0.539.
  EXPECT_EQ(t->records().in.ufb, 0.49f);
  EXPECT_EQ(t->oufpm->text(), "0.54");
}

TEST(Boxes, ChainOfEnterThroughTheWindow) {
  window t;
  korveltest::warnings warned;
  t->input("iproj")->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  QStringList visited{focusname()};
  for (int i = 0; i < 9; ++i) {
    enter(QApplication::focusWidget());
    visited << focusname();
  }
  EXPECT_EQ(visited,
            (QStringList{"iproj", "iident", "iufb", "cbofyk", "ie", "ia", "ib", "it", "isigx1", "iproj"}));
  EXPECT_EQ(warned.count(), 0) << qPrintable(warned.last());
}

TEST(Boxes, WholeNumberThatDoesNotFitNamesTheFieldsBoundAndRestoresTheBox) {
  window t;
  korveltest::warnings warned;
  inputbox* b = t->input("ia");
  korveltest::typeinto(b, "40000");
  enter(b);
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last(), " l <= 32767 (too large for its field) ");
  EXPECT_EQ(b->text(), "3000");
  EXPECT_EQ(focusname(), "ia");
  korveltest::typeinto(b, "40000");
  t->records().in.sigx = -200;  // a recalculation would show UF 2.20
  tabaway(b);
  EXPECT_EQ(warned.count(), 2);
  EXPECT_EQ(warned.last(), " l <= 32767 (too large for its field) ");
  EXPECT_EQ(b->text(), "3000");
  EXPECT_EQ(t->records().in.l, 3000);
  EXPECT_EQ(t->obuuf->text(), "1.10");
}

TEST(Boxes, ValueOutOfRangeIsStoredAndUsed) {
  // l = 49: SigEx = (0.43 + (600/49)^2) K (1/30)^2 = 31705.6; lambda =
  // 0.0842; Sigcr = 225 / sqrt(1 + 5.0e-5) = 224.99; UF = 0.444.
  window t;
  korveltest::warnings warned;
  typeandleave(t->input("ia"), "49");
  EXPECT_EQ(warned.last(), " 50 <= l ");
  EXPECT_EQ(t->records().in.l, 49);
  EXPECT_EQ(t->oslendx->text(), "0.08");
  EXPECT_EQ(t->ofkdx->text(), "225.0");
  EXPECT_EQ(t->obuuf->text(), "0.44");
  EXPECT_EQ(backof(t->obuuf), white);
}

TEST(Boxes, ThicknessCrossingABandChangesTheYieldStressAtOnce) {
  // 12 mm of S235JRG2: 235 MPa. SigEx = 0.47 x 189800.125 x (12/600)^2 =
  // 35.682; lambda = sqrt(235 / 35.682) = 2.566.
  window t;
  inputbox* b = t->input("it");
  korveltest::typeinto(b, "12");
  enter(b);
  EXPECT_EQ(t->input("ifyk")->text(), "235");
  EXPECT_EQ(focusname(), "isigx1");
  // The focus moving on is leaving the box: its leave road recalculates.
  EXPECT_EQ(t->oslendx->text(), "2.57");
}

// Sigx = 50 confirmed by Enter warns once; the menu commands that follow
// run without that warning again, the first of them recalculating the
// stored value (Enter stores and checks only).
TEST(Boxes, ACommandAfterAConfirmedWarningDoesNotWarnAgain) {
  window t;
  korveltest::warnings warned;
  int printed = 0;
  t->printer = [&printed](const frame::reportprocedure&) { ++printed; };
  inputbox* b = t->input("isigx1");
  korveltest::typeinto(b, "50");
  enter(b);
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last(), " Sigx < 0  (compression stress) ");
  EXPECT_EQ(focusname(), "isigx1");
  EXPECT_EQ(t->records().in.sigx, 50.0f);
  expecttable(t, newcasesls);  // not recalculated yet
  for (const char* c : {"mnuprint", "mnusaveas", "mnuprint", "mnuopen"}) {
    t->findChild<QAction*>(c)->trigger();
    korveltest::settle();
  }
  EXPECT_EQ(warned.count(), 1);
  EXPECT_EQ(printed, 2);
  EXPECT_EQ(t.asked.size(), 2u);
  EXPECT_NE(shown(t).obuuf, newcasesls.obuuf);  // the first command recalculated
  EXPECT_EQ(focusname(), "isigx1");
}

TEST(Boxes, TextThatIsNoNumberWithADecimalComma) {
  frame::ui::applynumberlocale(QLocale(QLocale::German));
  {
    window t;
    EXPECT_NE(t->records().app.decimalcomma, 0);
    EXPECT_EQ(t->input("iufb")->text(), "0,60");
    EXPECT_EQ(t->ofex->text(), "99,1");
    korveltest::warnings warned;
    inputbox* b = t->input("iufb");
    korveltest::typeinto(b, "abc");
    enter(b);
    ASSERT_EQ(warned.count(), 1);
    EXPECT_EQ(warned.last(), "Input string mismatch ");
    EXPECT_EQ(b->text(), "abc");
    EXPECT_EQ(focusname(), "iufb");
    tabaway(b);
    EXPECT_EQ(warned.count(), 2);
    EXPECT_EQ(t->records().in.ufb, 0.6f);
    // Both separators are read.
    korveltest::typeinto(b, "0.7");
    enter(b);
    EXPECT_EQ(t->records().in.ufb, 0.7f);
    EXPECT_EQ(b->text(), "0,70");
    korveltest::typeinto(b, "0,8");
    enter(b);
    EXPECT_EQ(t->records().in.ufb, 0.8f);
  }
  frame::ui::applynumberlocale(QLocale::c());
}

TEST(Boxes, ProjectAndIdentificationStoreTheirTextWithoutRecalculating) {
  window t;
  t->records().in.sigx = -200;
  typeandleave(t->input("iproj"), "Jacket leg");
  EXPECT_EQ(t->records().in.proj, "Jacket leg");
  EXPECT_EQ(t->obuuf->text(), "1.10");
}

TEST(Material, TableRowsLookUpTheTypedRowIsTyped) {
  window t;
  korveltest::warnings warned;
  // S355J2G3 at 20 mm: 345 MPa.
  t->cbofyk->setCurrentIndex(2);
  emit t->cbofyk->activated(2);
  korveltest::settle();
  EXPECT_EQ(t->records().in.platemat, 2);
  EXPECT_EQ(t->input("ifyk")->text(), "345");
  EXPECT_FALSE(t->input("ifyk")->isEnabled());
  // The last row: the box is enabled, in bold, and gets the focus; fyp
  // keeps its value until typed.
  t->cbofyk->setCurrentIndex(17);
  emit t->cbofyk->activated(17);
  korveltest::settle();
  inputbox* fyk = t->input("ifyk");
  EXPECT_TRUE(fyk->isEnabled());
  EXPECT_TRUE(fyk->font().bold());
  EXPECT_EQ(focusname(), "ifyk");
  EXPECT_EQ(t->records().in.fyp, 345);
  korveltest::typeinto(fyk, "300");
  enter(fyk);
  EXPECT_EQ(focusname(), "ie");
  EXPECT_EQ(t->records().in.fyp, 300);
  korveltest::typeinto(fyk, "40");
  tabaway(fyk);
  EXPECT_EQ(warned.last(), " 50 <= fyk <= 2000 ");
  EXPECT_EQ(t->records().in.fyp, 40);
}

TEST(Material, EnterInTheListMovesToTheModulusAndChecks) {
  window t;
  t->cbofyk->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  t->records().in.sigx = -200;  // UF 2 x 1.1025
  enter(t->cbofyk);
  EXPECT_EQ(focusname(), "ie");
  EXPECT_EQ(t->obuuf->text(), "2.20");
}

TEST(Failure, CheckThatCannotBeMadeIsNeverShownAsCurrent) {
  window t;
  korveltest::warnings warned;
  typeandleave(t->input("it"), "0");
  EXPECT_EQ(warned.last(), " 0.1 <= t ");
  for (QLabel* l : {t->oslendx, t->ofex, t->ofkdx, t->obuuf}) {
    EXPECT_EQ(l->text(), "") << l->objectName().toStdString();
    EXPECT_EQ(backof(l), frame::ui::notcomputedcolour()) << l->objectName().toStdString();
  }
  EXPECT_EQ(t->oufpm->text(), "0.66");
  EXPECT_FALSE(t->owhy->isHidden());
  EXPECT_EQ(t->owhy->text(), " Calculation not made - plate thickness t = 0 is not greater than 0 ");
  // The limit state still switches; the results stay not computed.
  t->opg->click();
  korveltest::settle();
  EXPECT_EQ(t->obu->text(), "ULS ch 3.3.4");
  EXPECT_EQ(t->obuuf->text(), "");
  // Mended, the results come back.
  typeandleave(t->input("it"), "20");
  t->opf->click();
  korveltest::settle();
  expecttable(t, newcasesls);
  EXPECT_TRUE(t->owhy->isHidden());
  // The labels show their own background again.
  for (QLabel* l : {t->oslendx, t->ofex, t->ofkdx}) {
    EXPECT_NE(backof(l), frame::ui::notcomputedcolour()) << l->objectName().toStdString();
  }
  EXPECT_EQ(backof(t->obuuf), red);
}

// The smallest 32-bit modulus: Enter stores -2147483648 (shown -2.15E+9,
// below 1000: a warning, the focus stays) without recalculating; leaving
// reads the shown -2.15E+9 back, which does not fit the field, and stops.
// The case holds the negative modulus: no result of E = 210000 is shown or
// printed, the check is not made and names E.
TEST(Failure, AValueEnterStoredIsCalculatedWhenTheLeaveRoadStops) {
  window t;
  korveltest::warnings warned;
  korveltest::typeinto(t->input("ie"), "-2147483648");
  enter(t->input("ie"));
  EXPECT_EQ(t->input("ie")->text(), "-2.15E+9");
  EXPECT_EQ(warned.last(), " 1000 <= E-modulus ");
  EXPECT_EQ(t->obuuf->text(), "1.10");  // Enter does not recalculate
  tabaway(t->input("ie"));
  EXPECT_EQ(warned.last(), " -2147483648 <= E-modulus (too small for its field) ");
  EXPECT_EQ(t->records().in.e, -2147483647 - 1);
  EXPECT_FALSE(t->owhy->isHidden());
  EXPECT_EQ(t->owhy->text(),
            " Calculation not made - Young's modulus E = -2147483648 is not greater than 0 ");
  EXPECT_EQ(t->obuuf->text(), "");
  korveltest::expectresultsofstoredcase(t);
}

// "5", Enter in Sigx (tension: a warning, the focus stays, nothing
// recalculated), then "abc" and leaving: the text is refused and the
// results are those of the stored tension, a negative usage factor.
TEST(Failure, TextThatIsNoNumberAfterEnterStoredAValue) {
  window t;
  korveltest::warnings warned;
  korveltest::typeinto(t->input("isigx1"), "5");
  enter(t->input("isigx1"));
  EXPECT_EQ(warned.last(), " Sigx < 0  (compression stress) ");
  EXPECT_EQ(t->obuuf->text(), "1.10");
  korveltest::typeinto(t->input("isigx1"), "abc");
  tabaway(t->input("isigx1"));
  EXPECT_EQ(warned.last(), frame::mismatchmessage);
  EXPECT_EQ(t->input("isigx1")->text(), "abc");
  EXPECT_EQ(t->records().in.sigx, 5);
  // Sigx = 5 instead of -100, Sigcr 90.707 as before: -5 / 90.707 = -0.055.
  EXPECT_EQ(t->obuuf->text(), "-0.06");
  korveltest::expectresultsofstoredcase(t);
}

// The user's material with fyp -235 and E -1: fyp / SigEx is positive, so
// the arithmetic has a value (a usage factor of -211868.99, on white); it
// is no case. A value stays stored after its warning.
TEST(Failure, ANegativeModulusAndYieldStressAreNoCase) {
  window t;
  korveltest::warnings warned;
  t->cbofyk->setCurrentIndex(17);
  emit t->cbofyk->activated(17);
  korveltest::settle();
  typeandleave(t->input("ie"), "-1");
  EXPECT_EQ(warned.last(), " 1000 <= E-modulus ");
  EXPECT_EQ(t->records().in.e, -1);
  EXPECT_EQ(t->owhy->text(), " Calculation not made - Young's modulus E = -1 is not greater than 0 ");
  // With E mended in the case, the typed yield stress alone is no case.
  t->records().in.e = 210000;
  t->input("ie")->setText("2.10E+5");
  typeandleave(t->input("ifyk"), "-235");
  EXPECT_EQ(warned.last(), " 50 <= fyk <= 2000 ");
  EXPECT_EQ(t->records().in.fyp, -235);
  EXPECT_EQ(t->owhy->text(), " Calculation not made - yield stress fyp = -235 is not greater than 0 ");
  // Both negative: the modulus is named first.
  t->records().in.e = -1;
  t->calcplate();
  korveltest::settle();
  EXPECT_FALSE(t->owhy->isHidden());
  EXPECT_EQ(t->owhy->text(), " Calculation not made - Young's modulus E = -1 is not greater than 0 ");
  for (QLabel* l : {t->oslendx, t->ofex, t->ofkdx, t->obuuf}) {
    EXPECT_EQ(l->text(), "") << l->objectName().toStdString();
    EXPECT_EQ(backof(l), frame::ui::notcomputedcolour()) << l->objectName().toStdString();
  }
}

TEST(Files, SaveNewCaseAsksOnceThenWritesWithoutADialog) {
  window t;
  const std::string p = t.path("plate.ob2");
  t.answers.push_back(p);
  t->filesave();
  ASSERT_EQ(t.asked.size(), 1u);
  EXPECT_EQ(t.asked[0].first, frame::ui::filedialogkind::save);
  EXPECT_EQ(t.asked[0].second, "");
  EXPECT_EQ(t->windowTitle(), QString::fromStdString("OBRIN2:  " + p));
  EXPECT_EQ(frame::readfile(p),
            "\"Project\"\r\n\"Test\"\r\n0\r\n225\r\n210000\r\n.6\r\n0\r\n3000\r\n600\r\n20\r\n-100\r\n");
  EXPECT_EQ(t->recent()->entry(1)->data().toString().toStdString(), p);
  t->records().in.ident = "Leg B";
  t->filesave();
  EXPECT_EQ(t.asked.size(), 1u);
  EXPECT_NE(frame::readfile(p).find("\"Leg B\""), std::string::npos);
}

TEST(Files, OpenShowsTheCaseAndItsResults) {
  window t;
  const std::string p = t.path("other.ob2");
  // The worked case 1000 x 300 x 30 mm, S355J2G3 (345 MPa), ULS.
  std::ofstream(p, std::ios::binary) << "\"Jacket\"\r\n\"Leg A2\"\r\n2\r\n0\r\n210000\r\n.6\r\n1\r\n1000\r\n300\r\n"
                                        "30\r\n-100\r\n";
  t.answers.push_back(p);
  t->fileopen();
  EXPECT_EQ(t->windowTitle(), QString::fromStdString("OBRIN2:  " + p));
  EXPECT_EQ(t->input("iproj")->text(), "Jacket");
  EXPECT_EQ(t->input("ia")->text(), "1000");
  EXPECT_EQ(t->input("ifyk")->text(), "345");
  EXPECT_EQ(t->cbofyk->currentIndex(), 2);
  EXPECT_TRUE(t->opg->isChecked());
  expecttable(t, {"ULS ch 3.3.4", "0.59", "987.0", "325.7", "0.31", white, "0.66"});
  EXPECT_EQ(t->recent()->entry(1)->data().toString().toStdString(), p);
}

TEST(Files, RecentPickReadsTheFileAndMovesItToTheTop) {
  window t;
  const std::string a = t.path("a.ob2"), b = t.path("b.ob2");
  std::ofstream(a, std::ios::binary) << "\"A\"\r\n\"1\"\r\n0\r\n225\r\n210000\r\n.6\r\n0\r\n3000\r\n600\r\n20\r\n-100\r\n";
  std::ofstream(b, std::ios::binary) << "\"B\"\r\n\"2\"\r\n0\r\n225\r\n210000\r\n.6\r\n0\r\n3000\r\n600\r\n20\r\n-50\r\n";
  t.answers = {a, b};
  t->fileopen();
  t->fileopen();
  EXPECT_EQ(t->input("iproj")->text(), "B");
  // b's Sigx -50: UF 50 / 90.707 = 0.551.
  EXPECT_EQ(t->obuuf->text(), "0.55");
  ASSERT_EQ(t->recent()->entry(2)->data().toString().toStdString(), a);
  t->openrecent(2, a);
  EXPECT_EQ(t->input("iproj")->text(), "A");
  EXPECT_EQ(t->windowTitle(), QString::fromStdString("OBRIN2:  " + a));
  EXPECT_EQ(t->obuuf->text(), "1.10");
  EXPECT_EQ(t->recent()->entry(1)->data().toString().toStdString(), a);
  EXPECT_EQ(t->recent()->entry(2)->data().toString().toStdString(), b);
  EXPECT_EQ(t->records().app.lastdir, t.dir.path().toStdString());
}

TEST(Files, FailedReadNamesTheFileAndTheValueAndChangesNothing) {
  window t;
  korveltest::warnings warned;
  const std::string p = t.path("damaged.ob2");
  std::ofstream(p, std::ios::binary) << "\"Jacket\"\r\n\"Leg A2\"\r\n0\r\n225\r\n210000\r\n.6\r\n0\r\n40000\r\n"
                                        "600\r\n20\r\n-100\r\n";
  t.answers.push_back(p);
  t->fileopen();
  ASSERT_EQ(warned.count(), 1);
  EXPECT_EQ(warned.last().toStdString(), "can't read file - " + p +
                                             "\nvalue 8 of 11 (l): damaged.ob2, line 8, column 1: whole number "
                                             "out of range: \"40000\"");
  EXPECT_EQ(t->windowTitle(), "OBRIN2:  New File");
  EXPECT_EQ(t->input("iproj")->text(), "Project");
  EXPECT_EQ(t->records().in.l, 3000);
  EXPECT_FALSE(t->recent()->entry(1)->isVisible());
  // A file that is not there.
  t.answers.push_back(t.path("none.ob2"));
  t->fileopen();
  EXPECT_EQ(warned.last().toStdString(), "can't find file - " + t.path("none.ob2"));
}

TEST(Print, ReportOfTheCaseAsTheWindowShowsIt) {
  window t;
  std::unique_ptr<frame::recordingsurface> page;
  t->printer = [&page](const frame::reportprocedure& report) {
    page = std::make_unique<frame::recordingsurface>(11906, 16838);
    report(*page);
  };
  // A thickness typed but not confirmed is taken before the report.
  korveltest::typeinto(t->input("it"), "30");
  t->printcase();
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page->findtext("O B R I N 2"), nullptr);
  EXPECT_NE(page->findtext("31.12.2026"), nullptr);
  EXPECT_NE(page->findtext("9:5"), nullptr);
  EXPECT_NE(page->findtext("new file"), nullptr);
  EXPECT_NE(page->findtext("30.0"), nullptr);
  EXPECT_EQ(t->records().in.t, 30.0f);
}

TEST(Print, NewCaseToAPdfFile) {
  window t;
  korveltest::warnings warned;
  const QByteArray bytes = korveltest::printtopdf(t, t.dir.filePath("obrin2-report.pdf"));
  EXPECT_EQ(warned.count(), 0) << qPrintable(warned.last());
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_EQ(korveltest::pdfpages(bytes), 1);
}

TEST(MainWindow, Screenshot) {
  if (!qEnvironmentVariableIsSet("KORVEL_SHOTS")) GTEST_SKIP() << "set KORVEL_SHOTS to a folder";
  window t;
  EXPECT_TRUE(t->grab().save(QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath("obrin2.png")));
}

}  // namespace

namespace {

// Start-up with a material table the calculator cannot work without
// (matpl.dat): missing, damaged or without any material, it is named with
// why in one message and the program ends in order, showing nothing. A
// table of more than 21 rows is used with its first 21 after its warning.
TEST(StartUp, AMaterialTableItCannotUseEndsTheProgram) {
  for (const char* name : {"matpl.dat"}) {
    for (korveltest::tablefault f :
         {korveltest::tablefault::missing, korveltest::tablefault::damaged, korveltest::tablefault::empty}) {
      korveltest::expectstartends<obrin2::ui::obrin2>(name, f);
    }
    korveltest::expectlongtableused<obrin2::ui::obrin2>(name);
  }
}

}  // namespace
