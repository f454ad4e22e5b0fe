// Feeds arbitrary bytes to the free-list reader the way the table, case and
// batch readers use it: texts and numbers in turn until the end or an error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/core/freelist.h"
#include "frame/core/mattable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int mode = data[0] % 6;
  std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
  frame::freelistreader in(content, "fuzz.dat");
  try {
    for (int i = 0; i < 10000 && !in.eof(); ++i) {
      switch ((mode + i) % 6) {
        case 0: (void)in.text(); break;
        case 1: (void)in.number(); break;
        case 2: (void)in.single(); break;
        case 3: (void)in.optionalnumber(); break;
        case 4: (void)in.optionalsingle(); break;
        default: (void)in.integer(); break;
      }
    }
  } catch (const frame::readerror&) {
  }
  return 0;
}
