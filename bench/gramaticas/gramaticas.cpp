// The benchmark grammars of gramaticas.h.
#include "gramaticas.h"

#include <cstdio>

namespace velcora::bench {

namespace {

std::string dcg_cheia() {
  std::string texto;
  for (int r = 0; r < 50; ++r) {
    // The remainder spreads 50 rules over five heads, ten rules each: r = 7 gives regra_2.
    texto += "regra_" + std::to_string(r % 5) + "(Numero) -->";
    for (int t = 0; t < 99; ++t) texto += " termo_" + std::to_string(t) + "(Numero,Genero)" + (t < 98 ? "," : ".");
    texto += "\r\n";
  }
  // Only termo_0 to termo_49 get a word; termo_50 to termo_98 stay without a rule of their own.
  for (int j = 0; j < 50; ++j)
    texto += "termo_" + std::to_string(j) + "(singular,masculino) --> [palavra" + std::to_string(j) + "].\r\n";
  return texto;
}

std::string lfg_cheia() {
  std::string texto;
  for (int r = 0; r < 50; ++r) {
    texto += "regra_" + std::to_string(r) + " -->";
    for (int t = 0; t < 99; ++t) texto += " termo_" + std::to_string(t) + "<(i Suj)=!>";
    texto += "\r\n";
  }
  for (int j = 0; j < 50; ++j) texto += "palavra" + std::to_string(j) + ": termo_" + std::to_string(j) + ", (i Num)=sg\r\n";
  return texto;
}

std::string gpsg_cheia() {
  std::string texto;
  for (int r = 0; r < 50; ++r) {
    texto += "regra_" + std::to_string(r) + " -->";
    for (int t = 0; t < 99; ++t) {
      // The 99 terms of a rule run through all 75 values and wrap: in rule 0, t = 74 gives 75 and
      // t = 75 gives 1 again.
      std::string valor = std::to_string(1 + (r + t) % 75);
      texto += t % 2 ? " H[" + valor + "]," : " termo_" + std::to_string(t) + "[SUBCAT " + valor + "],";
    }
    texto += "\r\n";
  }
  // Counting from 1 keeps each word's SUBCAT among the values the bodies use; 51 to 75 have no
  // word.
  for (int j = 1; j <= 50; ++j)
    texto += "< palavra" + std::to_string(j) + ", cat_" + std::to_string(j) + "[[SUBCAT " + std::to_string(j) +
             "][BAR 0]], {}, palavra" + std::to_string(j) + "' >\r\n";
  return texto;
}

}  // namespace

std::string gramatica_cheia(Formalismo f) {
  switch (f) {
    case Formalismo::DCG: return dcg_cheia();
    case Formalismo::LFG: return lfg_cheia();
    case Formalismo::GPSG: return gpsg_cheia();
  }
  // Reached only when `f` is none of the three cases.
  return "";
}

std::string gramatica_grande(Formalismo f) {
  // DCG terms are joined by ", " and a rule ends in "."; GPSG terms by ", ";
  // LFG terms by a blank.
  const std::string separador = f == Formalismo::LFG ? " " : ", ";
  const std::string fim = f == Formalismo::DCG ? "." : "";
  std::string texto;
  // Room enough: "term", five digits and the terminating zero take 10 bytes, and the highest
  // number is 99 * 99 + 98 = 9899.
  char nome[16];
  for (int r = 0; r < 100; ++r) {
    texto += "regra" + std::to_string(r) + " -->";
    for (int t = 0; t < 99; ++t) {
      // Steps of 99 keep the rules' ranges apart: rule 0 ends at term00098 and rule 1 starts at
      // term00099.
      std::snprintf(nome, sizeof nome, "term%05d", r * 99 + t);
      texto += (t ? separador : " ") + std::string(nome);
    }
    texto += fim + "\r\n";
  }
  return texto;
}

}  // namespace velcora::bench
