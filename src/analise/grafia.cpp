// The small recurring pieces of the analysis's texts, and the user's
// spelling put into an answer.
#include "analise/grafia.h"

#include "store/caracteres.h"
#include "store/cp1252.h"

namespace velcora {

// Writes semantic forms, variable names and sentences, and puts the user's spelling into finished
// answers. The respelling all comes down to grafar_em, which rewrites one string in place, run by
// run; the grafar overloads and GeracaoGrafada choose which fields reach it. Answers are spelled
// in Windows-1252, the step-by-step texts in UTF-8.
std::string forma_semantica(std::string_view predicado, const std::vector<std::string>& governadas) {
  std::string s(predicado);
  if (governadas.empty()) return s;
  s += '<';
  for (std::size_t k = 0; k < governadas.size(); ++k) {
    if (k) s += ',';
    s += governadas[k];
  }
  return s + '>';
}

void anexar_variavel(std::size_t k, std::string& s) {
  s += '_';
  // The letter cycles every 26 and the suffix counts completed cycles: k = 27 gives 'B' and 27 /
  // 26 = 1, so "_B1"; k = 52 gives "_A2".
  s += static_cast<char>('A' + k % 26);
  if (k >= 26) s += std::to_string(k / 26);
}

std::string frase_utf8(const std::vector<std::string>& palavras) {
  std::string s;
  for (std::size_t k = 0; k < palavras.size(); ++k) {
    if (k) s += ' ';
    s += utf8(palavras[k]);
  }
  return s;
}

namespace {

// A byte of a name's run: an identifier character, or any byte outside ASCII
// (which no cut name holds, so that a run with one is left as it is).
bool do_nome(char c) { return eh_identificador(c) || static_cast<unsigned char>(c) >= 0x80; }

// `texto` in Windows-1252, or in UTF-8 when `em_utf8`: the spelling goes in
// in the text's own encoding (the names themselves are ASCII in both).
void grafar_em(const Grafias& grafias, std::string& texto, bool em_utf8 = false) {
  if (!grafias.alguma() || texto.empty()) return;
  std::string grafado;
  bool mudou = false;
  for (size_t i = 0; i < texto.size();) {
    if (!do_nome(texto[i])) {
      grafado += texto[i++];
      continue;
    }
    size_t fim = i;
    while (fim < texto.size() && do_nome(texto[fim])) ++fim;
    // The lookup takes the whole run, so a cut name that is merely part of a longer identifier is
    // not replaced.
    const std::string_view nome = std::string_view(texto).substr(i, fim - i);
    if (const std::string* g = grafias.de(nome)) {
      grafado += em_utf8 ? utf8(*g) : *g;
      mudou = true;
    } else {
      grafado += nome;
    }
    i = fim;
  }
  // The text is replaced only if some run was respelled; otherwise the rebuilt copy equals it and
  // is dropped.
  if (mudou) texto = std::move(grafado);
}

// Walks the tree with a stack of its own: a tree may be deeper than the
// machine stack allows recursion.
void grafar_arvore(const Grafias& grafias, NoArvore& raiz) {
  // The stack holds pointers into the `filhos` vectors. They stay valid because the walk changes
  // strings and adds or removes no node.
  std::vector<NoArvore*> pilha{&raiz};
  while (!pilha.empty()) {
    NoArvore* no = pilha.back();
    pilha.pop_back();
    grafar_em(grafias, no->categoria);
    grafar_em(grafias, no->palavra);
    grafar_em(grafias, no->argumentos);
    for (NoArvore& filho : no->filhos) pilha.push_back(&filho);
  }
}

}  // namespace

void grafar(const Grafias& grafias, EstruturasF& estruturas) {
  for (EstruturaF& e : estruturas.estruturas)
    for (TracoF& t : e.tracos) {
      grafar_em(grafias, t.atributo);
      // When the value is a structure only the attribute is spelled; the text and governed
      // functions belong to the other kinds of value.
      if (t.valor.tipo == ValorF::Tipo::estrutura) continue;
      grafar_em(grafias, t.valor.texto);
      for (std::string& g : t.valor.governadas) grafar_em(grafias, g);
    }
}

namespace {

void grafar_analise(const Grafias& grafias, Analise& a) {
  grafar_arvore(grafias, a.arvore);
  grafar_em(grafias, a.inicio);
  grafar(grafias, a.estrutura_f);
}

}  // namespace

std::string grafar(const Grafias& grafias, std::string_view texto) {
  std::string s(texto);
  grafar_em(grafias, s);
  return s;
}

void grafar(const Grafias& grafias, ResultadoAnalise& r) {
  if (!grafias.alguma()) return;
  for (std::string& p : r.palavras) grafar_em(grafias, p);
  for (Analise& a : r.analises) grafar_analise(grafias, a);
  for (std::string& l : r.ligacoes_inicio) grafar_em(grafias, l);
  grafar_em(grafias, r.motivo);
  // A refusal carries an analysis of its own, spelled in the same way as the accepted ones.
  if (r.recusa) {
    grafar_analise(grafias, r.recusa->analise);
    grafar_em(grafias, r.recusa->atributo_em_falta);
  }
  if (r.diagnostico) {
    grafar_em(grafias, r.diagnostico->sugestao);
    for (DiagnosticoRecusa::Esperada& e : r.diagnostico->esperadas) {
      grafar_em(grafias, e.categoria);
      grafar_em(grafias, e.palavra);
    }
  }
}

void grafar(const Grafias& grafias, ResultadoGeracao& r) {
  if (!grafias.alguma()) return;
  for (std::vector<std::string>& frase : r.frases)
    for (std::string& p : frase) grafar_em(grafias, p);
}

void grafar(const Grafias& grafias, PassoAPasso& passos) {
  if (!grafias.alguma()) return;
  // These texts are UTF-8, so the spelling must be converted before it goes in; raw Windows-1252
  // bytes would make the text invalid.
  auto grafar_utf8 = [&grafias](std::string& texto) { grafar_em(grafias, texto, true); };
  for (std::string& c : passos.categorias) grafar_utf8(c);
  for (PassoDaCarta& p : passos.carta) {
    grafar_utf8(p.cabeca);
    for (std::string& t : p.corpo) grafar_utf8(t);
  }
  for (TuplasDoSimbolo& t : passos.tuplas) {
    grafar_utf8(t.simbolo);
    for (std::string& tupla : t.tuplas) grafar_utf8(tupla);
  }
  for (RejeicaoDCG& r : passos.rejeicoes) {
    grafar_utf8(r.esperado);
    grafar_utf8(r.encontrado);
  }
  grafar_utf8(passos.arvore_lfg);
  for (EquacaoLFG& e : passos.equacoes) {
    grafar_utf8(e.categoria);
    grafar_utf8(e.equacao);
  }
  grafar_utf8(passos.motivo_lfg);
}

void GeracaoGrafada::frase(const std::vector<std::string_view>& palavras) {
  if (!grafias_.alguma()) return destino_.frase(palavras);
  // All the strings are put in place before any view is taken, so the vector does not reallocate
  // under the views.
  grafadas_.assign(palavras.begin(), palavras.end());
  vistas_.clear();
  for (std::string& p : grafadas_) {
    grafar_em(grafias_, p);
    // The view is taken after the spelling, which may give the string another buffer. It holds
    // until the next call overwrites `grafadas_`.
    vistas_.push_back(p);
  }
  destino_.frase(vistas_);
}

std::vector<std::string> avisos_de_grafias(const Grafias& grafias) {
  std::vector<std::string> avisos;
  for (const Grafias::NomeComGrafias& n : grafias.com_varias_grafias()) {
    std::string outras;
    // Starts at 1 because the first spelling is the one shown. With spellings a, b and c, `outras`
    // becomes "b", "c" in quotes.
    for (size_t k = 1; k < n.grafias.size(); ++k) outras += (k > 1 ? ", \"" : "\"") + utf8(n.grafias[k]) + "\"";
    avisos.push_back("o nome \"" + utf8(n.grafias.front()) + "\" também está escrito " + outras +
                     ": o leitor lê todas essas grafias como \"" + utf8(n.nome) + "\", e a análise mostra \"" +
                     utf8(n.grafias.front()) + "\"");
  }
  return avisos;
}

}  // namespace velcora
