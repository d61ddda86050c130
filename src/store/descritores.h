// The standard descriptors of a process, made safe before any file is opened.
#pragma once

namespace velcora {

// A process started with descriptor 0, 1 or 2 closed would hand that number
// to the next file it opens ("tutorial"), and prompts and messages meant for
// the terminal would be written into it. Opens each closed one on the null
// device (read-only for 0, write-only for 1 and 2); on Windows also makes
// them binary and a console UTF-8 (plataforma.h). Call first thing in main.
void abrir_descritores_padrao();

}  // namespace velcora
