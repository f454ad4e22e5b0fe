// The text of the files the programs read: case files, batch files and the
// material tables. Files written by earlier versions of these programs on
// Windows are in the Windows-1252 code page ("Prøve" with one byte for
// "ø"); the programs themselves keep and write UTF-8. A file that is valid
// UTF-8 (plain ASCII included) is taken byte for byte; any other is read as
// Windows-1252, so no character is lost or shown as a replacement mark and
// the next save writes it in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace frame {

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool isutf8(std::string_view bytes);

// The bytes read as Windows-1252, in UTF-8: Latin-1 but for 0x80 to 0x9F,
// where the code page puts the euro sign, typographic quotes, dashes and a
// few letters; its five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// become the control characters of the same number, as Windows reads them.
std::string fromwindows1252(std::string_view bytes);

// The text of a file: the bytes themselves when they are UTF-8, else read
// as Windows-1252.
std::string decodetext(std::string bytes);

}  // namespace frame
