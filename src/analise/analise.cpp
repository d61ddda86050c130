// The analyser: the stages of one sentence put together and their outcome
// decided. The chart (carta.cpp) finds whether the skeleton accepts the
// sentence and where it stops; the tables (tabelas.cpp) hold, per symbol and
// span, the DCG argument tuples derived and the trees of each, counted
// exactly; the enumeration (enumeracao.cpp) lists trees from them. A DCG
// sentence is thus decided exactly; an LFG sentence is decided by a search
// over the trees (busca_lfg.cpp) that solves f-structures as it builds a
// tree and cuts every tree that shares a clash, so its count is exact only
// when the search ended within the budget. See analise.h for the three
// outcomes.
#include "analise/analise.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "analise/busca_lfg.h"
#include "analise/carta.h"
#include "analise/enumeracao.h"
#include "analise/geracao.h"
#include "analise/grafia.h"
#include "analise/gramatica.h"
#include "analise/orcamento.h"
#include "analise/passo_a_passo.h"
#include "analise/perfil.h"
#include "analise/tabelas.h"
#include "analise/termos_dcg.h"
#include "store/cp1252.h"

namespace velcora {

using namespace analise_interna;

const ValorF* EstruturaF::valor(std::string_view atributo) const {
  for (const TracoF& t : tracos)
    if (t.atributo == atributo) return &t.valor;
  return nullptr;
}

NoArvore::NoArvore(const NoArvore& outro)
    : categoria(outro.categoria), palavra(outro.palavra), argumentos(outro.argumentos), estrutura_f(outro.estrutura_f) {
  std::vector<std::pair<const NoArvore*, NoArvore*>> pilha{{&outro, this}};
  while (!pilha.empty()) {
    const auto [de, para] = pilha.back();
    pilha.pop_back();
    para->filhos.resize(de->filhos.size());
    for (size_t k = 0; k < de->filhos.size(); ++k) {
      const NoArvore& f = de->filhos[k];
      NoArvore& c = para->filhos[k];
      c.categoria = f.categoria;
      c.palavra = f.palavra;
      c.argumentos = f.argumentos;
      c.estrutura_f = f.estrutura_f;
      if (!f.filhos.empty()) pilha.push_back({&f, &c});
    }
  }
}

NoArvore& NoArvore::operator=(const NoArvore& outro) {
  if (this != &outro) *this = NoArvore(outro);
  return *this;
}

namespace {

// Destroys the nodes below a node, bottom up, with a path of the nodes
// being torn down: a node's last child leaves its list once it has no
// children left, so every node destroyed here has none and nothing
// recurses. A list thus goes after every list below it, the last child's
// first, in the reverse of the order a tree is built in. Apart from the
// destructor, which a node without children then leaves at once.
//
// A destructor must not fail, and it runs while a want of memory unwinds:
// so the path takes no memory of its own. It holds the deepest
// kCaminho nodes; when deeper ones push the shallowest out and the path
// then runs dry, the walk starts again from the root down the last
// children, which happens at most once per kCaminho / 2 levels torn down.
[[gnu::noinline]] void desfazer(NoArvore& raiz) {
  constexpr size_t kCaminho = 256;
  NoArvore* caminho[kCaminho];
  size_t n = 0;
  auto descer = [&](NoArvore* no) {
    if (n == kCaminho) {
      std::copy(caminho + kCaminho / 2, caminho + kCaminho, caminho);
      n = kCaminho / 2;
    }
    caminho[n++] = no;
  };
  descer(&raiz);
  while (n > 0) {
    std::vector<NoArvore>& f = caminho[n - 1]->filhos;
    while (!f.empty() && f.back().filhos.empty()) f.pop_back();
    if (!f.empty()) {
      descer(&f.back());
      continue;
    }
    if (--n == 0 && !raiz.filhos.empty()) descer(&raiz);
  }
}

}  // namespace

NoArvore::~NoArvore() {
  if (!filhos.empty()) desfazer(*this);
}

namespace {

// Trees listed when the count is infinite and no limit was asked for.
constexpr std::size_t kArvoresSemLimite = 1000;
// The table entries spent on listing the start symbol's bindings.
constexpr std::uint64_t kItensLigacoes = 1u << 12;

}  // namespace

struct Analisador::Impl {
  Gramatica g;
  OpcoesAnalise opcoes;
  AvisosDaGramatica gramatica;

