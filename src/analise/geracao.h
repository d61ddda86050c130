// Generating the sentences of 1 to n words of a grammar, in order: by number
// of words, then by the byte order of their UTF-8 text (vocabulary numbers
// are in that order, so sentences compare as lists of numbers).
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

#include "analise/gramatica.h"

namespace velcora::analise_interna {

struct Geradas {
  std::vector<std::vector<int>> frases;
  bool interrompida = false;     // the limit stopped it while more exist
  std::vector<int> incompletos;  // lengths some of whose sentences are unknown
  Parada parada = Parada::nenhuma;
};

// The sentences of 1 to n words (vocabulary numbers) that the grammar's
// context-free skeleton derives from its start symbol; at most `limite` (0:
// no limit).
Geradas gerar_frases(const Gramatica& g, int n, std::size_t limite);

// Whether some sentence of the language has the given words, kCoringa
// standing for any word: 1 yes, 0 no, -1 unknown (a limit stopped the check,
// named in `parada`).
using Oraculo = std::function<int(const std::vector<int>& frase, Parada& parada)>;

// The same sentences, but each one is found by extending a prefix word by
// word while the oracle says some sentence of the length begins with it, so
// the work is bounded by the sentences produced (at most `limite`, 0: no
// limit) times the vocabulary and the length, whatever the language's size.
Geradas gerar_por_prefixos(const Gramatica& g, int n, std::size_t limite, const Oraculo& oraculo,
                           const std::atomic<bool>* cancelar);

}  // namespace velcora::analise_interna
