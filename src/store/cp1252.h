// Windows-1252, the code page of every grammar, trace and generated file,
// converted to and from the UTF-8 of the source code, terminals and Qt.
#pragma once

#include <string>
#include <string_view>

namespace velcora {

// UTF-8 to Windows-1252. The five bytes that the code page leaves undefined
// come from U+0081, U+008D, U+008F, U+0090 and U+009D, so that any byte string
// survives a round trip; a character the code page lacks becomes "?".
std::string cp1252(std::string_view utf8);

// Windows-1252 to UTF-8; every byte has an image (see above).
std::string utf8(std::string_view cp1252_bytes);

// True when the bytes are well-formed UTF-8.
bool eh_utf8_valido(std::string_view bytes);

// A text file's bytes as Windows-1252, taken as an editor takes them: in
// UTF-8 when they are well-formed UTF-8 with some byte past ASCII (then
// converted as cp1252 does), otherwise already in Windows-1252.
std::string texto_em_cp1252(std::string_view bytes);

}  // namespace velcora
