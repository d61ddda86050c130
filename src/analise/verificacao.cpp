// The comparison generates every sentence of 1 to N words of both grammars
// (no limit: the difference must be exact) and walks the two ordered lists
// side by side; a sentence found in one only is analysed again in the grammar
// that accepts it, for its tree. One budget bounds the whole comparison:
// the four generations and those analyses draw on it in turn, so a limit
// met early leaves every later length, and the skeletons, uncompared.
#include "analise/verificacao.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "analise/orcamento.h"
#include "analise/grafia.h"
#include "readers/leitores.h"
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

// `como_lidas`: the source's sentences as the reduction's reader holds them,
// in generation order, each with the index of the sentence of gf it comes
// from (the first, when several come to one); null when they are gf's own.
ComparacaoLinguagens comparar(const ResultadoGeracao& gf, const ResultadoGeracao& gr, const Analisador& fonte,
                              const Analisador& resultado, size_t exemplos, const AvisosDaGramatica& avisos_fonte,
                              const AvisosDaGramatica& avisos_resultado, analise_interna::Orcamento& orcamento,
                              const std::vector<std::pair<std::vector<std::string>, size_t>>* como_lidas = nullptr) {
  std::vector<std::vector<std::string>> lidas;
  if (como_lidas)
    for (const auto& [frase, origem] : *como_lidas) lidas.push_back(frase);
  const std::vector<std::vector<std::string>>& f = como_lidas ? lidas : gf.frases;
  auto original = [&](size_t i) -> const std::vector<std::string>& {
    return como_lidas ? gf.frases[(*como_lidas)[i].second] : f[i];
  };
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
      anotar(fonte, original(i++), c.total_so_fonte, c.so_fonte, avisos_resultado, "do resultado");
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

std::string comprimentos(const std::vector<int>& l) {
  std::string s;
  for (size_t k = 0; k < l.size(); ++k) s += (k == 0 ? "" : k + 1 == l.size() ? " e " : ", ") + std::to_string(l[k]);
  return s;
}

// A count of sentences, with a "." between thousands when asked.
std::string numero(size_t n, bool milhares) {
  std::string s = std::to_string(n);
  if (milhares)
    for (size_t k = s.size() > 3 ? s.size() - 3 : 0; k > 0; k = k > 3 ? k - 3 : 0) s.insert(k, ".");
  return s;
}

void relatar(const ComparacaoLinguagens& c, int n, bool milhares, std::vector<LinhaVerificacao>& linhas) {
  using Tipo = LinhaVerificacao::Tipo;
  using Lado = LinhaVerificacao::Lado;
  auto linha = [&](std::string texto) { linhas.push_back({Tipo::texto, std::move(texto), Lado::fonte, {}}); };
  auto frases = [&](size_t k) { return numero(k, milhares) + (k == 1 ? " frase" : " frases"); };
  // A limit that stopped part of the comparison blames neither side.
  if (!c.diferentes() && c.inconclusiva()) {
    linha(texto_inconclusivo(c, n));
    return;
  }
  if (c.iguais()) {
    linha("mesma linguagem até " + std::to_string(n) + " palavras (" + frases(c.frases_fonte) + ")");
    return;
  }
  linha("linguagens diferentes até " + std::to_string(n) + " palavras: a fonte aceita " + frases(c.frases_fonte) +
        ", o resultado " + frases(c.frases_resultado));
  auto lista = [&](const char* titulo, size_t total, const std::vector<FraseExclusiva>& exclusivas, Lado lado) {
    if (total == 0) return;
    linha(std::string(titulo) + " (" + numero(total, milhares) +
          (total > exclusivas.size() ? ", as " + std::to_string(exclusivas.size()) + " primeiras" : std::string()) +
          "):");
    for (const FraseExclusiva& f : exclusivas) {
      // A limit may have stopped the analysis that shows the tree.
      const bool com_arvore = !f.analise.arvore.categoria.empty();
      linhas.push_back({Tipo::frase, frase_utf8(f.palavras), lado, com_arvore ? texto_arvore(f.analise.arvore) : ""});
      if (!f.leitura_de_outro_jeito.empty()) linhas.push_back({Tipo::nota, f.leitura_de_outro_jeito, lado, {}});
    }
  };
  lista("aceitas só pela fonte", c.total_so_fonte, c.so_fonte, Lado::fonte);
  lista("aceitas só pelo resultado", c.total_so_resultado, c.so_resultado, Lado::resultado);
  if (c.inconclusiva()) linha(texto_nao_comparadas(c));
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

namespace {

// The sentences of `g` with each word as the DCG reduction's reader holds
// it (letters it drops dropped), sorted as generated, each once, with the
// index of the first sentence it comes from.
std::vector<std::pair<std::vector<std::string>, size_t>> como_a_reducao_le(const ResultadoGeracao& g) {
  std::vector<std::pair<std::vector<std::string>, size_t>> r;
  for (size_t k = 0; k < g.frases.size(); ++k) {
    std::vector<std::string> lida;
    for (const std::string& w : g.frases[k]) lida.push_back(filtrar_como_leitor(Formalismo::DCG, w));
    r.push_back({std::move(lida), k});
  }
  std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return antes(a.first, b.first); });
  r.erase(std::unique(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.first == b.first; }), r.end());
  return r;
}