  const PerfilDeAnalise& perfil() const { return perfil_de(g.formalismo); }
  bool argumentos() const { return perfil().argumentos && !g.sem_restricoes && g.restricoes; }
  bool lfg() const { return perfil().esquemas && !g.sem_restricoes; }

  // The words as vocabulary numbers; -1 for a word the grammar lacks.
  std::vector<int> numeros(const std::vector<std::string>& palavras) const {
    std::vector<int> w;
    for (const std::string& p : palavras) {
      auto it = g.palavra_id.find(p);
      w.push_back(it == g.palavra_id.end() ? -1 : it->second);
    }
    return w;
  }

  // The tree of a derivation, built top down in preorder with no
  // recursion, in one pass: a node made by a rule gets at once as many
  // children as its rule has terms, so a node's place in its mother never
  // moves and each later node is written straight into its slot; the path
  // from the root to the node last made finds the mother of the next. With
  // `args`, the DCG arguments per node are moved in.
  NoArvore arvore(const std::vector<NoDerivacao>& d, std::vector<std::string>* args) const {
    NoArvore raiz;
    if (d.empty()) return raiz;
    struct Aberto {
      int indice;
      NoArvore* no;
    };
    std::vector<Aberto> caminho;
    const PerfilDeAnalise& p = perfil();
    const size_t nos = d.size();
    for (size_t k = 0; k < nos; ++k) {
      const NoDerivacao& no = d[k];
      NoArvore* a = &raiz;
      if (no.pai >= 0) {
        while (caminho.back().indice != no.pai) caminho.pop_back();
        a = &caminho.back().no->filhos.emplace_back();
      }
      a->categoria = g.nomes[no.simbolo];
      if (no.entrada >= 0) {
        const Entrada& e = g.entradas[no.entrada];
        a->palavra = e.item;
        if (p.categorias_por_tracos) a->argumentos = e.tracos;
      }
      if (p.argumentos) {
        if (args) a->argumentos = std::move((*args)[k]);
      } else if (no.pai >= 0 && !(p.categorias_por_tracos && no.entrada >= 0)) {
        const Regra& mae = g.regras[d[no.pai].regra];
        a->argumentos = mae.argumentos[no.slot];
        if (p.esquemas && a->argumentos.empty()) a->argumentos = "i=!";
      }
      if (no.entrada < 0) {
        const size_t termos = g.regras[no.regra].corpo.size();
        if (termos > 0) {
          a->filhos.reserve(termos);
          caminho.push_back({static_cast<int>(k), a});
        }
      }
    }
    return raiz;
  }

  // Whether no clause has a DCG argument: every node's arguments are then
  // empty and no clash can happen, so there is nothing to bind.
  bool sem_argumentos() const {
    if (g.aridade[g.inicio] > 0) return false;
    for (const Regra& r : g.regras)
      for (const std::vector<ArgumentoDCG>& termo : r.dcg)
        if (!termo.empty()) return false;
    for (const Entrada& e : g.entradas)
      if (!e.dcg.empty()) return false;
    return true;
  }

  // The start symbol with a tuple of the tables: "s(sg,_A)", or "s".
  std::string ligacao(const Tupla& t) const { return simbolo_com_tupla(g, g.inicio, t); }

  // Whether some start rule binds a variable of its head.
  bool inicio_com_variaveis() const {
    for (int r : g.regras_de[g.inicio])
      for (const ArgumentoDCG& a : g.regras[r].dcg[0])
        if (a.variavel >= 0 || std::any_of(a.plano.begin(), a.plano.end(), [](int x) { return x < 0; })) return true;
    return false;
  }

