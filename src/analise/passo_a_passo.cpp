// The tutorial of an analysis: what the chart's, the tables' and the LFG
// solver's recorders wrote down, turned into steps with the grammar's names
// (UTF-8), and those steps written as text or JSON.
//
// The chart numbers its items as it adds them; a step names the steps it
// came from by those numbers, so a reader can follow any item back to the
// start. The LFG tree is solved again, node by node in preorder as the
// analysis solves it, with an observer that sees each equation: the
// structure after each one is the root's f-structure exported then, and a
// clash or a completeness or coherence fault is the solver's own reason,
// the one the analysis's refusal line gives.
#include "analise/passo_a_passo.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>

#include "analise/carta.h"
#include "analise/gramatica.h"
#include "analise/grafia.h"
#include "analise/lfg.h"
#include "analise/perfil.h"
#include "analise/tabelas.h"
#include "analise/termos_dcg.h"
#include "store/cp1252.h"

namespace velcora {

namespace analise_interna {

namespace {

// "sn(sg,_A)", or "sn" when the symbol has no arguments.
std::string com_tupla(const Gramatica& g, int simbolo, const Tupla& t) { return utf8(simbolo_com_tupla(g, simbolo, t)); }

// Node indexes count from 0 and printed names from 1, so the root, node 0, is f1. EquacaoLFG::no
// is shifted the same way, which keeps "nó: 2" and f2 on the same node.
std::string nome_f(int no) { return "f" + std::to_string(no + 1); }

// "(f1 Suj Num)", or "f2" for a designator without a path.
std::string designador(const Designador& d, int mae, int filha) {
  const std::string f = nome_f(d.mae ? mae : filha);
  if (d.caminho.empty()) return f;
  std::string s = "(" + f;
  for (const std::string& a : d.caminho) s += " " + utf8(a);
  return s + ")";
}

// Writes a schema with its designators replaced by the nodes it was solved for. With mae 0 and
// filha 1, a mother designator with path Suj on the left and a bare daughter on the right give
// "(f1 Suj) = f2". A right side that is no designator is a semantic form, put in quotes, or a
// plain value.
std::string equacao(const EsquemaLFG& e, int mae, int filha) {
  std::string direita;
  if (e.direita_designador) direita = designador(e.direita, mae, filha);
  else if (e.forma_semantica) direita = "'" + utf8(forma_semantica(e.valor, e.governadas)) + "'";
  else direita = utf8(e.valor);
  return designador(e.esquerda, mae, filha) + " = " + direita;
}

// The derivation's tree in brackets, categories and words, without
// recursion.
std::string arvore_em_parenteses(const Gramatica& g, const std::vector<NoDerivacao>& d) {
  // Starts at 1 because the root has no mother to index by. Indexes are appended in rising order,
  // and since the derivation is in preorder each list holds the daughters from left to right.
  std::vector<std::vector<int>> filhos(d.size());
  for (size_t k = 1; k < d.size(); ++k) filhos[static_cast<size_t>(d[k].pai)].push_back(static_cast<int>(k));
  std::string s;
  std::vector<std::pair<int, bool>> pilha{{0, false}};  // (node, closing)
  // The stack starts with node 0 even for an empty derivation; the test on d keeps that node from
  // being looked up, and the result is then "".
  while (!pilha.empty() && !d.empty()) {
    const auto [k, fechar] = pilha.back();
    pilha.pop_back();
    if (fechar) {
      s += ")";
      continue;
    }
    if (!s.empty() && s.back() != '(') s += " ";
    s += "(" + utf8(g.nomes[d[k].simbolo]);
    if (d[k].entrada >= 0) s += " " + utf8(g.entradas[d[k].entrada].item);
    // The closing mark goes under the daughters, and these are pushed from last to first. For a
    // node with daughters A and B the stack pops A with its whole subtree, then B, then the
    // bracket.
    pilha.push_back({k, true});
    for (auto it = filhos[k].rbegin(); it != filhos[k].rend(); ++it) pilha.push_back({*it, false});
  }
  return s;
}

}  // namespace

// Replaces whatever carta held, one step per recorded item and in the same order. That order must
// not change: the links between steps are positions in this list.
void anotar_carta(const Gramatica& g, const std::vector<int>&, const RegistroCarta& registro, PassoAPasso& passos) {
  passos.carta.clear();
  passos.carta.reserve(registro.itens().size());
  for (const ItemDaCarta& item : registro.itens()) {
    PassoDaCarta p;
    // The number is the step's place in carta plus one, so carta[numero - 1] finds it again.
    // justificativa and arvore_parcial follow pai and concluido in this way.
    p.numero = static_cast<int>(passos.carta.size()) + 1;
    p.ponto = item.ponto;
    p.inicio = item.inicio;
    p.fim = item.fim;
    // The recorder's links count from 0, the steps' from 1. A link of -1 becomes 0, which the
    // steps read as having no such origin.
    p.pai = item.pai + 1;
    p.concluido = item.concluido + 1;
    if (item.tipo == ItemDaCarta::Tipo::leitura) {
      const Entrada& e = g.entradas[static_cast<size_t>(item.entrada)];
      p.tipo = PassoDaCarta::Tipo::leitura;
      p.cabeca = utf8(g.nomes[e.simbolo]);
      // A reading has the word as its whole body, so corpo[0] can be read for it without a size
      // check.
      p.corpo = {utf8(e.item)};
      p.regra = e.numero;
    } else {
      const Regra& r = g.regras[static_cast<size_t>(item.regra)];
      p.tipo = item.tipo == ItemDaCarta::Tipo::previsao ? PassoDaCarta::Tipo::previsao : PassoDaCarta::Tipo::conclusao;
      p.cabeca = utf8(g.nomes[r.cabeca]);
      for (int s : r.corpo) p.corpo.push_back(utf8(g.nomes[s]));
      p.regra = r.numero;
    }
    passos.carta.push_back(std::move(p));
  }
  passos.carta_cortada = registro.cortado();
}

void anotar_tabelas(const Gramatica& g, const Tabelas& tabelas, const std::vector<RejeicaoTabela>& rejeicoes,
                    PassoAPasso& passos) {
  // By span, shortest first, then by start and symbol: the order the
  // tables fill them in, bottom up.
  std::map<std::tuple<int, int, int>, std::vector<int>> por_vao;
  for (size_t id = 0; id < tabelas.nos(); ++id) {
    const NoTabela& no = tabelas.no(static_cast<int>(id));
    // Only nodes of whole symbols are listed; in the others s is a rule's index, not a symbol's.
    // The width comes first in the key so that the map's own ordering gives the shortest spans
    // first, and ids within one key stay in rising order.
    if (no.simbolo) por_vao[{no.j - no.i, no.i, no.s}].push_back(static_cast<int>(id));
  }
  // Counts tuples over all symbols and spans together, because the limit is for the section and
  // not for each group.
  size_t contadas = 0;
  for (const auto& [chave, ids] : por_vao) {
    const auto [largura, i, s] = chave;
    TuplasDoSimbolo t;
    t.simbolo = utf8(g.nomes[s]);
    t.inicio = i;
    t.fim = i + largura;
    for (int id : ids) {
      // The cut is flagged when one more tuple turns up after the limit is reached. With a limit
      // of 3 and two groups of 2, the second keeps one tuple and the flag is set at its other;
      // exactly 3 tuples in all leave the flag alone. A limit of 0 means none.
      if (passos.maximo_passos > 0 && contadas == passos.maximo_passos) {
        passos.tabelas_cortadas = true;
        break;
      }
      t.tuplas.push_back(com_tupla(g, s, tabelas.tupla(id)));
      ++contadas;
    }
    // A group reached when the limit was already used up has no tuples and is dropped, so no
    // symbol is shown with an empty list.
    if (!t.tuplas.empty()) passos.tuplas.push_back(std::move(t));
    if (passos.tabelas_cortadas) break;
  }
  for (const RejeicaoTabela& x : rejeicoes) {
    const NoTabela& parcial = tabelas.no(x.parcial);
    const NoTabela& simbolo = tabelas.no(x.simbolo);
    RejeicaoDCG r;
    r.regra = g.regras[parcial.s].numero;
    // In a partial node s is the rule's index and t the refused term's, from 0. The span below is
    // that of the refused symbol alone, not of the part of the rule read before it.
    r.termo = parcial.t + 1;
    r.inicio = simbolo.i;
    r.fim = simbolo.j;
    r.esperado = com_tupla(g, simbolo.s, x.esperada);
    r.encontrado = com_tupla(g, simbolo.s, tabelas.tupla(x.simbolo));
    passos.rejeicoes.push_back(std::move(r));
  }
  // A list that just fills the limit already counts as cut here, unlike the tuples above, which
  // need one beyond it.
  if (passos.maximo_passos > 0 && rejeicoes.size() >= passos.maximo_passos) passos.tabelas_cortadas = true;
}

void anotar_lfg(const Gramatica& g, const std::vector<NoDerivacao>& d, bool recusada, PassoAPasso& passos) {
  passos.arvore_lfg = arvore_em_parenteses(g, d);
  passos.lfg_recusada = recusada;
  ResolvedorLFG r(g);
  // The lambdas below capture k by reference to know which node is being solved, so the loop
  // further down must advance this variable and not one of its own.
  int k = 0;
  auto estrutura = [&](int nos) {
    EstruturasF e;
    std::vector<int> de_no;
    r.exportar(nos, e, de_no);
    if (passos.grafias) grafar(*passos.grafias, e);
    return texto_estrutura_f(e);
  };
  // `nos`: the nodes entered, whose structures exist.
  auto anotar = [&](std::string texto, bool ok, int nos) {
    // Beyond the limit nothing is stored and no structure is exported, but the solving goes on, so
    // a refusal at a later node is still found and reported.
    if (passos.maximo_passos > 0 && passos.equacoes.size() >= passos.maximo_passos) {
      passos.equacoes_cortadas = true;
      return;
    }
    EquacaoLFG eq;
    eq.no = k + 1;
    eq.categoria = utf8(g.nomes[d[k].simbolo]);
    eq.equacao = std::move(texto);
    eq.resolvida = ok;
    eq.estrutura = estrutura(nos);
    passos.equacoes.push_back(std::move(eq));
  };
  r.observar([&](const EsquemaLFG& e, bool ok) {
    // An entry's schemas speak of the word's own structure on both sides.
    const NoDerivacao& no = d[k];
    bool da_entrada = false;
    if (no.entrada >= 0) {
      const std::vector<EsquemaLFG>& lex = g.entradas[no.entrada].esquemas;
      // An entry's schema is told from a rule's by its address: it lies inside the entry's own
      // vector. This holds only while the solver hands the observer references into the grammar,
      // not copies.
      da_entrada = !lex.empty() && &e >= lex.data() && &e < lex.data() + lex.size();
    }
    // For an entry's schema, and at the root, which has no mother, node k stands on both sides: at
    // k = 2 either designator prints as f3. The count is k + 1 because node k has been entered by
    // the time its equations are seen.
    anotar(equacao(e, da_entrada || no.pai < 0 ? k : no.pai, k), ok, k + 1);
  });
  // The refusal as the analysis shows it, the line at fault marked, also
  // on the equation that clashed.
  auto recusar = [&](int nos) {
    passos.motivo_lfg = utf8(r.motivo());
    RecusaLFG recusa;
    std::vector<int> de_no;
    r.exportar(nos, recusa.analise.estrutura_f, de_no, &recusa.estrutura_em_falta);
    recusa.falta = r.falta().tipo;
    recusa.atributo_em_falta = r.falta().atributo;
    if (passos.grafias) {
      grafar(*passos.grafias, recusa.analise.estrutura_f);
      // The missing attribute is respelled together with the structure, so that both show the name
      // in the same form.
      recusa.atributo_em_falta = grafar(*passos.grafias, recusa.atributo_em_falta);
    }
    passos.estrutura_na_falha = texto_estrutura_da_recusa(recusa);
    // Only a clash replaces the last equation's structure. After a completeness or coherence fault
    // the last equation was solved and keeps its own; so does the last one stored before a cut.
    if (!passos.equacoes.empty() && !passos.equacoes.back().resolvida)
      passos.equacoes.back().estrutura = passos.estrutura_na_falha;
  };
  // Nodes are entered in preorder, and the first that fails ends the work. The shared-structure
  // line is recorded with k nodes, since node k has no structure before entrar; a failure is
  // exported with k + 1, the failing node included.
  for (; k < static_cast<int>(d.size()); ++k) {
    const NoDerivacao& no = d[k];
    // A term without schemas shares its mother's structure (i=!), before
    // the node is entered.
    if (no.pai >= 0 && g.regras[d[no.pai].regra].sem_esquema[no.slot])
      anotar(nome_f(no.pai) + " = " + nome_f(k), true, k);
    if (!r.entrar(d, k)) return recusar(k + 1);
  }
  // Whether a function is missing or in excess can be told only with the whole tree solved, so
  // this check comes after the last node and is not reached when an equation has clashed.
  if (!d.empty() && !r.verificar()) recusar(static_cast<int>(d.size()));
}

// Does nothing unless the formalism's profile reads categories by features. Otherwise it appends
// one line per rule of the grammar, then one per lexical entry of the sentence's words.
void anotar_categorias(const Gramatica& g, const std::vector<int>& palavras, PassoAPasso& passos) {
  if (!perfil_de(g.formalismo).categorias_por_tracos) return;
  for (const Regra& r : g.regras) {
    std::string s = "regra " + std::to_string(r.numero) + ": " + utf8(g.nomes[r.cabeca]) + " →";
    // argumentos is one place ahead of corpo: term t has its argument at t + 1. The size test
    // covers rules whose list is shorter than the body.
    for (size_t t = 0; t < r.corpo.size(); ++t) {
      s += " " + utf8(g.nomes[r.corpo[t]]);
      // A head H[n] is read as the category of SUBCAT n.
      if (t + 1 < r.argumentos.size() && !r.argumentos[t + 1].empty()) s += " (H" + utf8(r.argumentos[t + 1]) + ")";
    }
    passos.categorias.push_back(std::move(s));
  }
  std::vector<int> vistas;
  for (int w : palavras) {
    // A negative word has no index into entradas_de and is skipped. A repeated one is listed once:
    // words 3, -1, 3 give the entries of 3 a single time.
    if (w < 0 || std::find(vistas.begin(), vistas.end(), w) != vistas.end()) continue;
    vistas.push_back(w);
    for (int e : g.entradas_de[w]) {
      const Entrada& x = g.entradas[e];
      passos.categorias.push_back("item lexical " + std::to_string(x.numero) + ": " + utf8(x.item) + " — " +
                                  utf8(g.nomes[x.simbolo]) + (x.tracos.empty() ? "" : " " + utf8(x.tracos)));
    }
  }
}

}  // namespace analise_interna

namespace {

const char* const kFaixa = "---------------------------------------------------------------------\n";

std::string secao(const std::string& titulo) { return "***** " + titulo + " *****\n\n"; }

const char* nome_tipo(PassoDaCarta::Tipo t) {
  switch (t) {
    case PassoDaCarta::Tipo::previsao: return "previsão";
    case PassoDaCarta::Tipo::leitura: return "leitura";
    case PassoDaCarta::Tipo::conclusao: return "conclusão";
  }
  return "";
}

// Runs one turn past the last term so that the dot can also stand at the end. For a body "det n",
// point 1 gives "det • n" and point 2 "det n •"; an empty body gives the dot alone.
std::string regra_pontuada(const PassoDaCarta& p) {
  std::string s = p.cabeca + " →";
  for (size_t t = 0; t <= p.corpo.size(); ++t) {
    if (static_cast<int>(t) == p.ponto) s += " •";
    if (t < p.corpo.size()) s += " " + p.corpo[t];
  }
  return s;
}

// `que` must be a feminine noun, as "carta" and "seção" are, to agree with "cortada".
std::string corte(std::size_t maximo, const char* que) {
  return std::string("(") + que + " cortada aqui: limite de " + std::to_string(maximo) + " passos por seção)\n\n";
}

}  // namespace

std::string justificativa(const PassoAPasso& passos, const PassoDaCarta& p) {
  const std::string regra = "regra " + std::to_string(p.regra);
  switch (p.tipo) {
    case PassoDaCarta::Tipo::previsao:
      return regra + " prevista na posição " + std::to_string(p.inicio) +
             (p.pai == 0 ? ", início da frase" : " por causa do passo " + std::to_string(p.pai));
    case PassoDaCarta::Tipo::leitura:
      // Word n lies between positions n - 1 and n, so the end of the reading is also the word's
      // number in the sentence.
      return "palavra " + std::to_string(p.fim) + " '" + p.corpo[0] + "' lida como " + p.cabeca + ", item lexical " +
             std::to_string(p.regra);
    case PassoDaCarta::Tipo::conclusao: break;
  }
  // The dot has already moved, so the term just crossed is the one before it. A conclusion
  // therefore needs ponto of at least 1.
  const std::string termo = p.corpo[static_cast<size_t>(p.ponto - 1)];
  const std::string avanca = "avança o passo " + std::to_string(p.pai);
  if (p.anulavel()) return termo + " anulável, saltado na previsão: " + avanca;
  // The completing step may be absent from carta; the line then leaves out the span and still
  // gives the step's number.
  const PassoDaCarta* c =
      p.concluido >= 1 && p.concluido <= static_cast<int>(passos.carta.size()) ? &passos.carta[p.concluido - 1] : nullptr;
  const std::string vao = c ? " em " + std::to_string(c->inicio) + ".." + std::to_string(c->fim) : "";
  return termo + " concluído" + vao + " (passo " + std::to_string(p.concluido) + ") " + avanca;
}

// Without recursion: a frame per open node, its children found by walking
// back the item's parents, each term read being the step that completed it.
std::string arvore_parcial(const PassoAPasso& passos, int numero) {
  const int n = static_cast<int>(passos.carta.size());
  if (numero < 1 || numero > n) return "";
  struct Aberto {
    std::vector<std::pair<int, std::string>> filhos;  // a step to open, or (0, a nullable term)
    size_t proximo = 0;
  };
  std::string s;
  std::vector<Aberto> pilha;
  // Writes the opening of step x. A reading is written whole and leaves no frame; any other step
  // pushes one, and the loop below closes its bracket once the children are done.
  auto abrir = [&](int x) {
    const PassoDaCarta& p = passos.carta[static_cast<size_t>(x - 1)];
    if (p.tipo == PassoDaCarta::Tipo::leitura) {
      s += "(" + p.cabeca + " " + p.corpo[0] + ")";
      return;
    }
    s += "(" + p.cabeca;
    Aberto a;
    // Each step back through pai undoes one move of the dot, so the terms come out from right to
    // left and are reversed afterwards. The walk must stop at dot 0: from there pai means the item
    // that asked for the rule, not an earlier state of this one.
    for (const PassoDaCarta* y = &p; y->ponto > 0 && y->pai >= 1; y = &passos.carta[static_cast<size_t>(y->pai - 1)])
      a.filhos.push_back({y->concluido, y->corpo[static_cast<size_t>(y->ponto - 1)]});
    std::reverse(a.filhos.begin(), a.filhos.end());
    pilha.push_back(std::move(a));
  };
  abrir(numero);
  while (!pilha.empty()) {
    Aberto& a = pilha.back();
    if (a.proximo == a.filhos.size()) {
      s += ")";
      pilha.pop_back();
      continue;
    }
    // The child is copied and the counter advanced before abrir is called, because abrir may push
    // onto pilha and move its frames, after which `a` no longer refers to anything valid.
    const auto [x, termo] = a.filhos[a.proximo++];
    s += " ";
    if (x >= 1) abrir(x);
    else s += "(" + termo + ")";
  }
  return s;
}

std::string texto_passo_a_passo(const PassoAPasso& passos) {
  const ResultadoAnalise& r = passos.resultado;
  std::string s;
  s += kFaixa;
  s += "ANÁLISE PASSO A PASSO DA " + nome_formalismo(r.formalismo) + "\n";
  s += kFaixa;
  s += "\n";
  s += secao("A frase");
  s += "frase: " + frase_utf8(r.palavras) + "\n";
  std::string posicoes = "0";
  // Puts each word between its two positions, as in "0 o 1 menino 2", the numbers that the spans
  // of all later sections use.
  for (size_t k = 0; k < passos.palavras.size(); ++k) posicoes += " " + passos.palavras[k] + " " + std::to_string(k + 1);
  s += "posições: " + posicoes + "\n\n";

  if (!passos.categorias.empty()) {
    s += secao("Categorias e traços da GPSG");
    for (const std::string& c : passos.categorias) s += c + "\n";
    s += "\n";
  }

  s += secao("A carta de Earley");
  for (const PassoDaCarta& p : passos.carta) {
    s += "passo: " + std::to_string(p.numero) + "\n";
    s += std::string("tipo: ") + nome_tipo(p.tipo) + (p.completo() ? ", completo" : "") + "\n";
    s += "item: " + regra_pontuada(p) + "  [" + std::to_string(p.inicio) + ", " + std::to_string(p.fim) + "]\n";
    s += "justificativa: " + justificativa(passos, p) + "\n\n";
  }
  if (passos.carta_cortada) s += corte(passos.maximo_passos, "carta");

  if (!passos.tuplas.empty() || !passos.rejeicoes.empty()) {
    s += secao("Argumentos da DCG");
    for (const TuplasDoSimbolo& t : passos.tuplas) {
      s += "símbolo: " + t.simbolo + "  [" + std::to_string(t.inicio) + ", " + std::to_string(t.fim) + "]\n";
      for (const std::string& x : t.tuplas) s += "tupla: " + x + "\n";
      s += "\n";
    }
    for (const RejeicaoDCG& x : passos.rejeicoes)
      s += "recusa: " + x.encontrado + " não unifica com " + x.esperado + " na regra " + std::to_string(x.regra) +
           ", termo " + std::to_string(x.termo) + "  [" + std::to_string(x.inicio) + ", " + std::to_string(x.fim) +
           "]\n";
    if (!passos.rejeicoes.empty()) s += "\n";
    // The step limit and the tables' own budget are separate causes; each has its line, and both
    // can appear.
    if (passos.tabelas_cortadas) s += corte(passos.maximo_passos, "seção");
    if (passos.tabelas_parada != Parada::nenhuma)
      s += "(seção cortada aqui: as tabelas das tuplas pararam: " + texto_parada(passos.tabelas_parada) + ")\n\n";
  }

  // An empty tree text stands for an analysis without an LFG part; the JSON writer uses the same
  // test and gives null.
  if (!passos.arvore_lfg.empty()) {
    s += secao("Descrição funcional da LFG");
    s += std::string("árvore") + (passos.lfg_recusada ? " recusada" : "") + ": " + passos.arvore_lfg + "\n\n";
    for (const EquacaoLFG& e : passos.equacoes) {
      s += "nó: " + std::to_string(e.no) + " " + e.categoria + "\n";
      s += "equação: " + e.equacao + (e.resolvida ? "" : "  <- conflito") + "\n";
      s += "estrutura:\n" + e.estrutura + "\n";
    }
    if (passos.equacoes_cortadas) s += corte(passos.maximo_passos, "seção");
    if (!passos.motivo_lfg.empty()) {
      s += "recusa: " + passos.motivo_lfg + "\n";
      s += "estrutura na recusa:\n" + passos.estrutura_na_falha + "\n";
    }
  }

  // A budget that stopped the analysis stopped the steps where they end.
  if (r.desfecho == Desfecho::interrompida) s += "(passo a passo parado aqui: " + texto_parada(r.parada) + ")\n\n";
  s += secao("Resultado da análise");
  s += texto_analise(r);
  return s;
}

std::string json_passo_a_passo(const PassoAPasso& passos) {
  using nlohmann::json;
  // Made an array explicitly: a default json value is null, and an empty section would then be
  // written as null instead of [].
  json carta = json::array();
  for (const PassoDaCarta& p : passos.carta)
    carta.push_back({{"numero", p.numero},
                     {"tipo", nome_tipo(p.tipo)},
                     {"cabeca", p.cabeca},
                     {"corpo", p.corpo},
                     {"ponto", p.ponto},
                     {"inicio", p.inicio},
                     {"fim", p.fim},
                     {"regra", p.regra},
                     {"pai", p.pai},
                     {"concluido", p.concluido},
                     {"completo", p.completo()},
                     {"anulavel", p.anulavel()},
                     {"justificativa", justificativa(passos, p)}});
  json tuplas = json::array();
  for (const TuplasDoSimbolo& t : passos.tuplas)
    tuplas.push_back({{"simbolo", t.simbolo}, {"inicio", t.inicio}, {"fim", t.fim}, {"tuplas", t.tuplas}});
  json rejeicoes = json::array();
  for (const RejeicaoDCG& x : passos.rejeicoes)
    rejeicoes.push_back({{"regra", x.regra},
                         {"termo", x.termo},
                         {"inicio", x.inicio},
                         {"fim", x.fim},
                         {"esperado", x.esperado},
                         {"encontrado", x.encontrado}});
  json lfg = nullptr;
  if (!passos.arvore_lfg.empty()) {
    json eqs = json::array();
    for (const EquacaoLFG& e : passos.equacoes)
      eqs.push_back({{"no", e.no},
                     {"categoria", e.categoria},
                     {"equacao", e.equacao},
                     {"resolvida", e.resolvida},
                     {"estrutura", e.estrutura}});
    // "motivo" is null for an accepted tree, while "estrutura_na_falha" is then an empty string.
    lfg = {{"arvore", passos.arvore_lfg},
           {"recusada", passos.lfg_recusada},
           {"equacoes", eqs},
           {"motivo", passos.motivo_lfg.empty() ? json(nullptr) : json(passos.motivo_lfg)},
           {"estrutura_na_falha", passos.estrutura_na_falha}};
  }
  // The flag for the tables joins their two causes, limit and budget. The analysis is parsed back
  // from its own text so that it nests as an object and not as one quoted string.
  json d = {{"palavras", passos.palavras},
            {"categorias", passos.categorias},
            {"carta", carta},
            {"tuplas", tuplas},
            {"rejeicoes", rejeicoes},
            {"lfg", lfg},
            {"cortes",
             {{"maximo_passos", passos.maximo_passos},
              {"carta", passos.carta_cortada},
              {"tabelas", passos.tabelas_cortadas || passos.tabelas_parada != Parada::nenhuma},
              {"equacoes", passos.equacoes_cortadas}}},
            {"analise", json::parse(json_analise(passos.resultado))}};
  // dump throws on a string that is not valid UTF-8, so names from the grammar must have been
  // converted when the steps were recorded.
  return d.dump(2) + "\n";
}

}  // namespace velcora
