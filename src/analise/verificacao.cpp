// The comparison generates every sentence of 1 to N words of both grammars
// (no limit: the difference must be exact) and walks the two ordered lists
// side by side; a sentence found in one only is analysed again in the grammar
// that accepts it, for its tree. One budget bounds the whole comparison:
// the four generations and those analyses draw on it in turn, so a limit
// met early leaves every later length, and the skeletons, uncompared.
#include "analise/verificacao.h"

#include <algorithm>

#include "analise/orcamento.h"
#include "store/cp1252.h"

namespace velcora {

namespace {

// The generation order: by number of words, then UTF-8 byte order.
bool antes(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  for (size_t k = 0; k < a.size(); ++k) {
    std::string x = utf8(a[k]), y = utf8(b[k]);
    if (x != y) return x < y;
  }
  return false;
}

// The line of `outra` (a grammar named `qual`) read as something else that
// seems to give one of the sentence's words, said; or empty.
std::string leitura_de_outro_jeito(const std::vector<std::string>& frase, const AvisosDaGramatica& outra,
                                   const char* qual) {
  for (const DicaDeLeitura& d : outra.dicas)
    if (!d.palavra.empty() && std::find(frase.begin(), frase.end(), d.palavra) != frase.end())
      return "vem da linha " + std::to_string(d.linha) + " " + qual + ", que não dá \"" + utf8(d.palavra) +
             "\" ao léxico: " + d.texto;
  return "";
}

ComparacaoLinguagens comparar(const ResultadoGeracao& gf, const ResultadoGeracao& gr, const Analisador& fonte,
                              const Analisador& resultado, size_t exemplos, const AvisosDaGramatica& avisos_fonte,
                              const AvisosDaGramatica& avisos_resultado, analise_interna::Orcamento& orcamento) {
  const std::vector<std::vector<std::string>>& f = gf.frases;
  const std::vector<std::vector<std::string>>& r = gr.frases;
  ComparacaoLinguagens c;
  c.frases_fonte = f.size();
  c.frases_resultado = r.size();
  for (const ResultadoGeracao* g : {&gf, &gr}) {
    c.incompletos.insert(c.incompletos.end(), g->comprimentos_incompletos.begin(), g->comprimentos_incompletos.end());
    if (c.parada == Parada::nenhuma) c.parada = g->parada;
  }
  std::sort(c.incompletos.begin(), c.incompletos.end());
  c.incompletos.erase(std::unique(c.incompletos.begin(), c.incompletos.end()), c.incompletos.end());
  // A sentence of `a` only; `outra` is what the other grammar's reader said.
  auto anotar = [&](const Analisador& a, const std::vector<std::string>& frase, size_t& total,
                    std::vector<FraseExclusiva>& lista, const AvisosDaGramatica& outra, const char* qual) {
    if (std::binary_search(c.incompletos.begin(), c.incompletos.end(), static_cast<int>(frase.size()))) return;
    ++total;
    if (lista.size() >= exemplos) return;
    FraseExclusiva e;
    e.palavras = frase;
    e.leitura_de_outro_jeito = leitura_de_outro_jeito(frase, outra, qual);
    ResultadoAnalise ra = a.uma_analise(frase, orcamento);
    if (!ra.analises.empty()) e.analise = ra.analises.front();
    lista.push_back(std::move(e));
  };
  size_t i = 0, j = 0;
  while (i < f.size() || j < r.size()) {
    if (j == r.size() || (i < f.size() && antes(f[i], r[j]))) {
      anotar(fonte, f[i++], c.total_so_fonte, c.so_fonte, avisos_resultado, "do resultado");
    } else if (i == f.size() || antes(r[j], f[i])) {
      anotar(resultado, r[j++], c.total_so_resultado, c.so_resultado, avisos_fonte, "da fonte");
    } else {
      ++i;
      ++j;
    }
  }
  return c;
}

// The sentences of 1 to n words, under the comparison's budget.
ResultadoGeracao gerar(const Analisador& a, int n, analise_interna::Orcamento& orcamento) {
  ColetaGeracao coleta;
  a.gerar(n, coleta, orcamento);
  return std::move(coleta.resultado);
}

std::string frase_texto(const std::vector<std::string>& palavras) {
  std::string s;
  for (size_t k = 0; k < palavras.size(); ++k) s += (k ? " " : "") + utf8(palavras[k]);
  return s;
}

std::string plural(size_t n, const char* um, const char* varios) { return std::to_string(n) + " " + (n == 1 ? um : varios); }

std::string comprimentos(const std::vector<int>& l) {
  std::string s;
  for (size_t k = 0; k < l.size(); ++k) s += (k == 0 ? "" : k + 1 == l.size() ? " e " : ", ") + std::to_string(l[k]);
  return s;
}

void relatar(const ComparacaoLinguagens& c, int n, std::string& s) {
  if (!c.diferentes() && c.inconclusiva()) {
    s += texto_inconclusivo(c, n) + "\n";
    return;
  }
  if (c.iguais()) {
    s += "mesma linguagem até " + std::to_string(n) + " palavras (" + plural(c.frases_fonte, "frase", "frases") + ")\n";
    return;
  }
  s += "linguagens diferentes até " + std::to_string(n) + " palavras: a fonte aceita " +
       plural(c.frases_fonte, "frase", "frases") + ", o resultado " + plural(c.frases_resultado, "frase", "frases") + "\n";
  auto lista = [&](const char* titulo, size_t total, const std::vector<FraseExclusiva>& frases) {
    if (total == 0) return;
    s += std::string(titulo) + " (" + std::to_string(total) + (total > frases.size() ? ", as " + std::to_string(frases.size()) + " primeiras" : std::string()) + "):\n";
    for (const FraseExclusiva& f : frases) {
      s += "  " + frase_texto(f.palavras) + "\n";
      // A limit may have stopped the analysis that shows the tree.
      if (!f.analise.arvore.categoria.empty()) s += "    " + texto_arvore(f.analise.arvore) + "\n";
      if (!f.leitura_de_outro_jeito.empty()) s += "    (" + f.leitura_de_outro_jeito + ")\n";
    }
  };
  lista("aceitas só pela fonte", c.total_so_fonte, c.so_fonte);
  lista("aceitas só pelo resultado", c.total_so_resultado, c.so_resultado);
  if (c.inconclusiva()) s += texto_nao_comparadas(c) + "\n";
}

}  // namespace

std::string texto_inconclusivo(const ComparacaoLinguagens& c, int n) {
  return "inconclusivo até " + std::to_string(n) + " palavras: a verificação parou (" + texto_parada(c.parada) +
         ") nas frases de " + comprimentos(c.incompletos) + " palavras; nas demais, nenhuma diferença";
}

std::string texto_nao_comparadas(const ComparacaoLinguagens& c) {
  return "(frases de " + comprimentos(c.incompletos) + " palavras não comparadas: a verificação parou, " +
         texto_parada(c.parada) + ")";
}

Verificacao verificar_linguagens(const Armazem& fonte, Formalismo formalismo_fonte, const Armazem& resultado,
                                 Formalismo formalismo_alvo, int n, size_t exemplos, const OpcoesAnalise& orcamento,
                                 const AvisosDaGramatica& avisos_fonte, const AvisosDaGramatica& avisos_resultado) {
  Verificacao v;
  v.n = n;
  v.fonte = formalismo_fonte;
  v.alvo = formalismo_alvo;
  analise_interna::Orcamento limites(orcamento);
  v.gramatica_fonte = avisos_fonte;
  v.gramatica_resultado = avisos_resultado;
  for (bool sem : {false, true}) {
    OpcoesAnalise opcoes = orcamento;
    opcoes.sem_restricoes = sem;
    opcoes.limite = 1;  // one analysis is shown per sentence
    Analisador a(fonte, formalismo_fonte, opcoes), b(resultado, formalismo_alvo, opcoes);
    opcoes.limite = 0;  // every sentence is generated
    Analisador ga(fonte, formalismo_fonte, opcoes), gb(resultado, formalismo_alvo, opcoes);
    const ResultadoGeracao frases_a = gerar(ga, n, limites), frases_b = gerar(gb, n, limites);
    (sem ? v.esqueletos : v.com_restricoes) =
        comparar(frases_a, frases_b, a, b, exemplos, avisos_fonte, avisos_resultado, limites);
  }
  return v;
}

int status_de_verificacao(const Verificacao& v) { return v.diferentes() ? 3 : v.iguais() ? 0 : 6; }

std::string texto_verificacao(const Verificacao& v) {
  std::string s = "Verificação da redução de " + nome_formalismo(v.fonte) + " a " + nome_formalismo(v.alvo) + "\n\n";
  for (const auto& [titulo, avisos] : {std::pair{"Na fonte:\n", &v.gramatica_fonte}, std::pair{"No resultado:\n", &v.gramatica_resultado}})
    if (!avisos->linhas.empty()) s += titulo + texto_avisos_da_gramatica(*avisos) + "\n";
  s += "Com as restrições de cada formalismo: ";
  relatar(v.com_restricoes, v.n, s);
  s += "\nEsqueletos livres de contexto (restrições postas de lado): ";
  relatar(v.esqueletos, v.n, s);
  return s;
}

}  // namespace velcora
