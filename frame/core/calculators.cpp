/*
 * Looks up a calculator's fixed texts in one constant table and builds program and help paths from
 * them. The path of the contents page extends that of the help folder, whose name comes from the
 * table's program text.
 */
#include "frame/core/calculators.h"

#include <array>

#include "frame/core/fileio.h"

namespace frame {

namespace {
constexpr std::array<calculatorinfo, 4> table{{
    {calculator::halvex, "Halvex", "halvex", "Halvex", "H A L V E X",
     "Buckling control of Plates and Stiffeners based on"},
    {calculator::wendrix, "Wendrix", "wendrix", "wendrixS", "W E N D R I X",
     "Buckling control of a Girder based on"},
    {calculator::obrin1, "Obrin1", "obrin1", "obrin1", "O B R I N 1 ",
     "Buckling and stress control of a simply supported plate based on"},
    {calculator::obrin2, "Obrin2", "obrin2", "obrin2", "O B R I N 2",
     "Buckling control of a simply supported plate with one free edge based on"},
}};
}  // namespace

const calculatorinfo& calculatordata(calculator c) {
  for (const auto& i : table) {
    if (i.id == c) return i;
  }
  // An id without a row gets the first one, Halvex, so the reference is valid for any argument; it
  // refers to static storage and stays good.
  return table[0];
}

std::string executablename(const std::string& program) {
#ifdef _WIN32
  return program + ".exe";
#else
  return program;
#endif
}

std::string helpfolder(const std::string& programfolder, calculator c) {
  return joinpath(programfolder, std::string(calculatordata(c).program) + "-help");
}

std::string helpcontentsfile(const std::string& programfolder, calculator c) {
  return joinpath(helpfolder(programfolder, c), helpcontentspage);
}

}  // namespace frame
