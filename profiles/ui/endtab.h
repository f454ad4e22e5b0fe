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

struct endtab {
  frame::ui::tabcontrol* tabs = nullptr;
  QRadioButton* contyes = nullptr;
  QRadioButton* contno = nullptr;
  QRadioButton* snipedyes = nullptr;
  QRadioButton* snipedno = nullptr;
  // Continuous: k plate / profile induced, m plate / profile induced.
  frame::ui::inputbox* kpc = nullptr;
  frame::ui::inputbox* ksc = nullptr;
  frame::ui::inputbox* mpc = nullptr;
  frame::ui::inputbox* msc = nullptr;
  // Sniped: k and m.
  frame::ui::inputbox* ks = nullptr;
  frame::ui::inputbox* ms = nullptr;
};

// Builds the tab control "sstabcont" on `parent` (left 0).
endtab addendtab(QWidget* parent, const endtabdesign& d);

}  // namespace profiles::ui
