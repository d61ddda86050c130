// Random DCG files in the full syntax from a seed. Every clause is built as
// a list of tokens and then laid out at random: blanks, line breaks and
// comments between tokens (never inside a name or a number), so that the
// same clauses come out in many layouts.
#include "testing/dcg_prolog_aleatoria.h"

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace velcora::testing {

namespace {

class Gerador {
 public:
  explicit Gerador(unsigned semente) : g_(semente) {}

  int sorteio(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(g_); }
  bool chance(int porcento) { return sorteio(1, 100) <= porcento; }
  template <class T>
  const T& um(const std::vector<T>& v) { return v[static_cast<size_t>(sorteio(0, static_cast<int>(v.size()) - 1))]; }

  // An atomic argument: one value written in one of its spellings.
  std::string atomico() {
    static const std::vector<std::vector<std::string>> kValores = {
        {"p", "'p'"},
        {"q", "'q'"},
        {"'a b'"},
        {"'X'"},
        {"'x,y'"},
        {"7", "007", "0x7", "0o7", "0b111", "8'7", "7.0e0"},  // 7.0e0 is the float 7.0, not 7
        {"5", "2'101", "0b101"},
        {"97", "0'a"},
        {"-1", "- 1", "-(1)", "+1"},  // the number -1 and the compounds -(1), +(1)
        {"1.5", "15.0e-1"},
        {"[]"},
    };
    return um(um(kValores));
  }

  std::string variavel() { return um(std::vector<std::string>{"X", "Y", "Z", "_", "_W"}); }

  // An argument of depth at most `profundidade`.
  std::string argumento(int profundidade) {
    const int k = sorteio(0, profundidade > 0 ? 5 : 1);
    switch (k) {
      case 0: return atomico();
      case 1: return variavel();
      case 2: return "f(" + argumento(profundidade - 1) + ")";
      case 3: return "g(" + argumento(profundidade - 1) + ", " + argumento(profundidade - 1) + ")";
      case 4: {
        std::string l = "[" + argumento(profundidade - 1);
        if (chance(50)) l += ", " + argumento(profundidade - 1);
        if (chance(30)) l += " | " + variavel();
        return l + "]";
      }
      default: return argumento(profundidade - 1) + " - " + argumento(profundidade - 1);
    }
  }

  std::string termo(const std::string& nome, int aridade) {
    if (aridade == 0) return nome;
    std::string t = nome + "(";
    for (int k = 0; k < aridade; ++k) t += (k ? ", " : "") + argumento(2);
    return t + ")";
  }

  std::mt19937 g_;
};

struct Nt {
  std::string nome;
  int aridade;
};

}  // namespace

std::string dcg_prolog_aleatoria(unsigned semente) {
  Gerador r(semente);
  const std::vector<std::string> palavras = {"o", "gato", "ela", "corre", "e"};
  std::vector<Nt> nts = {{"s", r.sorteio(0, 2)}};
  for (int k = 0, n = r.sorteio(1, 3); k < n; ++k) nts.push_back({std::string(1, static_cast<char>('a' + k)), r.sorteio(0, 2)});
  std::vector<Nt> lexicais;
  for (int k = 0, n = r.sorteio(1, 3); k < n; ++k) lexicais.push_back({"l" + std::to_string(k), r.sorteio(0, 2)});

  auto chamada = [&](bool recursiva) {
    const bool lex = !recursiva || r.chance(50);
    const Nt& nt = lex ? r.um(lexicais) : r.um(nts);
    return r.termo(nt.nome, nt.aridade);
  };
  // A body item, of nesting `profundidade`.
  std::function<std::string(int)> item = [&](int profundidade) -> std::string {
    const int k = r.sorteio(0, profundidade > 0 ? 9 : 5);
    switch (k) {
      case 0: case 1: case 2: return chamada(true);
      case 3: {
        std::string l = "[" + r.um(palavras);
        if (r.chance(40)) l += ", " + r.um(palavras);
        return l + "]";
      }
      case 4: return "{" + r.variavel() + " = " + r.argumento(1) + "}";
      case 5: return r.chance(50) ? "[]" : "{true}";
      case 6: return "{" + r.variavel() + " = " + r.argumento(1) + " ; " + r.variavel() + " = " + r.argumento(1) + "}";
      case 7: return "( " + item(profundidade - 1) + " ; " + item(profundidade - 1) + " )";
      case 8: return "( " + item(profundidade - 1) + " | " + item(profundidade - 1) + " )";
      default: return "( " + item(profundidade - 1) + ", " + item(profundidade - 1) + " )";
    }
  };

  std::vector<std::string> clausulas;
  for (const Nt& nt : nts)
    for (int k = 0, n = r.sorteio(1, 2); k < n; ++k) {
      std::string corpo;
      for (int i = 0, m = r.sorteio(1, 3); i < m; ++i) corpo += (i ? ", " : "") + item(1);
      clausulas.push_back(r.termo(nt.nome, nt.aridade) + " --> " + corpo + ".");
    }
  for (const Nt& nt : lexicais)
    for (int k = 0, n = r.sorteio(1, 3); k < n; ++k)
      clausulas.push_back(r.termo(nt.nome, nt.aridade) + " --> [" + r.um(palavras) + "].");
  // The start symbol's clause first, the others shuffled.
  std::shuffle(clausulas.begin() + 1, clausulas.end(), r.g_);

  // Layout: each clause's blanks become runs of blanks, line breaks or
  // comments; between clauses, line breaks, comments that hold clauses, or
  // nothing but a blank.
  std::string texto;
  if (r.chance(50)) texto += "% gramática aleatória " + std::to_string(semente) + "\n";
  for (const std::string& c : clausulas) {
    std::string escrita;
    bool aspas = false;
    for (size_t k = 0; k < c.size(); ++k) {
      const char ch = c[k];
      // A quote after a digit is part of a number (0'a, 2'101).
      if (ch == '\'' && !(k > 0 && c[k - 1] >= '0' && c[k - 1] <= '9')) aspas = !aspas;
      if (ch == ' ' && !aspas && c.compare(k, 3, " | ") != 0 && k + 1 < c.size() && c[k + 1] != '-' ) {
        const int forma = r.sorteio(0, 19);
        if (forma == 0) escrita += "\n    ";
        else if (forma == 1) escrita += " /* nota */ ";
        else if (forma == 2) escrita += " % nota\n  ";
        else escrita += ' ';
        continue;
      }
      escrita += ch;
    }
    texto += escrita;
    const int entre = r.sorteio(0, 9);
    if (entre == 0) texto += " ";
    else if (entre == 1) texto += "\n% " + r.um(clausulas) + "\n";
    else if (entre == 2) texto += "\n/* " + r.um(clausulas) + " */\n";
    else texto += "\n";
  }
  return texto;
}

}  // namespace velcora::testing
