// The profile-end tab as the panel and girder windows build it.
#include "profiles/ui/endtab.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <string>

#include "frame/ui/inputbox.h"
#include "frame/ui/twips.h"

namespace {

using profiles::ui::endtabcontrols;
using profiles::ui::endtabdesign;

endtabdesign design(int firstlabel, double headtop) {
  return {.continuouscaption = "Continuous",
          .snipedcaption = "Sniped",
          .top = 2430,
          .width = 5960,
          .height = 3225,
          .textwidth = 5760,
          .headtop = headtop,
          .profilehead = "Profile ind.",
          .platewidth = 1100,
          .profilewidth = 1300,
          .firstlabel = firstlabel,
          .afteroptions = {}};
}

// The labels run from the design's first number, continuous page first:
// text, two column heads, two row captions; then the sniped page's text and
// two row captions. The factor rows stand 360 and 780 twips below the heads,
// each box 45 twips above its caption.
TEST(EndTab, LabelsNamedFromTheFirstNumberAndRowsBelowTheHeads) {
  struct example {
    int first;
    double headtop;
  };
  for (const example& e : {example{6, 1380}, example{10, 1200}}) {
    QWidget parent;
    endtabcontrols c;
    profiles::ui::addendtab(&parent, design(e.first, e.headtop), c);
    const std::string last = "Label" + std::to_string(e.first + 7);
    ASSERT_NE(parent.findChild<QLabel*>(QString::fromStdString(last)), nullptr) << last;
    const std::string next = "Label" + std::to_string(e.first + 8);
    EXPECT_EQ(parent.findChild<QLabel*>(QString::fromStdString(next)), nullptr) << next;
    const char* names[] = {"istkpc", "istksc", "istmpc", "istmsc", "istks", "istms"};
    const double tops[] = {e.headtop + 315, e.headtop + 315, e.headtop + 735,
                           e.headtop + 735, e.headtop + 315, e.headtop + 735};
    for (int i = 0; i < 6; ++i) {
      frame::ui::inputbox* b = c.factorboxes[static_cast<std::size_t>(i)];
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->objectName().toStdString(), names[i]);
      EXPECT_EQ(b->y(), frame::ui::pxy(tops[i])) << names[i];
    }
  }
}

TEST(EndTab, ShowEndChecksTheChoiceOfThePageShown) {
  QWidget parent;
  endtabcontrols c;
  profiles::ui::addendtab(&parent, design(6, 1380), c);
  c.showend(0, true, false);
  EXPECT_EQ(c.sstabcont->current(), 0);
  EXPECT_TRUE(c.optcontno->isChecked());
  c.showend(1, true, false);
  EXPECT_EQ(c.sstabcont->current(), 1);
  EXPECT_TRUE(c.optsnipedyes->isChecked());
  c.showend(1, false, true);
  EXPECT_TRUE(c.optsnipedno->isChecked());
}

}  // namespace
