// The readers: each clears the store, reads the grammar into it and traces
// every step. A grammar file that cannot be read throws ErroES after the
// opening banner and the clearing are traced. Besides the three readers, the
// choice of a reader by formalism, a grammar read with its trace in memory,
// and the character filter each reader reads through, for the words a user
// types to be read as the grammar's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/armazem.h"
#include "store/fonte_gramatica.h"
#include "store/formalismos.h"
#include "store/tutorial.h"

namespace velcora {

void extrai_dcg(const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial);
void extrai_lfg(const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial);
void extrai_gpsg(const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial);

// A reader fills the store from the grammar.
using Leitor = void (*)(const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial);

// The reader of a formalism.
Leitor leitor_de(Formalismo fonte);

// What reading a grammar leaves besides the store: the reader's trace
// (Windows-1252, CR line ends, as "tutorial" would begin) and the limits of
// the tables that the grammar exceeded (UTF-8 lines, as the front ends show them).
struct Leitura {
  std::string tutorial;
  std::vector<std::string> limites_excedidos;
  // The lines the reader left out whole, each with why (UTF-8).
  std::vector<std::string> linhas_deixadas_de_fora;
  // The marks of the lines the reader skipped or cut short, as an editor shows them.
  std::vector<MarcaDeLinha> marcas;
  // How each name was written, letters the filter dropped included.
  Grafias grafias;
};

// Clears `armazem` and reads `gramatica`, of formalism `fonte`, into it, as
// a reduction's reader does. Writes no file and reads none but the grammar's
// own; the trace goes to memory. A grammar file that cannot be read throws
// ErroES; the store is then cleared and nothing else is returned.
Leitura ler_gramatica(Formalismo fonte, const FonteGramatica& gramatica, Armazem& armazem);

// `texto` (Windows-1252) with the bytes that the reader of `fonte` drops
// removed, as that reader would hold it: "est\xe1" (está) is "est".
std::string filtrar_como_leitor(Formalismo fonte, std::string_view texto);

}  // namespace velcora
