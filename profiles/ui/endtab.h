// The profile-end tab of the panel and girder calculators: a "Continuous"
// and a "Sniped" page, each asking whether the recommended buckling-length
// and moment factors are used (Yes / No options) and holding the factor
// boxes: on the continuous page k and m for the plate-induced and the
// profile-induced failure, on the sniped page one k and one m.
//
// The two windows differ only in captions, the label names, a few widths
// and how far down the factor rows stand; those come in the design. The
// controls keep the names the windows' tests and focus chains use
// (optcontyes, istkpc, ...).
#pragma once

#include <QString>
#include <array>
#include <functional>

class QRadioButton;
class QWidget;

namespace frame::ui {
class inputbox;
class tabcontrol;
}  // namespace frame::ui

namespace profiles::ui {

struct endtabdesign {
  QString continuouscaption;  // the tabs' captions
  QString snipedcaption;
  double top = 0;  // the tab control's place and size on its parent
  double width = 0;
  double height = 0;
  double textwidth = 0;  // the "Use recommended values ..." labels
  double headtop = 0;    // the column heads over the continuous page's boxes
  QString profilehead;   // the head of the profile-induced column
  double platewidth = 0;  // the widths of the two heads
  double profilewidth = 0;
  int firstlabel = 0;  // the labels are named Label<firstlabel> on
  // Called with the continuous page after its options, for a window's own
  // controls there.
  std::function<void(QWidget*)> afteroptions;
};

// The tab's controls, held by the window (its public members by their
// names in the design).
struct endtabcontrols {
  frame::ui::tabcontrol* sstabcont = nullptr;
  QRadioButton* optcontyes = nullptr;
  QRadioButton* optcontno = nullptr;
  QRadioButton* optsnipedyes = nullptr;
  QRadioButton* optsnipedno = nullptr;
  // The factor boxes istkpc, istksc, istmpc, istmsc (continuous) and istks,
  // istms (sniped), for the window's own box table.
  std::array<frame::ui::inputbox*, 6> factorboxes{};

  // Shows the page of the case's profile end (0 continuous, 1 sniped) with
  // its Yes / No choice (no: the factors are given), without the options'
  // click handlers running.
  void showend(int sniped, bool contno, bool snipedno);
};

// Builds the tab control "sstabcont" on `parent` (left 0) into `c`.
void addendtab(QWidget* parent, const endtabdesign& d, endtabcontrols& c);

}  // namespace profiles::ui
