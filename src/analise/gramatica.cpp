// Compiling a store into the analyser's grammar: one symbol per category
// (per name and arity for DCG, as Prolog tells predicates apart), the heads
// H[n] of GPSG replaced by the category whose SUBCAT value is n, DCG
// arguments as variables and atoms, LFG schemas parsed.
#include <algorithm>

#include "analise/gramatica.h"
#include "analise/nucleo_gpsg.h"
#include "analise/numeros_prolog.h"
#include "analise/perfil.h"
#include "store/cp1252.h"

namespace velcora::analise_interna {

namespace {

std::string aparar(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

std::vector<std::string> dividir_virgulas(const std::string& texto) {
  std::vector<std::string> pecas;
  if (texto.empty()) return pecas;
  size_t ini = 0;
  for (;;) {
    size_t v = texto.find(',', ini);
    pecas.push_back(texto.substr(ini, v == std::string::npos ? std::string::npos : v - ini));
    if (v == std::string::npos) break;
    ini = v + 1;
  }
  return pecas;
}

// "i", "!", "(i A B)" or "(! A)"; false for anything else.
bool ler_designador(const std::string& texto, Designador& d) {
  std::string t = aparar(texto);
  if (t == "i" || t == "!") {
    d = {t == "i", {}};
    return true;
  }
  if (t.size() < 3 || t.front() != '(' || t.back() != ')') return false;
  std::vector<std::string> partes;
  std::string atual;
  for (char c : t.substr(1, t.size() - 2)) {
    if (c == ' ') {
      if (!atual.empty()) partes.push_back(atual);
      atual.clear();
    } else {
      atual += c;
    }
  }
  if (!atual.empty()) partes.push_back(atual);
  if (partes.size() < 2 || (partes[0] != "i" && partes[0] != "!")) return false;
  d.mae = partes[0] == "i";
  d.caminho.assign(partes.begin() + 1, partes.end());
  return true;
}

bool eh_pred(const std::string& atributo) { return atributo == "Pred" || atributo == "PRED" || atributo == "pred"; }

// The functions inside a semantic form's angle brackets: the last name of
// each parenthesised designator, or the names themselves when bare.
std::vector<std::string> governadas(const std::string& dentro) {
  std::vector<std::string> funcoes;
  std::string atual;
  bool em_parenteses = false;
  auto fechar = [&] {
    if (!atual.empty()) funcoes.push_back(atual);
    atual.clear();
  };
  for (char c : dentro) {
    if (c == '(') {
      fechar();
      em_parenteses = true;
    } else if (c == ')') {
      fechar();
      em_parenteses = false;
    } else if (c == ' ' || c == ',') {
      if (em_parenteses) atual.clear();  // keep only the last name of a path
      else fechar();
    } else {
      atual += c;
    }
  }
  fechar();
  funcoes.erase(std::remove_if(funcoes.begin(), funcoes.end(), [](const std::string& f) { return f == "i" || f == "!"; }),
                funcoes.end());
  return funcoes;
}

bool ler_esquema(const std::string& esquerda, const std::string& direita, EsquemaLFG& e) {
  if (!ler_designador(esquerda, e.esquerda)) return false;
  if (ler_designador(direita, e.direita)) {
    e.direita_designador = true;
    return true;
  }
  std::string v = aparar(direita);
  size_t lt = v.find('<');
  bool pred = !e.esquerda.caminho.empty() && eh_pred(e.esquerda.caminho.back());
  if (lt != std::string::npos) {
    size_t gt = v.rfind('>');
    e.forma_semantica = true;
    e.valor = aparar(v.substr(0, lt));
    e.governadas = governadas(v.substr(lt + 1, gt == std::string::npos || gt < lt ? std::string::npos : gt - lt - 1));
  } else {
    e.forma_semantica = pred;
    e.valor = v;
  }
  return true;
}

std::vector<EsquemaLFG> esquemas_do_termo(const std::string& argumentos) {
  std::vector<EsquemaLFG> r;
  for (const std::string& s : dividir_fora(argumentos)) {
    size_t igual = s.find('=');
    if (igual == std::string::npos) continue;
    EsquemaLFG e;
    if (ler_esquema(s.substr(0, igual), s.substr(igual + 1), e)) r.push_back(std::move(e));
  }
  return r;
}

// The entry's left sides paired with its right sides; right sides split at
// the commas outside angle brackets, surplus pieces joined to the last one.
std::vector<EsquemaLFG> esquemas_da_entrada(const meta_lexico& m) {
  std::vector<EsquemaLFG> r;
  std::vector<std::string> esquerdas = dividir_fora(m.atributos);
  std::vector<std::string> direitas = dividir_fora(m.valores);
  while (direitas.size() > esquerdas.size() && direitas.size() > 1) {
    direitas[direitas.size() - 2] += "," + direitas.back();
    direitas.pop_back();
  }
  for (size_t k = 0; k < esquerdas.size() && k < direitas.size(); ++k) {
    EsquemaLFG e;
    if (ler_esquema(esquerdas[k], direitas[k], e)) r.push_back(std::move(e));
  }
  return r;
}

bool eh_variavel(const std::string& nome) { return !nome.empty() && ((nome[0] >= 'A' && nome[0] <= 'Z') || nome[0] == '_'); }

// A number by its value, as Prolog reads it (007 and 7, 1.0 and 1.00, 0x1F
// and 31 are one value); any other name as it stands.
std::string normalizar_atomo(const std::string& nome) { return numero_prolog(nome).value_or(nome); }

class Compilador {
 public:
  Compilador(Gramatica& g) : g_(g) {}

  int simbolo(const std::string& nome, int aridade) {
    std::string chave = nome;
    if (perfil_de(g_.formalismo).argumentos && !g_.sem_restricoes) chave += "/" + std::to_string(aridade);
    auto [it, novo] = simbolos_.emplace(chave, g_.simbolos());
    if (novo) {
      g_.nomes.push_back(nome);
      g_.aridade.push_back(aridade);
    }
    return it->second;
  }

  int atomo(const std::string& nome) {
    auto [it, novo] = atomos_.emplace(nome, static_cast<int>(g_.atomos.size()));
    if (novo) g_.atomos.push_back(nome);
    return it->second;
  }

  // The clause's arguments; `variaveis` maps its named variables.
  std::vector<ArgumentoDCG> argumentos(const std::string& texto, std::unordered_map<std::string, int>& variaveis,
                                       int& contador) {
    std::vector<ArgumentoDCG> r;
    for (const std::string& p : dividir_virgulas(texto)) {
      ArgumentoDCG a;
      if (p == "_") {
        a.variavel = contador++;
      } else if (eh_variavel(p)) {
        auto [it, novo] = variaveis.emplace(p, contador);
        if (novo) ++contador;
        a.variavel = it->second;
      } else {
        a.atomo = atomo(normalizar_atomo(p));
      }
      r.push_back(a);
    }
    return r;
  }

 private:
  Gramatica& g_;
  std::unordered_map<std::string, int> simbolos_;
  std::unordered_map<std::string, int> atomos_;
};

int aridade_de(const std::string& argumentos) {
  return argumentos.empty() ? 0 : static_cast<int>(std::count(argumentos.begin(), argumentos.end(), ',')) + 1;
}

}  // namespace

std::vector<std::string> dividir_fora(const std::string& texto) {
  std::vector<std::string> pecas;
  if (texto.empty()) return pecas;
  std::string atual;
  int profundidade = 0;
  for (char c : texto) {
    if (c == '(' || c == '<') ++profundidade;
    if ((c == ')' || c == '>') && profundidade > 0) --profundidade;
    if (c == ',' && profundidade == 0) {
      pecas.push_back(atual);
      atual.clear();
    } else {
      atual += c;
    }
  }
  pecas.push_back(atual);
  return pecas;
}

Gramatica compilar(const Armazem& armazem, Formalismo formalismo, bool sem_restricoes) {
  Gramatica g;
  g.formalismo = formalismo;
  g.sem_restricoes = sem_restricoes;
  Compilador c(g);
  const PerfilDeAnalise& perfil = perfil_de(formalismo);
  const bool dcg = perfil.argumentos && !sem_restricoes;
  const bool lfg = perfil.esquemas && !sem_restricoes;
  const int nlex = armazem.num_lexico();

  // The name a GPSG term stands for (analise/nucleo_gpsg.h); a head that
  // stands for nothing keeps its features, a name no entry or rule has.
  auto nome_do_termo = [&](const meta_regras& m) {
    if (!perfil.categorias_por_tracos) return m.categoria;
    return categoria_gpsg(armazem, m).value_or(m.categoria + m.argumentos);
  };

  for (int r = 1, nr = armazem.num_regras(); r <= nr; ++r) {
    Regra regra;
    regra.numero = r;
    std::unordered_map<std::string, int> variaveis;
    for (int t = 1, nt = armazem.num_termos(r); t <= nt; ++t) {
      const meta_regras& m = armazem.regras(r, t);
      int s = c.simbolo(nome_do_termo(m), aridade_de(m.argumentos));
      if (t == 1) regra.cabeca = s;
      else regra.corpo.push_back(s);
      regra.argumentos.push_back(m.argumentos);
      regra.dcg.push_back(dcg ? c.argumentos(m.argumentos, variaveis, regra.variaveis) : std::vector<ArgumentoDCG>{});
      regra.esquemas.push_back(lfg && t > 1 ? esquemas_do_termo(m.argumentos) : std::vector<EsquemaLFG>{});
      regra.sem_esquema.push_back(regra.esquemas.back().empty());
      if (dcg && !m.argumentos.empty()) g.restricoes = true;
    }
    g.regras.push_back(std::move(regra));
  }
  if (!g.regras.empty()) g.inicio = g.regras[0].cabeca;

  // The vocabulary in the byte order of its UTF-8 text.
  std::vector<std::string> itens;
  for (int j = 1; j <= nlex; ++j) itens.push_back(armazem.lexico(j).item);
  std::sort(itens.begin(), itens.end(), [](const std::string& a, const std::string& b) { return utf8(a) < utf8(b); });
  itens.erase(std::unique(itens.begin(), itens.end()), itens.end());
  g.palavras = itens;
  for (size_t k = 0; k < itens.size(); ++k) g.palavra_id.emplace(itens[k], static_cast<int>(k));
  g.entradas_de.assign(itens.size(), {});

  for (int j = 1; j <= nlex; ++j) {
    const meta_lexico& m = armazem.lexico(j);
    Entrada e;
    e.numero = j;
    e.item = m.item;
    e.palavra = g.palavra_id.at(m.item);
    if (perfil.categorias_por_tracos) e.tracos = m.atributos;
    std::string args = perfil.argumentos ? m.valores : std::string();
    e.simbolo = c.simbolo(m.categoria, aridade_de(args));
    if (dcg) {
      std::unordered_map<std::string, int> variaveis;
      e.dcg = c.argumentos(args, variaveis, e.variaveis);
      if (!args.empty()) g.restricoes = true;
    }
    if (lfg) e.esquemas = esquemas_da_entrada(m);
    g.entradas_de[e.palavra].push_back(static_cast<int>(g.entradas.size()));
    g.entradas.push_back(std::move(e));
  }

  g.regras_de.assign(g.simbolos(), {});
  for (size_t r = 0; r < g.regras.size(); ++r) g.regras_de[g.regras[r].cabeca].push_back(static_cast<int>(r));

  if (lfg) {
    g.restricoes = true;
    auto anotar = [&](const std::vector<EsquemaLFG>& es) {
      for (const EsquemaLFG& e : es)
        for (const std::string& f : e.governadas) g.governaveis.insert(f);
    };
    for (const Regra& r : g.regras)
      for (const auto& es : r.esquemas) anotar(es);
    for (const Entrada& e : g.entradas) anotar(e.esquemas);
  }

  // Nullable symbols: a fixpoint over the rules (words are never empty).
  g.anulavel.assign(g.simbolos(), false);
  for (bool mudou = true; mudou;) {
    mudou = false;
    for (const Regra& r : g.regras)
      if (!g.anulavel[r.cabeca] && std::all_of(r.corpo.begin(), r.corpo.end(), [&](int s) { return g.anulavel[s]; })) {
        g.anulavel[r.cabeca] = true;
        mudou = true;
      }
  }
  return g;
}

}  // namespace velcora::analise_interna
