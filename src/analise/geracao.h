// Generating the sentences of 1 to n words of a grammar, in order: by number
// of words, then by the byte order of their UTF-8 text (vocabulary numbers
// are in that order, so sentences compare as lists of numbers). Each
// sentence is handed on as it is found, and none is kept.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "analise/gramatica.h"
#include "analise/orcamento.h"

namespace velcora::analise_interna {

// How a generation ended.
struct Geradas {
  bool interrompida = false;     // the limit stopped it while more exist
  std::vector<int> incompletos;  // lengths some of whose sentences are unknown
  Parada parada = Parada::nenhuma;
};

// Whether some sentence of the language has the given words, kCoringa
// standing for any word: 1 yes, 0 no, -1 unknown (the budget stopped the
// check).
using Oraculo = std::function<int(const std::vector<int>& frase)>;

// Receives each sentence (vocabulary numbers) as it is found.
using Receptor = std::function<void(const std::vector<int>& frase)>;

// The words that the skeleton cannot tell apart (the same symbols have
// them as entries) numbered as one class: per word, its class.
std::vector<int> classes_do_esqueleto(const Gramatica& g);

// The distinct sentences of 1 to n words, found by extending a prefix word
// by word while the oracle says some sentence of the length begins with it,
// handed to `receber` in order; at most `limite` (0: no limit). `classe`
// gives each word a class whose words the oracle answers alike (each word
// its own class when nothing is known), so each prefix of classes is asked
// about once. The work is bounded by the sentences produced times the
// classes and the length, whatever the language's size; `orcamento` bounds
// all of it, and once it stops, the length being generated and every longer
// one are incomplete.
Geradas gerar_por_prefixos(const Gramatica& g, int n, std::size_t limite, const Oraculo& oraculo,
                           const std::vector<int>& classe, Orcamento& orcamento, const Receptor& receber);

}  // namespace velcora::analise_interna