// An analyser of one side of the comparison, made for each run's options.
using FazerAnalisador = std::function<Analisador(const OpcoesAnalise&)>;

// `filtrar_fonte`: the source is a DCG read as Prolog, whose words keep the
// letters the reduction's reader drops by design; its sentences are compared
// as that reader holds them, so that those letters blame neither side.
Verificacao verificar(const FazerAnalisador& fonte, Formalismo formalismo_fonte, const FazerAnalisador& resultado,
                      Formalismo formalismo_alvo, int n, size_t exemplos, const OpcoesAnalise& orcamento,
                      const AvisosDaGramatica& avisos_fonte, const AvisosDaGramatica& avisos_resultado,
                      bool filtrar_fonte) {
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
    const Analisador a = fonte(opcoes), b = resultado(opcoes);
    opcoes.limite = 0;  // every sentence is generated
    const Analisador ga = fonte(opcoes), gb = resultado(opcoes);
    const ResultadoGeracao frases_a = gerar(ga, n, limites), frases_b = gerar(gb, n, limites);
    const auto lidas = filtrar_fonte ? como_a_reducao_le(frases_a) : decltype(como_a_reducao_le(frases_a)){};
    ComparacaoLinguagens c = comparar(frases_a, frases_b, a, b, exemplos, avisos_fonte, avisos_resultado, limites,
                                      filtrar_fonte ? &lidas : nullptr);
    if (filtrar_fonte) c.frases_fonte = frases_a.frases.size();
    (sem ? v.esqueletos : v.com_restricoes) = std::move(c);
  }
  return v;
}

}  // namespace

Verificacao verificar_linguagens(const Armazem& fonte, Formalismo formalismo_fonte, const Armazem& resultado,
                                 Formalismo formalismo_alvo, int n, size_t exemplos, const OpcoesAnalise& orcamento,
                                 const AvisosDaGramatica& avisos_fonte, const AvisosDaGramatica& avisos_resultado) {
  return verificar([&](const OpcoesAnalise& o) { return Analisador(fonte, formalismo_fonte, o); }, formalismo_fonte,
                   [&](const OpcoesAnalise& o) { return Analisador(resultado, formalismo_alvo, o); }, formalismo_alvo,
                   n, exemplos, orcamento, avisos_fonte, avisos_resultado, false);
}

Verificacao verificar_linguagens(const ProgramaDCG& fonte, const Armazem& resultado, Formalismo formalismo_alvo, int n,
                                 size_t exemplos, const OpcoesAnalise& orcamento,
                                 const AvisosDaGramatica& avisos_fonte, const AvisosDaGramatica& avisos_resultado) {
  return verificar([&](const OpcoesAnalise& o) { return Analisador(fonte, o); }, Formalismo::DCG,
                   [&](const OpcoesAnalise& o) { return Analisador(resultado, formalismo_alvo, o); }, formalismo_alvo,
                   n, exemplos, orcamento, avisos_fonte, avisos_resultado, true);
}

