// What the analysis windows show, as plain values: they are filled from the
// parser by one adapter, and by hand in the windows' tests.
#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "analise/contagem.h"
#include "app/arvore_desenho.h"
#include "app/matriz_desenho.h"

namespace velcora {

// One analysis of a sentence.
struct AnaliseVista {
  QString colchetes;  // the tree in brackets, one line, as the list shows it
  NoDesenho arvore;
  // Beside the drawing: what the analysis binds (DCG: the start symbol and
  // each constituent with its arguments), or a note; several lines.
  QString matriz;
  // LFG: the f-structure, its matrices numbered as the tree's nodes are.
  std::optional<MatrizAV> estrutura_f{};
};

// Which analyses of a sentence to fetch: `quantas` of them from the one
// numbered `primeira` (0-based).
struct PedidoAnalise {
  QString frase;
  std::size_t primeira = 0;
  std::size_t quantas = 100;
};

struct AnalisesDaFrase {
  // The analyses asked for (fewer at the end, none past it).
  std::vector<AnaliseVista> analises;
  std::size_t primeira = 0;  // the number (0-based) of analises[0]
  // The number of analyses when `exato`; otherwise more than the page's end
  // (too many to count, or infinitely many through a cycle).
  Contagem total = 0;
  bool exato = true;
  // The work was stopped (Cancelar) before it ended: nothing here holds.
  bool interrompida = false;
  // The count line ("1.767.263.190 análises", "análise interrompida (...):
  // pelo menos 167.386 análises, talvez mais"); with none, why the
  // sentence is refused (an unknown word, what the rules expected where
  // they stopped, or the constraint).
  QString resumo;
  // LFG, every tree refused by the constraints: the tree that got furthest
  // and its f-structure as far as it was built, the attribute at fault
  // highlighted (a missing function added with the value "—").
  std::optional<AnaliseVista> recusa{};
};

struct FrasesGeradas {
  std::vector<QString> frases;
  bool interrompida = false;  // stopped by Cancelar: the list is not the answer
  QString resumo;             // "12 frases", or where it stopped
};

// A count written with a dot between thousands: "1.767.263.190". Takes the
// decimal digits, so that a count of any size can be written.
QString com_milhares(const QString& digitos);
inline QString com_milhares(std::uint64_t n) { return com_milhares(QString::number(n)); }

// The sentence's analyses over the grammar as saved (errors: ErroES). Runs
// off the window's thread; `cancelar` turns true when the user gives up.
using FuncaoAnalisar = std::function<AnalisesDaFrase(const PedidoAnalise& pedido, const std::atomic<bool>& cancelar)>;
// The grammar's sentences of 1 to n words (errors: ErroES), likewise; each
// sentence is also handed to `achada` as soon as it is found (on the
// working thread), so that a generation cancelled still shows what it found.
using FuncaoGerar = std::function<FrasesGeradas(int n, const std::atomic<bool>& cancelar,
                                                const std::function<void(const QString&)>& achada)>;

}  // namespace velcora
