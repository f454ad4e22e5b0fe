/*
 * Builds a two-page tab control from a design and later switches it to a given case. addendtab
 * stores pointers to the controls it creates, and showend uses them unchecked, so addendtab must
 * run first.
 */
#include "profiles/ui/endtab.h"

#include <QRadioButton>
#include <QSignalBlocker>
#include <string>

#include "frame/ui/twips.h"
#include "profiles/core/profile.h"

namespace profiles::ui {

namespace {

// The strip of the tabs, in twips.
constexpr double tabheight = 330;

}  // namespace

void addendtab(QWidget* parent, const endtabdesign& d, endtabcontrols& c) {
  using frame::ui::addlabel;
  using frame::ui::addnumberbox;
  using frame::ui::addoption;
  int next = d.firstlabel;
  std::string name;
  // Numbers run on across both pages: firstlabel 10 gives Label10 to Label14 on the continuous
  // page and Label15 to Label17 on the sniped one. Adding or moving a call renames the labels
  // after it.
  const auto label = [&](QWidget* page, const QString& caption, double left, double top, double width) {
    name = "Label" + std::to_string(next++);
    addlabel(page, name.c_str(), caption, left, top, width, 225);
  };
  // The factor rows: the buckling length, then the field moment.
  const double krow = d.headtop + 360, mrow = krow + 420;
  const double column1 = 2625, column2 = 3900, boxwidth = 900;

  c.sstabcont = frame::ui::addtabs(parent, "sstabcont", {d.continuouscaption, d.snipedcaption}, tabheight, 0, d.top,
                              d.width, d.height);
  QWidget* cont = c.sstabcont->page(0);
  label(cont, "Use recommended values for momentfactors and buckling length:", 120, 450, d.textwidth);
  c.optcontyes = addoption(cont, "optcontyes", "Yes", 120, 735, 750, 285);
  c.optcontno = addoption(cont, "optcontno", "No", 960, 735, 750, 285);
  // Controls created here fall between the options and the boxes in Qt's default tab order.
  if (d.afteroptions) d.afteroptions(cont);
  label(cont, "Plate ind. ", column1, d.headtop, d.platewidth);
  label(cont, d.profilehead, column2, d.headtop, d.profilewidth);
  label(cont, "Buckling length: ", 120, krow, 2450);
  label(cont, "Moment factor - Field moment: ", 120, mrow, 2450);
  // Boxes stand 45 above their labels: headtop 1200 puts the rows at 1560 and 1980, the boxes at
  // 1515 and 1935.
  c.factorboxes[0] = addnumberbox(cont, "istkpc", column1, krow - 45, boxwidth);
  c.factorboxes[1] = addnumberbox(cont, "istksc", column2, krow - 45, boxwidth);
  c.factorboxes[2] = addnumberbox(cont, "istmpc", column1, mrow - 45, boxwidth);
  c.factorboxes[3] = addnumberbox(cont, "istmsc", column2, mrow - 45, boxwidth);

  QWidget* snip = c.sstabcont->page(1);
  label(snip, "Use recommended values for momentfactor and buckling length:", 120, 450, d.textwidth);
  c.optsnipedyes = addoption(snip, "optsnipedyes", "Yes", 120, 735, 750, 285);
  c.optsnipedno = addoption(snip, "optsnipedno", "No", 960, 735, 750, 285);
  label(snip, "Buckling length: ", 120, krow, 2450);
  label(snip, "Moment factor - Field moment: ", 120, mrow, 2450);
  c.factorboxes[4] = addnumberbox(snip, "istks", column1, krow - 45, boxwidth);
  c.factorboxes[5] = addnumberbox(snip, "istms", column1, mrow - 45, boxwidth);
}

// Only the shown page's flag counts: a sniped end with snipedno true checks optsnipedno, whatever
// contno holds, and the other page's options stay as they were.
void endtabcontrols::showend(int sniped, bool contno, bool snipedno) {
  const bool snipedpage = snipedends(static_cast<std::int16_t>(sniped));
  sstabcont->setcurrent(snipedpage ? 1 : 0);
  QRadioButton* chosen = snipedpage ? (snipedno ? optsnipedno : optsnipedyes) : (contno ? optcontno : optcontyes);
  // setChecked emits toggled on a change; the chosen button stays silent until the function
  // returns.
  const QSignalBlocker block(chosen);
  chosen->setChecked(true);
}

}  // namespace profiles::ui