int status_de_verificacao(const Verificacao& v) { return v.diferentes() ? 3 : v.iguais() ? 0 : 6; }

std::vector<LinhaVerificacao> linhas_verificacao(const Verificacao& v, bool milhares) {
  using Tipo = LinhaVerificacao::Tipo;
  std::vector<LinhaVerificacao> linhas;
  linhas.push_back({Tipo::titulo, "Verificação da redução de " + nome_formalismo(v.fonte) + " a " + nome_formalismo(v.alvo),
                    LinhaVerificacao::Lado::fonte, {}});
  for (const auto& [titulo, avisos, lado] : {std::tuple{"Na fonte", &v.gramatica_fonte, LinhaVerificacao::Lado::fonte},
                                             std::tuple{"No resultado", &v.gramatica_resultado, LinhaVerificacao::Lado::resultado}}) {
    if (avisos->linhas.empty()) continue;
    linhas.push_back({Tipo::leitura, titulo, lado, {}});
    const std::string texto = texto_avisos_da_gramatica(*avisos);
    for (size_t inicio = 0, fim; inicio < texto.size(); inicio = fim + 1) {
      fim = texto.find('\n', inicio);
      if (fim == std::string::npos) fim = texto.size();
      linhas.push_back({Tipo::aviso, texto.substr(inicio, fim - inicio), lado, {}});
    }
  }
  linhas.push_back({Tipo::secao, "Com as restrições de cada formalismo", LinhaVerificacao::Lado::fonte, {}});
  relatar(v.com_restricoes, v.n, milhares, linhas);
  linhas.push_back({Tipo::secao, "Esqueletos livres de contexto (restrições postas de lado)",
                    LinhaVerificacao::Lado::fonte, {}});
  relatar(v.esqueletos, v.n, milhares, linhas);
  if (v.diferentes() && !v.gramatica_fonte.lidas_de_outro_modo.empty()) {
    linhas.push_back({Tipo::leitura, "A redução lê a fonte de outro modo que o Prolog, o que pode explicar a diferença",
                      LinhaVerificacao::Lado::fonte, {}});
    for (const std::string& l : v.gramatica_fonte.lidas_de_outro_modo)
      linhas.push_back({Tipo::aviso, l, LinhaVerificacao::Lado::fonte, {}});
  }
  return linhas;
}

std::string texto_verificacao(const Verificacao& v) {
  std::string s;
  bool primeira_secao = true, em_avisos = false;
  for (const LinhaVerificacao& l : linhas_verificacao(v)) {
    // What a reader said ends with a blank line.
    if (em_avisos && l.tipo != LinhaVerificacao::Tipo::aviso) s += "\n";
    em_avisos = l.tipo == LinhaVerificacao::Tipo::aviso;
    switch (l.tipo) {
      case LinhaVerificacao::Tipo::titulo: s += l.texto + "\n\n"; break;
      case LinhaVerificacao::Tipo::leitura: s += (primeira_secao ? "" : "\n") + l.texto + ":\n"; break;
      case LinhaVerificacao::Tipo::aviso: s += l.texto + "\n"; break;
      case LinhaVerificacao::Tipo::secao:
        s += (primeira_secao ? "" : "\n") + l.texto + ": ";
        primeira_secao = false;
        break;
      case LinhaVerificacao::Tipo::texto: s += l.texto + "\n"; break;
      case LinhaVerificacao::Tipo::frase:
        s += "  " + l.texto + "\n" + (l.arvore.empty() ? "" : "    " + l.arvore + "\n");
        break;
      case LinhaVerificacao::Tipo::nota: s += "    (" + l.texto + ")\n"; break;
    }
  }
  return s;
}

}  // namespace velcora