  // The start symbol's bindings into `saida`; false when they were not all
  // found. Tables that left the start rules' heads out are built again in
  // full, under a small bound of their own: the distinct bindings may be
  // exponentially many (s(X1..Xn) over n binary choices) while the count
  // is not, and are then not listed.
  bool ligacoes(const Tabelas& tabelas, const Carta& c, const std::vector<int>& w,
                std::vector<std::string>& saida) const {
    if (!tabelas.projeta_inicio() || !inicio_com_variaveis()) {
      for (int raiz : tabelas.raizes()) saida.push_back(ligacao(tabelas.tupla(raiz)));
      return true;
    }
    OpcoesAnalise curtas = opcoes;
    curtas.itens_maximos = std::min<std::uint64_t>(opcoes.itens_maximos, kItensLigacoes);
    Orcamento orcamento(curtas);
    Tabelas completas(g, c, w, true, orcamento);
    if (!completas.construir()) return false;
    for (int raiz : completas.raizes()) saida.push_back(ligacao(completas.tupla(raiz)));
    return true;
  }

  // Why no tree's DCG arguments unify: the first clash of the first tree of
  // the skeleton, as Prolog would meet it.
  std::string conflito(const Carta& c, const std::vector<int>& w, Orcamento& orcamento) const {
    Tabelas cf(g, c, w, false, orcamento);
    std::string motivo;
    if (cf.construir())
      enumerar(cf, false, orcamento, [&](const std::vector<NoDerivacao>& d) {
        if (auto x = instanciar(g, d).conflito) motivo = *x;
        return true;
      });
    if (motivo.empty()) motivo = "nenhuma árvore tem argumentos que unificam";
    return cp1252(motivo);
  }

  // A tutorial shows the start symbol's own tuples: tables that left the
  // start rules' head variables out are built again in full for it, under
  // a budget of their own, so that the analysis's answer is the one it
  // gives without a tutorial.
  void anotar_tabelas_completas(const Carta& c, const std::vector<int>& w, PassoAPasso& passos) const {
    Orcamento proprio(opcoes);
    Tabelas completas(g, c, w, true, proprio);
    std::vector<RejeicaoTabela> rejeicoes;
    completas.anotar_rejeicoes(&rejeicoes, passos.maximo_passos);
    if (!completas.construir()) passos.tabelas_parada = proprio.parada();
    anotar_tabelas(g, completas, rejeicoes, passos);
  }

  // What is asked of a sentence: everything; only whether it has an
  // analysis (an LFG search stops at the first, reported as one found,
  // count inexact; no tree is kept); or one analysis to show (an LFG search
  // stops at the first and keeps it, count inexact; other formalisms as
  // for everything, their counts costing little, but without the start
  // symbol's bindings).
  enum class Pedido { tudo, aceitar, uma };

  // Parses under `orcamento`.
  ResultadoAnalise analisar(const std::vector<std::string>& palavras, Pedido pedido, Orcamento& orcamento,
                            PassoAPasso* passos = nullptr) const {
    ResultadoAnalise r;
    r.formalismo = g.formalismo;
    r.sem_restricoes = g.sem_restricoes;
    r.palavras = palavras;
    if (g.inicio < 0) {
      // No rule, no start symbol: no sentence, whatever its words.
      r.motivo = cp1252(kSemSimboloInicial);
      return r;
    }
    if (palavras.size() > kMaxPalavras) {
      // The tables hold positions in 16 bits: nothing is decided.
      r.desfecho = Desfecho::interrompida;
      r.exato = false;
      r.parada = Parada::comprimento;
      return r;
    }
    std::vector<int> w = numeros(palavras);
    if (g.qualquer_palavra >= 0 && std::find(w.begin(), w.end(), -1) != w.end()) {
      // A terminal variable takes any word: the words the grammar lacks are
      // added to a copy of it for this sentence, which then knows them all.
      Impl ampliada{g, opcoes, gramatica};
      acrescentar_palavras(ampliada.g, palavras);
      return ampliada.analisar(palavras, pedido, orcamento, passos);
    }
    if (passos) anotar_categorias(g, w, *passos);
    for (size_t k = 0; k < w.size(); ++k)
      if (w[k] < 0) {
        // The chart would stop here at the latest; it may stop earlier.
        std::vector<int> prefixo(w.begin(), w.begin() + static_cast<long>(k));
        RegistroCarta registro(passos ? passos->maximo_passos : 0);
        Carta c(g, prefixo, &orcamento, passos ? &registro : nullptr);
        int falha = c.analisar();
        if (passos) anotar_carta(g, prefixo, registro, *passos);
        if (c.parou()) return interromper(r, orcamento);
        r.posicao_falha = falha >= 0 ? falha : static_cast<int>(k);
        return r;
      }
    return decidir(w, pedido, std::move(r), orcamento, passos);
  }

