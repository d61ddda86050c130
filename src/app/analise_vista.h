// What the analysis windows show, as plain values: they are filled from the
// parser by one adapter, and by hand in the windows' tests.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "app/arvore_desenho.h"

namespace velcora {

// One analysis of a sentence.
struct AnaliseVista {
  QString colchetes;  // the tree in brackets, one line, as the list shows it
  NoDesenho arvore;
  QString matriz;  // the start symbol's arguments (DCG) or the f-structure (LFG), several lines; or a note
};

struct AnalisesDaFrase {
  std::vector<AnaliseVista> analises;
  // "2 análises", "mais de 100 análises"; with none, why the sentence is
  // refused (the word where no analysis goes on, or the constraint).
  QString resumo;
};

struct FrasesGeradas {
  std::vector<QString> frases;
  QString resumo;  // "12 frases", or where it stopped
};

// The sentence's analyses over the grammar as saved (errors: ErroES).
using FuncaoAnalisar = std::function<AnalisesDaFrase(const QString& frase)>;
// The grammar's sentences of 1 to n words (errors: ErroES).
using FuncaoGerar = std::function<FrasesGeradas(int n)>;

}  // namespace velcora
