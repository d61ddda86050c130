// From the parser's results to the windows' values. Texts of the store are
// Windows-1252; the windows get UTF-8 through QString.
#include "app/analise_gramatica.h"

#include <memory>

#include "analise/analise.h"
#include "analise/leitura.h"
#include "analise/verificacao.h"
#include "store/cp1252.h"

namespace velcora {

namespace {

QString de_cp1252(const std::string& bytes) { return QString::fromStdString(utf8(bytes)); }

// Sentences listed in the generation window: more than anyone reads there,
// few enough to stay quick.
constexpr std::size_t kFrasesNaJanela = 2000;

QString contagem(const ResultadoAnalise& r) {
  if (r.desfecho == Desfecho::interrompida) return QString::fromStdString(texto_falha(r));
  QString s = r.total == 1 ? QStringLiteral("1 análise") : QStringLiteral("%1 análises").arg(QString::fromStdString(r.total.texto()));
  if (r.total > r.analises.size()) s += QStringLiteral(" (mostradas as %1 primeiras)").arg(r.analises.size());
  return s;
}

// A generated sentence as one UTF-8 line.
QString frase_de(const std::vector<std::string>& palavras) {
  QString frase;
  for (const std::string& p : palavras) frase += (frase.isEmpty() ? QString() : QStringLiteral(" ")) + de_cp1252(p);
  return frase;
}

}  // namespace

NoDesenho no_desenho(const NoArvore& arvore, Formalismo formalismo) {
  NoDesenho no;
  no.rotulo = de_cp1252(arvore.categoria);
  no.palavra = de_cp1252(arvore.palavra);
  if (formalismo == Formalismo::DCG && !arvore.argumentos.empty())
    no.rotulo += QLatin1Char('(') + de_cp1252(arvore.argumentos) + QLatin1Char(')');
  if (formalismo == Formalismo::GPSG && arvore.folha()) no.tracos = de_cp1252(arvore.argumentos);
  for (const NoArvore& filho : arvore.filhos) no.filhos.push_back(no_desenho(filho, formalismo));
  return no;
}

AnalisesDaFrase analises_da_frase(const ResultadoAnalise& r) {
  AnalisesDaFrase vista;
  if (r.desfecho == Desfecho::nenhuma) {
    vista.resumo = QString::fromStdString(texto_falha(r));
    return vista;
  }
  vista.resumo = contagem(r);
  if (r.formalismo == Formalismo::GPSG && !r.sem_restricoes)
    vista.resumo += QStringLiteral("; os traços aparecem nas folhas e nenhuma restrição de traços é aplicada");
  for (const Analise& a : r.analises) {
    AnaliseVista v;
    v.colchetes = QString::fromStdString(texto_arvore(a.arvore));
    v.arvore = no_desenho(a.arvore, r.formalismo);
    if (r.formalismo == Formalismo::DCG) v.matriz = de_cp1252(a.inicio);
    if (r.formalismo == Formalismo::LFG) v.matriz = QString::fromStdString(texto_estrutura_f(a.estrutura_f));
    vista.analises.push_back(std::move(v));
  }
  return vista;
}

GramaticaParaAnalise ler_para_analise(const std::filesystem::path& arquivo, Formalismo formalismo) {
  const Armazem armazem = ler_gramatica_para_analise(arquivo, formalismo);
  auto analisador = std::make_shared<Analisador>(armazem, formalismo);
  OpcoesAnalise opcoes;
  opcoes.limite = kFrasesNaJanela;
  auto gerador = std::make_shared<Analisador>(armazem, formalismo, opcoes);

  GramaticaParaAnalise g;
  g.analisar = [analisador](const QString& frase) {
    return analises_da_frase(analisador->analisar(dividir_frase(frase.toStdString())));
  };
  g.gerar = [gerador](int n) {
    ResultadoGeracao r = gerador->gerar(n);
    FrasesGeradas vista;
    for (const std::vector<std::string>& palavras : r.frases) vista.frases.push_back(frase_de(palavras));
    vista.resumo = vista.frases.size() == 1 ? QStringLiteral("1 frase") : QStringLiteral("%1 frases").arg(vista.frases.size());
    if (r.interrompida) vista.resumo = QStringLiteral("Parou nas primeiras %1 frases; há mais.").arg(vista.frases.size());
    if (!r.comprimentos_incompletos.empty()) vista.resumo += QStringLiteral("; ") + QString::fromStdString(texto_incompletos(r));
    return vista;
  };
  return g;
}

std::vector<LinhaRelatorio> relatorio_da_reducao(const std::filesystem::path& fonte, Formalismo formalismo_fonte,
                                                 const std::filesystem::path& gerado, Formalismo alvo, int n) {
  const Verificacao v = verificar_linguagens(ler_gramatica_para_analise(fonte, formalismo_fonte), formalismo_fonte,
                                             ler_gramatica_para_analise(gerado, alvo), alvo, n);
  // The report's sentences, in the order the report lists them, each found
  // on its own line ("  " + the sentence).
  using G = LinhaRelatorio::Gramatica;
  std::vector<std::pair<QString, G>> frases;
  for (const ComparacaoLinguagens* c : {&v.com_restricoes, &v.esqueletos}) {
    for (const FraseExclusiva& f : c->so_fonte) frases.emplace_back(frase_de(f.palavras), G::fonte);
    for (const FraseExclusiva& f : c->so_resultado) frases.emplace_back(frase_de(f.palavras), G::resultado);
  }
  std::vector<LinhaRelatorio> linhas;
  std::size_t proxima = 0;
  for (const QString& linha : QString::fromStdString(texto_verificacao(v)).split(QLatin1Char('\n'))) {
    if (proxima < frases.size() && linha == QStringLiteral("  ") + frases[proxima].first) {
      linhas.push_back({linha, frases[proxima].first, frases[proxima].second});
      ++proxima;
    } else {
      linhas.push_back({linha, {}, G::nenhuma});
    }
  }
  while (!linhas.empty() && linhas.back().texto.isEmpty()) linhas.pop_back();
  return linhas;
}

}  // namespace velcora