  // The stopped outcome, with the limit that stopped it.
  static ResultadoAnalise interromper(ResultadoAnalise& r, const Orcamento& orcamento) {
    r.desfecho = Desfecho::interrompida;
    r.exato = false;
    r.parada = orcamento.parada();
    r.posicao_falha = -1;
    return r;
  }

  // The outcome of a sentence of known words (kCoringa allowed when only
  // acceptance is asked), under `orcamento`; the table entries it held are
  // given back at the end.
  ResultadoAnalise decidir(const std::vector<int>& w, Pedido pedido, ResultadoAnalise r, Orcamento& orcamento,
                           PassoAPasso* passos = nullptr) const {
    const bool so_aceitar = pedido == Pedido::aceitar || (pedido == Pedido::uma && lfg());
    struct Devolver {
      Orcamento& o;
      std::uint64_t marca;
      ~Devolver() { o.devolver(marca); }
    } devolver{orcamento, orcamento.itens()};
    RegistroCarta registro(passos ? passos->maximo_passos : 0);
    Carta c(g, w, &orcamento, passos ? &registro : nullptr);
    int falha = c.analisar();
    if (passos) anotar_carta(g, w, registro, *passos);
    auto parar = [&](ResultadoAnalise& x) { return interromper(x, orcamento); };
    if (c.parou()) return parar(r);
    if (falha >= 0 || !c.aceita()) {
      r.posicao_falha = falha >= 0 ? falha : static_cast<int>(w.size());
      return r;
    }
    Tabelas tabelas(g, c, w, argumentos(), orcamento, /*so_contar=*/true);
    std::vector<RejeicaoTabela> rejeicoes;
    const bool anotar_estas = passos && argumentos() && !tabelas.projeta_inicio();
    if (anotar_estas) tabelas.anotar_rejeicoes(&rejeicoes, passos->maximo_passos);
    // Only whether there is a tree is asked of a DCG when so_aceitar.
    const bool construida = tabelas.construir(/*contar_junto=*/lfg() || !so_aceitar);
    if (anotar_estas) anotar_tabelas(g, tabelas, rejeicoes, *passos);
    else if (passos && argumentos()) anotar_tabelas_completas(c, w, *passos);
    if (!construida) return parar(r);
    if (tabelas.raizes().empty()) {
      r.motivo = conflito(c, w, orcamento);
      return r;
    }
    if (!lfg() && so_aceitar) {
      // Every tree of the tables is an analysis; only whether there is one
      // is asked, so the trees are not counted (total stays 0).
      r.desfecho = Desfecho::analises;
      return r;
    }
    const Contagem arvores = tabelas.contar();
    const bool ciclica = arvores.infinito();
    const size_t limite = opcoes.limite > 0 ? opcoes.limite : ciclica ? kArvoresSemLimite : std::numeric_limits<size_t>::max();

    if (!lfg()) {
      // Every tree of the tables is an analysis: the count is exact.
      r.desfecho = Desfecho::analises;
      r.total = arvores;
      const bool inicio_ligado = perfil().argumentos && !g.sem_restricoes;
      // The bindings are listed under a small budget of their own; a tree
      // to show needs none.
      if (inicio_ligado && pedido == Pedido::tudo)
        r.ligacoes_completas = ligacoes(tabelas, c, w, r.ligacoes_inicio);
      const bool instanciar_argumentos = inicio_ligado && !sem_argumentos();
      const bool listou = enumerar(tabelas, ciclica, orcamento, [&](const std::vector<NoDerivacao>& d) {
        Analise a;
        if (instanciar_argumentos) {
          Instancia inst = instanciar(g, d);
          a.arvore = arvore(d, &inst.argumentos);
          a.inicio = a.arvore.categoria + (g.aridade[g.inicio] == 0 ? "" : "(" + a.arvore.argumentos + ")");
        } else {
          a.arvore = arvore(d, nullptr);
          if (inicio_ligado) a.inicio = a.arvore.categoria;
        }
        r.analises.push_back(std::move(a));
        return r.analises.size() >= limite;
      });
      if (!listou) r.parada = orcamento.parada();
      return r;
    }

    // LFG: the trees solved as the walk builds them, until the budget runs
    // out. The analyses kept are solved again node by node, in preorder, so
    // that their f-structures list attributes in the order a reader of the
    // tree meets them.
    BuscaLFG busca =
        buscar_lfg(g, tabelas, ciclica, orcamento, pedido == Pedido::uma ? 1 : so_aceitar ? 0 : limite, so_aceitar);
    r.arvores_examinadas = busca.examinadas;
    r.total = busca.aceitas;
    if (passos && !busca.primeiras.empty()) anotar_lfg(g, busca.primeiras.front(), false, *passos);
    else if (passos && busca.completa && !busca.melhor_recusada.empty())
      anotar_lfg(g, busca.melhor_recusada, true, *passos);
    for (const std::vector<NoDerivacao>& d : busca.primeiras) {
      SolucaoLFG s = resolver_lfg(g, d);
      Analise a;
      a.arvore = arvore(d, nullptr);
      a.estrutura_f = std::move(s.estrutura);
      marcar_estruturas_f(a.arvore, s.estrutura_de_no);
      r.analises.push_back(std::move(a));
    }
    if (so_aceitar && busca.aceitas > 0) {
      r.desfecho = Desfecho::analises;
      r.exato = false;
      return r;
    }
    if (!busca.completa) return parar(r);
    if (busca.aceitas == 0) {
      if (busca.melhor_recusada.empty()) {
        r.motivo = cp1252("nenhuma árvore satisfaz as restrições");
        return r;
      }
      // Solved again in preorder: the reason and the structures are those a
      // reader meets going through the tree.
      SolucaoLFG s = resolver_lfg(g, busca.melhor_recusada);
      r.motivo = s.motivo;
      RecusaLFG recusa;
      recusa.analise.arvore = arvore(busca.melhor_recusada, nullptr);
      marcar_estruturas_f(recusa.analise.arvore, s.estrutura_de_no);
      recusa.analise.estrutura_f = std::move(s.estrutura);
      recusa.falta = s.falta;
      recusa.estrutura_em_falta = s.estrutura_em_falta;
      recusa.atributo_em_falta = std::move(s.atributo_em_falta);
      r.recusa = std::move(recusa);
      return r;
    }
    r.desfecho = Desfecho::analises;
    return r;
  }

