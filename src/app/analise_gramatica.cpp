// From the parser's results to the windows' values. Texts of the store are
// Windows-1252; the windows get UTF-8 through QString.
#include "app/analise_gramatica.h"

#include <map>
#include <memory>
#include <optional>

#include "analise/analise.h"
#include "analise/grafia.h"
#include "analise/matriz_f.h"
#include "analise/perfil.h"
#include "analise/sessao.h"
#include "analise/verificacao.h"
#include "store/cp1252.h"

namespace velcora {

namespace {

QString de_cp1252(const std::string& bytes) { return QString::fromStdString(utf8(bytes)); }

// Sentences listed in the generation window: more than anyone reads there,
// few enough to stay quick.
constexpr std::size_t kFrasesNaJanela = 2000;

// A generated sentence as one UTF-8 line.
QString frase_de(const std::vector<std::string>& palavras) { return QString::fromStdString(frase_utf8(palavras)); }

// ------------------------------------------------ f-structures and the tree

// The attribute a refusal names: attribute `atributo` of structure
// `estrutura` (none when -1).
struct Destaque {
  int estrutura = -1;
  std::string atributo;
};

// The matrix of structure `k` of the analysis's table, drawn as `desenho`
// decides what is shared; every matrix is numbered k + 1, as the tree's
// nodes that map to it are.
MatrizAV matriz_de(DesenhoDeEstruturas& desenho, int k, const Destaque& destaque = {}) {
  struct Construtor : DesenhoDeEstruturas::Visitante {
    const Destaque& destaque;
    MatrizAV raiz;
    std::vector<std::pair<MatrizAV*, int>> abertas;  // with the structure's index
    explicit Construtor(const Destaque& d) : destaque(d) {}
    void abrir(int k) override {
      MatrizAV* m = abertas.empty() ? &raiz : &abertas.back().first->linhas.back().sub.emplace_back();
      m->indice = k + 1;
      abertas.emplace_back(m, k);
    }
    void atributo(const TracoF& t) override {
      MatrizAV::Linha l;
      l.atributo = de_cp1252(t.atributo);
      l.destacada = abertas.back().second == destaque.estrutura && t.atributo == destaque.atributo;
      abertas.back().first->linhas.push_back(std::move(l));
    }
    void valor(const ValorF& v) override {
      abertas.back().first->linhas.back().valor = QString::fromStdString(texto_do_valor(v));
    }
    void etiqueta(int k) override { abertas.back().first->linhas.back().valor = QStringLiteral("[%1]").arg(k + 1); }
    void fechar(int) override { abertas.pop_back(); }
  } construtor(destaque);
  desenho.desenhar(k, construtor);
  return std::move(construtor.raiz);
}

// Numbers each node of the drawing with the matrix of its f-structure, as
// the solver mapped them.
void numerar(const NoArvore& no, NoDesenho& desenho) {
  if (no.estrutura_f >= 0) desenho.indice = no.estrutura_f + 1;
  for (std::size_t k = 0; k < no.filhos.size() && k < desenho.filhos.size(); ++k) numerar(no.filhos[k], desenho.filhos[k]);
}

// The DCG side pane: the start symbol as bound, then every constituent with
// its arguments, indented by depth.
void constituintes(const NoArvore& no, int nivel, QString& texto) {
  texto += QString(2 * nivel, QLatin1Char(' ')) + de_cp1252(no.categoria);
  if (!no.argumentos.empty()) texto += QLatin1Char('(') + de_cp1252(no.argumentos) + QLatin1Char(')');
  if (!no.palavra.empty()) texto += QStringLiteral("  ") + de_cp1252(no.palavra);
  texto += QLatin1Char('\n');
  for (const NoArvore& filho : no.filhos) constituintes(filho, nivel + 1, texto);
}

}  // namespace

QString com_milhares(const QString& digitos) { return QString::fromStdString(com_milhares(digitos.toStdString())); }

NoDesenho no_desenho(const NoArvore& arvore, Formalismo formalismo) {
  NoDesenho no;
  no.rotulo = de_cp1252(arvore.categoria);
  no.palavra = de_cp1252(arvore.palavra);
  if (perfil_de(formalismo).argumentos) no.argumentos = de_cp1252(arvore.argumentos);
  if (perfil_de(formalismo).categorias_por_tracos && arvore.folha()) no.tracos = de_cp1252(arvore.argumentos);
  for (const NoArvore& filho : arvore.filhos) no.filhos.push_back(no_desenho(filho, formalismo));
  return no;
}

AnalisesDaFrase analises_da_frase(const ResultadoAnalise& r, std::size_t primeira) {
  AnalisesDaFrase vista;
  vista.primeira = primeira;
  vista.total = r.total;
  vista.exato = r.exato;
  // How the grammar and the sentence were read comes first, one notice a sentence.
  QString avisos;
  for (const std::string& aviso : r.avisos) avisos += QString::fromStdString(aviso) + QStringLiteral(". ");
  avisos = QString::fromStdString(texto_avisos_da_gramatica(r.gramatica)).replace(QLatin1Char('\n'), QStringLiteral(". ")) + avisos;
  if (r.desfecho == Desfecho::nenhuma) {
    // Where the rules stop, the core's diagnosis says it in the student's terms.
    vista.resumo = avisos + (r.diagnostico ? QStringLiteral("nenhuma análise: ") + QString::fromStdString(texto_diagnostico(r))
                                           : QString::fromStdString(texto_falha(r)));
    if (r.recusa) {
      // The refused tree, drawn as an analysis is, its fault in red; a
      // structure at fault that the root does not reach is drawn instead.
      const RecusaLFG& x = *r.recusa;
      const EstruturasF e = estruturas_com_falta(x);
      AnaliseVista v;
      v.colchetes = QString::fromStdString(texto_arvore(x.analise.arvore));
      v.arvore = no_desenho(x.analise.arvore, r.formalismo);
      numerar(x.analise.arvore, v.arvore);
      if (!e.vazia()) {
        const Destaque destaque{x.estrutura_em_falta, x.atributo_em_falta};
        DesenhoDeEstruturas desenho(e);
        v.estrutura_f = matriz_de(desenho, 0, destaque);
        // Shown instead of the sentence's, so drawn on its own: what the
        // sentence's drew is not on screen to be named by a tag.
        if (x.estrutura_em_falta > 0 && !desenho.desenhada(x.estrutura_em_falta)) {
          DesenhoDeEstruturas so_a_falta(e);
          v.estrutura_f = matriz_de(so_a_falta, x.estrutura_em_falta, destaque);
        }
      }
      vista.recusa = std::move(v);
    }
    return vista;
  }
  vista.resumo = avisos + QString::fromStdString(texto_contagem(r, true));
  const PerfilDeAnalise& perfil = perfil_de(r.formalismo);
  if (perfil.categorias_por_tracos && !r.sem_restricoes)
    vista.resumo += QStringLiteral("; os traços aparecem nas folhas e nenhuma restrição de traços é aplicada");
  for (std::size_t k = primeira; k < r.analises.size(); ++k) {
    const Analise& a = r.analises[k];
    AnaliseVista v;
    v.colchetes = QString::fromStdString(texto_arvore(a.arvore));
    v.arvore = no_desenho(a.arvore, r.formalismo);
    if (perfil.argumentos) {
      v.matriz = QStringLiteral("Símbolo inicial: ") + de_cp1252(a.inicio) + QStringLiteral("\n\nConstituintes:\n");
      constituintes(a.arvore, 1, v.matriz);
    }
    if (perfil.esquemas) {
      if (!a.estrutura_f.vazia()) {
        DesenhoDeEstruturas desenho(a.estrutura_f);
        v.estrutura_f = matriz_de(desenho, 0);
      }
      numerar(a.arvore, v.arvore);
    }
    vista.analises.push_back(std::move(v));
  }
  return vista;
}

GramaticaParaAnalise ler_para_analise(const std::filesystem::path& arquivo, Formalismo formalismo,
                                      LeituraDCG leitura_dcg) {
  const Sessao sessao(FonteGramatica::arquivo(arquivo), formalismo, leitura_dcg);

  GramaticaParaAnalise g;
  // The request decides how many analyses to keep, and its flag is the one
  // the work watches.
  g.analisar = [sessao](const PedidoAnalise& pedido, const std::atomic<bool>& cancelar) {
    OpcoesAnalise opcoes;
    opcoes.limite = pedido.primeira + std::max<std::size_t>(pedido.quantas, 1);
    opcoes.cancelar = &cancelar;
    AnalisesDaFrase vista = analises_da_frase(sessao.analisar(pedido.frase.toStdString(), opcoes), pedido.primeira);
    // The engine may end early once asked to stop; whatever it gave then is
    // not the answer.
    if (cancelar) vista = AnalisesDaFrase{{}, pedido.primeira, 0, false, true, QStringLiteral("análise interrompida")};
    return vista;
  };
  g.gerar = [sessao](int n, const std::atomic<bool>& cancelar, const std::function<void(const QString&)>& achada) {
    OpcoesAnalise opcoes;
    opcoes.limite = kFrasesNaJanela;
    opcoes.cancelar = &cancelar;
    // Each sentence into the list and, at once, to the window.
    struct Destino : DestinoGeracao {
      FrasesGeradas vista;
      ResultadoGeracao estado;
      const std::function<void(const QString&)>& achada;
      explicit Destino(const std::function<void(const QString&)>& a) : achada(a) {}
      void frase(const std::vector<std::string_view>& palavras) override {
        vista.frases.push_back(frase_de(std::vector<std::string>(palavras.begin(), palavras.end())));
        if (achada) achada(vista.frases.back());
      }
      void fim(const ResultadoGeracao& e) override { estado = e; }
    } destino(achada);
    sessao.gerar(n, opcoes, destino);
    FrasesGeradas& vista = destino.vista;
    const ResultadoGeracao& r = destino.estado;
    if (cancelar) {
      // The window has dropped this answer and shows what `achada` gave it.
      vista.interrompida = true;
      return vista;
    }
    vista.resumo = vista.frases.empty()       ? QStringLiteral("nenhuma frase")
                   : vista.frases.size() == 1 ? QStringLiteral("1 frase")
                                              : com_milhares(vista.frases.size()) + QStringLiteral(" frases");
    if (r.interrompida)
      vista.resumo = QStringLiteral("Parou nas primeiras %1 frases; há mais.").arg(com_milhares(vista.frases.size()));
    if (!r.comprimentos_incompletos.empty()) vista.resumo += QStringLiteral("; ") + QString::fromStdString(texto_incompletos(r));
    if (!r.gramatica.linhas.empty())
      vista.resumo = QString::fromStdString(texto_avisos_da_gramatica(r.gramatica)).replace(QLatin1Char('\n'), QStringLiteral(". ")) + vista.resumo;
    return vista;
  };
  return g;
}

std::vector<LinhaRelatorio> relatorio_da_reducao(const std::filesystem::path& fonte, Formalismo formalismo_fonte,
                                                 const std::filesystem::path& gerado, Formalismo alvo, int n,
                                                 const std::atomic<bool>* cancelar) {
  OpcoesAnalise orcamento;
  orcamento.cancelar = cancelar;
  const Verificacao v = verificar_reducao(Sessao(FonteGramatica::arquivo(fonte), formalismo_fonte),
                                         Sessao(FonteGramatica::arquivo(gerado), alvo, LeituraDCG::reducao), n, 10, orcamento);
  std::vector<LinhaRelatorio> linhas;
  for (const LinhaVerificacao& l : linhas_verificacao(v, true)) {
    const QString texto = QString::fromStdString(l.texto);
    switch (l.tipo) {
      case LinhaVerificacao::Tipo::titulo:
      case LinhaVerificacao::Tipo::leitura:
      case LinhaVerificacao::Tipo::secao: linhas.emplace_back(texto, true); break;
      case LinhaVerificacao::Tipo::aviso:
        if (!texto.isEmpty()) linhas.emplace_back(texto);
        break;
      case LinhaVerificacao::Tipo::texto:
      case LinhaVerificacao::Tipo::nota: linhas.emplace_back(texto); break;
      case LinhaVerificacao::Tipo::frase:
        linhas.emplace_back(texto,
                            l.lado == LinhaVerificacao::Lado::fonte ? LinhaRelatorio::Gramatica::fonte
                                                                     : LinhaRelatorio::Gramatica::resultado,
                            QString::fromStdString(l.arvore));
        break;
    }
  }
  return linhas;
}

}  // namespace velcora