  // Generation's oracle: whether some sentence with these words (kCoringa:
  // any word) is accepted; -1 when the budget stopped the check. Without
  // constraints, or for an LFG prefix, the skeleton's chart decides (one
  // step a chart); whole sentences under constraints are decided in full.
  int oraculo(const std::vector<int>& frase, Orcamento& orcamento) const {
    const bool completa = std::find(frase.begin(), frase.end(), kCoringa) == frase.end();
    if (!g.restricoes || (lfg() && !completa)) {
      if (!orcamento.gastar()) return -1;
      Carta c(g, frase, &orcamento);
      const bool aceita = c.analisar() < 0 && c.aceita();
      return c.parou() ? -1 : aceita ? 1 : 0;
    }
    ResultadoAnalise r = decidir(frase, Pedido::aceitar, ResultadoAnalise{}, orcamento);
    if (r.desfecho == Desfecho::interrompida) return -1;
    return r.desfecho == Desfecho::analises ? 1 : 0;
  }
};

Analisador::Analisador(const Armazem& armazem, Formalismo formalismo, OpcoesAnalise opcoes,
                       AvisosDaGramatica gramatica)
    : impl_(std::make_unique<Impl>(
          Impl{compilar(armazem, formalismo, opcoes.sem_restricoes), opcoes, std::move(gramatica)})) {}
Analisador::Analisador(const ProgramaDCG& programa, OpcoesAnalise opcoes, AvisosDaGramatica gramatica)
    : impl_(std::make_unique<Impl>(Impl{compilar(programa, opcoes.sem_restricoes), opcoes, std::move(gramatica)})) {}
Analisador::~Analisador() = default;
Analisador::Analisador(Analisador&&) noexcept = default;
Analisador& Analisador::operator=(Analisador&&) noexcept = default;

ResultadoAnalise Analisador::analisar(const std::vector<std::string>& palavras) const {
  Orcamento orcamento(impl_->opcoes);
  ResultadoAnalise r = impl_->analisar(palavras, Impl::Pedido::tudo, orcamento);
  r.gramatica = impl_->gramatica;
  return r;
}

ResultadoAnalise Analisador::analisar(const std::vector<std::string>& palavras, PassoAPasso& passos) const {
  Orcamento orcamento(impl_->opcoes);
  ResultadoAnalise r = impl_->analisar(palavras, Impl::Pedido::tudo, orcamento, &passos);
  r.gramatica = impl_->gramatica;
  return r;
}

ResultadoAnalise Analisador::uma_analise(const std::vector<std::string>& palavras, Orcamento& orcamento) const {
  ResultadoAnalise r = impl_->analisar(palavras, Impl::Pedido::uma, orcamento);
  r.gramatica = impl_->gramatica;
  return r;
}

void ColetaGeracao::frase(const std::vector<std::string_view>& palavras) {
  resultado.frases.emplace_back(palavras.begin(), palavras.end());
}

void ColetaGeracao::fim(const ResultadoGeracao& estado) {
  resultado.interrompida = estado.interrompida;
  resultado.comprimentos_incompletos = estado.comprimentos_incompletos;
  resultado.parada = estado.parada;
  resultado.gramatica = estado.gramatica;
}

ResultadoGeracao Analisador::gerar(int n) const {
  ColetaGeracao coleta;
  gerar(n, coleta);
  return std::move(coleta.resultado);
}

void Analisador::gerar(int n, DestinoGeracao& destino) const {
  Orcamento orcamento(impl_->opcoes);
  gerar(n, destino, orcamento);
}

void Analisador::gerar(int n, DestinoGeracao& destino, Orcamento& orcamento) const {
  const Gramatica& g = impl_->g;
  n = std::min(n, kMaxPalavrasGeradas);
  std::vector<int> classes(g.palavras.size());
  if (g.restricoes) std::iota(classes.begin(), classes.end(), 0);
  else classes = classes_do_esqueleto(g);
  std::vector<std::string_view> palavras;
  const Geradas geradas = gerar_por_prefixos(
      g, n, impl_->opcoes.limite, [&](const std::vector<int>& frase) { return impl_->oraculo(frase, orcamento); },
      classes, orcamento, [&](const std::vector<int>& frase) {
        palavras.clear();
        for (int w : frase) palavras.emplace_back(g.palavras[static_cast<size_t>(w)]);
        destino.frase(palavras);
      });
  ResultadoGeracao fim;
  fim.interrompida = geradas.interrompida;
  fim.comprimentos_incompletos = geradas.incompletos;
  fim.parada = geradas.parada;
  fim.gramatica = impl_->gramatica;
  destino.fim(fim);
}


ResultadoAnalise analisar(const Armazem& armazem, Formalismo formalismo, const std::vector<std::string>& palavras,
                          const OpcoesAnalise& opcoes) {
  return Analisador(armazem, formalismo, opcoes).analisar(palavras);
}

ResultadoGeracao gerar(const Armazem& armazem, Formalismo formalismo, int n, const OpcoesAnalise& opcoes) {
  return Analisador(armazem, formalismo, opcoes).gerar(n);
}

std::vector<std::string> dividir_frase(std::string_view frase_utf8) {
  std::vector<std::string> palavras;
  std::string atual;
  for (char ch : frase_utf8) {
    if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
      if (!atual.empty()) palavras.push_back(cp1252(atual));
      atual.clear();
    } else {
      atual += ch;
    }
  }
  if (!atual.empty()) palavras.push_back(cp1252(atual));
  return palavras;
}

}  // namespace velcora
