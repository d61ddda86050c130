// The renderers of analyses and generated sentences: text for people, JSON
// for programs, both in UTF-8.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "analise/analise.h"
#include "analise/grafia.h"
#include "analise/matriz_f.h"
#include "analise/perfil.h"
#include "store/cp1252.h"

namespace velcora {

namespace {

// Appends the UTF-8 of Windows-1252 bytes; ASCII, the common case, as it
// stands, without a string of its own.
void anexar_utf8(std::string& s, std::string_view bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) {
      s += utf8(bytes);
      return;
    }
  s += bytes;
}

size_t largura(const std::string& utf8_texto) {
  size_t n = 0;
  for (unsigned char c : utf8_texto)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string etiqueta(int indice) { return "[" + std::to_string(indice + 1) + "]"; }

// The JSON object of the structure drawn from `desenho` at `raiz`: a shared
// structure in full where the document first meets it (members in byte
// order, as the object keeps them), elsewhere only its tag; the structure
// `marcada` (a refusal's, -1 for none) carries its tag too, so that
// "estrutura_em_falta" can be found.
nlohmann::json json_estrutura(DesenhoDeEstruturas& desenho, int raiz, int marcada = -1) {
  struct Escritor : DesenhoDeEstruturas::Visitante {
    DesenhoDeEstruturas& desenho;
    int marcada;
    nlohmann::json raiz;
    nlohmann::json* membro = &raiz;
    std::vector<nlohmann::json*> abertos;
    Escritor(DesenhoDeEstruturas& d, int m) : desenho(d), marcada(m) {}
    void abrir(int k) override {
      *membro = nlohmann::json::object();
      if (desenho.compartilhada(k) || k == marcada) (*membro)["#"] = k + 1;
      abertos.push_back(membro);
    }
    void atributo(const TracoF& t) override { membro = &(*abertos.back())[utf8(t.atributo)]; }
    void valor(const ValorF& v) override { *membro = texto_do_valor(v); }
    void etiqueta(int k) override { *membro = nlohmann::json{{"#", k + 1}}; }
    void fechar(int) override { abertos.pop_back(); }
  } escritor(desenho, marcada);
  desenho.desenhar(raiz, escritor, true);
  return std::move(escritor.raiz);
}

// Appends `texto` (UTF-8) as a JSON string, escaped as the library's dump
// escapes it: the quote, the backslash and the control characters, these
// by their short forms or as \u00xx; every other byte as it stands.
void anexar_string_json(std::string& s, std::string_view texto) {
  s += '"';
  for (char c : texto) {
    switch (c) {
      case '"': s += "\\\""; break;
      case '\\': s += "\\\\"; break;
      case '\b': s += "\\b"; break;
      case '\f': s += "\\f"; break;
      case '\n': s += "\\n"; break;
      case '\r': s += "\\r"; break;
      case '\t': s += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static const char kHex[] = "0123456789abcdef";
          s += "\\u00";
          s += kHex[static_cast<unsigned char>(c) >> 4];
          s += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
          s += c;
        }
    }
  }
  s += '"';
}

// The pieces handed on at a time by the writers that stream.
constexpr size_t kPedaco = 64 * 1024;

// Where a document goes as it is written: when `escrever` is set, each
// piece of kPedaco bytes is handed to it and the text emptied, so that the
// text never holds the whole document.
struct Escoamento {
  std::string& s;
  const std::function<void(std::string_view)>* escrever = nullptr;
  void talvez() const {
    if (escrever && s.size() >= kPedaco) {
      (*escrever)(s);
      s.clear();
    }
  }
};

// The layout of a document: a value nested at most kNiveisRecuados levels
// deep is laid out as the library's dump with an indent of 2 lays it out;
// a deeper one on the line of its parent, without blanks, as the library's
// compact dump writes it. Every separator goes through here.
struct Leiaute {
  std::string& s;
  // Before a member or element at `nivel`, `recuo` blanks in, and before
  // the closing bracket of a container whose members are at `nivel`.
  void item(int nivel, size_t recuo) const {
    if (nivel > kNiveisRecuados) return;
    s += '\n';
    s.append(recuo, ' ');
  }
  // After the name of a member at `nivel`.
  void dois_pontos(int nivel) const { s += nivel > kNiveisRecuados ? ":" : ": "; }
};

// Appends tree `raiz` as the object the documents give a tree ("argumentos",
// "categoria", "filhos", "palavra", in that order, the first and the last
// only when not empty), at `nivel` in the document, `recuo` blanks in.
// Written straight from the nodes, depth first over a stack: a tree may be
// thousands of levels deep, and a JSON value per node would cost many times
// the tree.
void anexar_arvore_json(const Escoamento& saida, const NoArvore& raiz, int nivel, size_t recuo) {
  std::string& s = saida.s;
  const Leiaute l{s};
  std::string texto;
  // A member of the node's object (the object is at `n`, `r` blanks in).
  auto campo = [&](const char* nome, const std::string& bytes, int n, size_t r) {
    l.item(n + 1, r + 2);
    s += '"';
    s += nome;
    s += '"';
    l.dois_pontos(n + 1);
    texto.clear();
    anexar_utf8(texto, bytes);
    anexar_string_json(s, texto);
  };
  auto fechar = [&](const NoArvore& no, int n, size_t r) {
    if (!no.palavra.empty()) {
      s += ',';
      campo("palavra", no.palavra, n, r);
    }
    l.item(n + 1, r);
    s += '}';
  };
  // Writes the node up to its children's list; false when it has none (it
  // is then closed).
  auto abrir = [&](const NoArvore& no, int n, size_t r) {
    s += '{';
    if (!no.argumentos.empty()) {
      campo("argumentos", no.argumentos, n, r);
      s += ',';
    }
    campo("categoria", no.categoria, n, r);
    s += ',';
    l.item(n + 1, r + 2);
    s += "\"filhos\"";
    l.dois_pontos(n + 1);
    if (no.filhos.empty()) {
      s += "[]";
      fechar(no, n, r);
      return false;
    }
    s += '[';
    return true;
  };
  // A node's list of children is at n + 1, its children at n + 2.
  struct Aberto {
    const NoArvore* no;
    size_t proximo, recuo;
    int nivel;
  };
  std::vector<Aberto> abertos;
  if (abrir(raiz, nivel, recuo)) abertos.push_back({&raiz, 0, recuo, nivel});
  while (!abertos.empty()) {
    Aberto& a = abertos.back();
    if (a.proximo == a.no->filhos.size()) {
      l.item(a.nivel + 2, a.recuo + 2);
      s += ']';
      const Aberto feito = a;
      abertos.pop_back();
      fechar(*feito.no, feito.nivel, feito.recuo);
      continue;
    }
    if (a.proximo > 0) s += ',';
    const NoArvore& f = a.no->filhos[a.proximo++];
    const size_t r = a.recuo + 4;
    const int n = a.nivel + 2;
    l.item(n, r);
    if (abrir(f, n, r)) abertos.push_back({&f, 0, r, n});
    saida.talvez();
  }
}

// A document as the library's dump with an indent of 2 writes it (values
// past kNiveisRecuados levels compact), from a stack rather than by
// recursion; the values listed in `arvores` (nulls that hold the trees'
// places) are written as those trees. With `escrever`, the text is handed
// to it in pieces as it is made, and what is returned is the last piece.
std::string escrever_json(const nlohmann::json& documento,
                          const std::vector<std::pair<const nlohmann::json*, const NoArvore*>>& arvores,
                          const std::function<void(std::string_view)>* escrever = nullptr) {
  std::string s;
  const Escoamento saida{s, escrever};
  const Leiaute l{s};
  struct Aberto {
    const nlohmann::json* valor;
    nlohmann::json::const_iterator proximo;
    size_t recuo;
    int nivel;
  };
  std::vector<Aberto> abertos;
  auto valor = [&](const nlohmann::json& v, int nivel, size_t recuo) {
    if (v.is_null())
      for (const auto& [lugar, arvore] : arvores)
        if (lugar == &v) return anexar_arvore_json(saida, *arvore, nivel, recuo);
    if ((v.is_object() || v.is_array()) && !v.empty()) {
      s += v.is_object() ? '{' : '[';
      abertos.push_back({&v, v.cbegin(), recuo, nivel});
      return;
    }
    s += v.dump();  // a scalar, {} or []
  };
  valor(documento, 0, 0);
  while (!abertos.empty()) {
    Aberto& a = abertos.back();
    if (a.proximo == a.valor->cend()) {
      l.item(a.nivel + 1, a.recuo);
      s += a.valor->is_object() ? '}' : ']';
      abertos.pop_back();
      continue;
    }
    if (a.proximo != a.valor->cbegin()) s += ',';
    l.item(a.nivel + 1, a.recuo + 2);
    if (a.valor->is_object()) {
      anexar_string_json(s, a.proximo.key());
      l.dois_pontos(a.nivel + 1);
    }
    const nlohmann::json& v = *a.proximo;
    ++a.proximo;
    valor(v, a.nivel + 1, a.recuo + 2);
    saida.talvez();
  }
  return s;
}

// The traits of the leaves, left to right.
void tracos_das_folhas(const NoArvore& raiz, std::string& s) {
  std::vector<const NoArvore*> pilha{&raiz};
  while (!pilha.empty()) {
    const NoArvore& a = *pilha.back();
    pilha.pop_back();
    if (a.folha()) {
      s += "  " + utf8(a.palavra) + " (" + utf8(a.categoria) + "): " +
           (a.argumentos.empty() ? "sem traços" : utf8(a.argumentos)) + "\n";
      continue;
    }
    for (auto f = a.filhos.rbegin(); f != a.filhos.rend(); ++f) pilha.push_back(&*f);
  }
}

const char* const kAvisoCortada =
    "a gramática foi lida em parte (veja acima): esta resposta vale para o que foi lido, não para o arquivo inteiro";

// The grammar's notices and then the sentence's, as the JSON "avisos" lists them.
std::vector<std::string> todos_os_avisos(const AvisosDaGramatica& gramatica, const std::vector<std::string>& da_frase) {
  std::vector<std::string> avisos = gramatica.linhas;
  if (gramatica.cortada) avisos.push_back(kAvisoCortada);
  avisos.insert(avisos.end(), da_frase.begin(), da_frase.end());
  return avisos;
}

const char* const kAvisoGpsg = "GPSG: os traços aparecem nas folhas; nenhuma restrição de traços é aplicada.";

// A count's digits, grouped by dots when `milhares` says so.
std::string digitos(const std::string& texto, bool milhares) { return milhares ? com_milhares(texto) : texto; }

std::string contagem(const Contagem& c, bool milhares = false) {
  return digitos(c.texto(), milhares) + (c == 1 ? " análise" : " análises");
}

std::string examinadas(std::uint64_t n, bool milhares) {
  return digitos(std::to_string(n), milhares) + (n == 1 ? " árvore" : " árvores");
}

// The stopped outcome in one line.
std::string texto_interrompida(const ResultadoAnalise& r, bool milhares = false) {
  if (r.parada == Parada::comprimento)
    return "frase longa demais para a análise: " + std::to_string(r.palavras.size()) + " palavras, e a análise vai até " +
           std::to_string(kMaxPalavras) + "; não se sabe se a frase tem análise";
  std::string s = "análise interrompida (" + texto_parada(r.parada) + ")";
  if (r.arvores_examinadas > 0) s += " depois de examinar " + examinadas(r.arvores_examinadas, milhares);
  if (r.total.zero()) return s + ", sem análise encontrada: não se sabe se a frase tem análise";
  return s + ": pelo menos " + contagem(r.total, milhares) + ", talvez mais";
}

const char* nome_desfecho(Desfecho d) {
  switch (d) {
    case Desfecho::analises: return "analises";
    case Desfecho::nenhuma: return "nenhuma";
    case Desfecho::interrompida: return "interrompida";
  }
  return "";
}

const char* nome_parada(Parada p) {
  switch (p) {
    case Parada::nenhuma: return "";
    case Parada::passos: return "passos";
    case Parada::tempo: return "tempo";
    case Parada::memoria: return "memoria";
    case Parada::cancelada: return "cancelada";
    case Parada::comprimento: return "comprimento";
  }
  return "";
}

// A count as a JSON number when it fits, else its digits (or "infinitas").
nlohmann::json json_contagem(const Contagem& c) {
  if (auto n = c.em_64_bits()) return *n;
  return c.texto();
}

}  // namespace

std::string texto_arvore(const NoArvore& a) {
  // Depth first with an explicit stack: a tree may be deeper than the
  // machine stack allows recursion.
  std::string s;
  std::vector<std::pair<const NoArvore*, size_t>> pilha{{&a, 0}};
  while (!pilha.empty()) {
    auto& [no, proximo] = pilha.back();
    if (proximo == 0) {
      s += '(';
      anexar_utf8(s, no->categoria);
      if (no->filhos.empty() && !no->palavra.empty()) {
        s += ' ';
        anexar_utf8(s, no->palavra);
      }
    }
    if (proximo < no->filhos.size()) {
      const NoArvore* filho = &no->filhos[proximo++];
      s += ' ';
      pilha.push_back({filho, 0});
      continue;
    }
    s += ')';
    pilha.pop_back();
  }
  return s;
}

std::string texto_parada(Parada p) {
  switch (p) {
    case Parada::nenhuma: return "";
    case Parada::passos: return "limite de passos";
    case Parada::tempo: return "limite de tempo";
    case Parada::memoria: return "limite de memória";
    case Parada::cancelada: return "cancelada";
    case Parada::comprimento: return "limite de " + std::to_string(kMaxPalavras) + " palavras";
  }
  return "";
}

int status_de_saida(Desfecho d) {
  switch (d) {
    case Desfecho::analises: return 0;
    case Desfecho::nenhuma: return 3;
    case Desfecho::interrompida: return 6;
  }
  return 1;
}

namespace {

// A line to mark in a matrix: attribute `atributo` of structure `estrutura`
// (the structure's first line when the attribute is empty), followed by
// "  <- " and `marca` at the end of its line.
struct Marca {
  int estrutura = -1;
  std::string atributo;  // Windows-1252
  std::string marca;
};

// The matrix is written line by line from a stack of the structures open:
// a structure starts on the current line at the current column, its first
// attribute after "[ ", each other one on a line of its own under the first,
// names padded to the longest; each structure closes with " ]" at the end of
// the line of its last value. Starts at structure `raiz`; what `desenho` drew
// before is named by its tag.
std::string matriz(DesenhoDeEstruturas& desenho, const EstruturasF& e, int raiz, const Marca& marca) {
  struct Escritor : DesenhoDeEstruturas::Visitante {
    struct Aberta {
      int k;
      size_t coluna, largura_nomes;
      bool vazia, primeiro = true;
    };
    DesenhoDeEstruturas& desenho;
    const EstruturasF& e;
    const Marca& marca;
    std::vector<Aberta> abertas;
    std::string s;
    size_t coluna = 0;    // of the end of the current line, in characters
    bool marcar = false;  // the current line ends with the mark
    Escritor(DesenhoDeEstruturas& d, const EstruturasF& es, const Marca& m) : desenho(d), e(es), marca(m) {}
    void escrever(const std::string& t) {
      s += t;
      coluna += largura(t);
    }
    void terminar_linha() {
      if (marcar) s += "  <- " + marca.marca;
      marcar = false;
    }
    void abrir(int k) override {
      if (desenho.compartilhada(k)) escrever(velcora::etiqueta(k) + " ");
      if (k == marca.estrutura && marca.atributo.empty()) marcar = true;
      const EstruturaF& f = e.estruturas[static_cast<size_t>(k)];
      size_t largura_nomes = 0;
      for (const TracoF& t : f.tracos) largura_nomes = std::max(largura_nomes, largura(utf8(t.atributo)));
      abertas.push_back({k, coluna, largura_nomes, f.tracos.empty()});
      escrever(f.tracos.empty() ? "[ ]" : "[ ");
    }
    void atributo(const TracoF& t) override {
      Aberta& a = abertas.back();
      if (!a.primeiro) {
        terminar_linha();
        s += "\n";
        coluna = 0;
        escrever(std::string(a.coluna + 2, ' '));
      }
      a.primeiro = false;
      if (a.k == marca.estrutura && !marca.atributo.empty() && t.atributo == marca.atributo) marcar = true;
      const std::string nome = utf8(t.atributo);
      escrever(nome + std::string(a.largura_nomes - largura(nome) + 1, ' '));
    }
    void valor(const ValorF& v) override { escrever(texto_do_valor(v)); }
    void etiqueta(int k) override { escrever(velcora::etiqueta(k)); }
    void fechar(int) override {
      if (!abertas.back().vazia) escrever(" ]");
      abertas.pop_back();
    }
  } escritor(desenho, e, marca);
  desenho.desenhar(raiz, escritor);
  escritor.terminar_linha();
  return escritor.s + "\n";
}

const char* marca_da_falta(RecusaLFG::Falta f) {
  switch (f) {
    case RecusaLFG::Falta::conflito: return "conflito";
    case RecusaLFG::Falta::incompleta: return "falta";
    case RecusaLFG::Falta::incoerente: return "incoerente";
  }
  return "";
}

const char* nome_da_falta(RecusaLFG::Falta f) {
  switch (f) {
    case RecusaLFG::Falta::conflito: return "conflito";
    case RecusaLFG::Falta::incompleta: return "incompleta";
    case RecusaLFG::Falta::incoerente: return "incoerente";
  }
  return "";
}

// The refusal's tree and its f-structures as far as they were built, the
// attribute at fault marked; a function that is missing is written with
// the value "—".
std::string texto_recusa(const RecusaLFG& r) {
  std::string s = "\nÁrvore recusada (a que mais avançou):\n" + texto_arvore(r.analise.arvore) + "\n";
  if (r.analise.estrutura_f.vazia()) return s;
  return s + "Estrutura funcional até a recusa:\n" + texto_estrutura_da_recusa(r);
}

}  // namespace

std::string texto_estrutura_da_recusa(const RecusaLFG& r) {
  const EstruturasF& e = r.analise.estrutura_f;
  if (e.vazia()) return "";
  const Marca marca{r.estrutura_em_falta, r.atributo_em_falta, marca_da_falta(r.falta)};
  const EstruturasF com_falta = estruturas_com_falta(r);
  DesenhoDeEstruturas desenho(com_falta);
  std::string s = matriz(desenho, com_falta, 0, marca);
  if (r.estrutura_em_falta > 0 && !desenho.desenhada(r.estrutura_em_falta))
    s += "Estrutura " + etiqueta(r.estrutura_em_falta) + ", que a da frase não alcança:\n" +
         matriz(desenho, com_falta, r.estrutura_em_falta, marca);
  return s;
}

EstruturasF estruturas_com_falta(const RecusaLFG& r) {
  EstruturasF e = r.analise.estrutura_f;
  if (r.falta != RecusaLFG::Falta::incompleta || r.estrutura_em_falta < 0 ||
      static_cast<size_t>(r.estrutura_em_falta) >= e.estruturas.size())
    return e;
  EstruturaF& f = e.estruturas[static_cast<size_t>(r.estrutura_em_falta)];
  if (!f.valor(r.atributo_em_falta)) f.tracos.push_back({r.atributo_em_falta, ValorF{ValorF::Tipo::atomo, cp1252("—"), {}, -1}});
  return e;
}

std::string texto_estrutura_f(const EstruturasF& e) {
  if (e.estruturas.empty()) return "[ ]\n";
  DesenhoDeEstruturas desenho(e);
  return matriz(desenho, e, 0, Marca{});
}

std::string com_milhares(std::string_view digitos) {
  std::string s(digitos);
  if (!std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return s;
  for (std::ptrdiff_t k = static_cast<std::ptrdiff_t>(s.size()) - 3; k > 0; k -= 3) s.insert(static_cast<size_t>(k), 1, '.');
  return s;
}

std::string texto_contagem(const ResultadoAnalise& r, bool milhares) {
  switch (r.desfecho) {
    case Desfecho::analises: return contagem(r.total, milhares);
    case Desfecho::interrompida: return texto_interrompida(r, milhares);
    case Desfecho::nenhuma: break;
  }
  return texto_falha(r);
}

std::string texto_falha(const ResultadoAnalise& r) {
  if (r.desfecho == Desfecho::interrompida) return texto_interrompida(r);
  if (r.posicao_falha >= 0 && static_cast<size_t>(r.posicao_falha) < r.palavras.size())
    return "nenhuma análise: a análise não pode continuar na palavra " + std::to_string(r.posicao_falha + 1) + ", \"" +
           utf8(r.palavras[r.posicao_falha]) + "\"";
  if (r.posicao_falha >= 0) return "nenhuma análise: a frase termina antes de completar uma análise";
  return "nenhuma análise: " + utf8(r.motivo);
}

namespace {

std::string entre_aspas(const std::string& palavra) { return "'" + utf8(palavra) + "'"; }

const char* nome_dica(DiagnosticoRecusa::Dica d) {
  switch (d) {
    case DiagnosticoRecusa::Dica::nenhuma: return "";
    case DiagnosticoRecusa::Dica::maiusculas: return "maiusculas";
    case DiagnosticoRecusa::Dica::so_pontuacao: return "so_pontuacao";
    case DiagnosticoRecusa::Dica::pontuacao_junto: return "pontuacao_junto";
  }
  return "";
}

}  // namespace

std::string texto_diagnostico(const ResultadoAnalise& r) {
  if (!r.diagnostico) return "";
  const DiagnosticoRecusa& d = *r.diagnostico;
  const std::size_t k = static_cast<std::size_t>(r.posicao_falha);
  const bool na_palavra = r.posicao_falha >= 0 && k < r.palavras.size();
  if (d.desconhecida && na_palavra) {
    std::string s = entre_aspas(r.palavras[k]) + " não está no léxico";
    switch (d.dica) {
      case DiagnosticoRecusa::Dica::nenhuma: break;
      case DiagnosticoRecusa::Dica::maiusculas:
        s += ", mas " + entre_aspas(d.sugestao) + " está: a gramática distingue maiúsculas de minúsculas";
        break;
      case DiagnosticoRecusa::Dica::so_pontuacao: s += ": a gramática não tem sinais de pontuação"; break;
      case DiagnosticoRecusa::Dica::pontuacao_junto:
        s += ", mas " + entre_aspas(d.sugestao) +
             " está: a pontuação ficou junto da palavra; separe-a com um espaço ou tire-a";
        break;
    }
    return s;
  }
  std::string s = na_palavra ? "as regras não aceitam " + entre_aspas(r.palavras[k]) + " na posição " + std::to_string(k + 1)
                             : std::string("a frase termina antes de completar uma análise");
  std::string lista;
  for (const DiagnosticoRecusa::Esperada& e : d.esperadas)
    lista += (lista.empty() ? "" : ", ") + utf8(e.categoria) + " (" + utf8(e.palavra) + ")";
  const std::string onde = k == 0 ? "no começo" : "depois de " + entre_aspas(r.palavras[k - 1]);
  if (!d.esperadas_completas) {
    s += "; a busca do que a gramática espera ali parou (" + texto_parada(d.parada) + ")";
    if (!lista.empty()) s += "; " + onde + " ela aceita ao menos: " + lista;
  } else if (!lista.empty()) {
    s += "; " + onde + " a gramática espera: " + lista;
  } else if (na_palavra) {
    s += "; nenhuma palavra do léxico cabe ali";
  }
  return s;
}

const char* aviso_de_gramatica_cortada() { return kAvisoCortada; }

std::string texto_avisos_da_gramatica(const AvisosDaGramatica& g) {
  std::string s;
  for (const std::string& aviso : todos_os_avisos(g, {})) s += aviso + "\n";
  return s;
}

std::string texto_analise(const ResultadoAnalise& r) {
  std::string s = texto_avisos_da_gramatica(r.gramatica);
  for (const std::string& aviso : r.avisos) s += aviso + "\n";
  const PerfilDeAnalise& perfil = perfil_de(r.formalismo);
  if (perfil.categorias_por_tracos && !r.sem_restricoes) s += std::string(kAvisoGpsg) + "\n";
  if (r.desfecho == Desfecho::nenhuma) {
    s += texto_falha(r) + "\n";
    if (r.diagnostico) s += texto_diagnostico(r) + "\n";
    return s + (r.recusa ? texto_recusa(*r.recusa) : "");
  }
  s += texto_contagem(r) + "\n";
  for (size_t k = 0; k < r.analises.size(); ++k) {
    const Analise& a = r.analises[k];
    s += "\nAnálise " + std::to_string(k + 1) + ":\n" + texto_arvore(a.arvore) + "\n";
    if (r.sem_restricoes) continue;
    if (perfil.argumentos) s += "Símbolo inicial: " + utf8(a.inicio) + "\n";
    if (perfil.esquemas) s += "Estrutura funcional:\n" + texto_estrutura_f(a.estrutura_f);
    if (perfil.categorias_por_tracos) {
      s += "Traços das folhas:\n";
      tracos_das_folhas(a.arvore, s);
    }
  }
  if (r.desfecho == Desfecho::analises && r.total > r.analises.size())
    s += "\n(mostradas as " + std::to_string(r.analises.size()) + " primeiras" +
         (r.parada == Parada::nenhuma    ? std::string()
          : r.parada == Parada::cancelada ? std::string("; a listagem foi cancelada")
                                          : "; a listagem parou no " + texto_parada(r.parada)) +
         ")\n";
  return s;
}

namespace {

// A whole generation through EscritaGeracao, into one string.
std::string escrever_geracao(const ResultadoGeracao& r, bool json) {
  std::string s;
  EscritaGeracao escrita(json, [&s](std::string_view pedaco) { s += pedaco; });
  std::vector<std::string_view> palavras;
  for (const auto& frase : r.frases) {
    palavras.assign(frase.begin(), frase.end());
    escrita.frase(palavras);
  }
  escrita.fim(r);
  return s;
}

}  // namespace

std::string texto_geracao(const ResultadoGeracao& r) { return escrever_geracao(r, false); }

EscritaGeracao::EscritaGeracao(bool json, std::function<void(std::string_view)> escrever)
    : json_(json), escrever_(std::move(escrever)) {
  if (json_) pendente_ = "{\n  \"frases\": [";
}

void EscritaGeracao::frase(const std::vector<std::string_view>& palavras) {
  std::string& texto = json_ ? frase_ : pendente_;
  if (json_) texto.clear();
  for (size_t k = 0; k < palavras.size(); ++k) {
    if (k) texto += ' ';
    anexar_utf8(texto, palavras[k]);
  }
  if (json_) {
    pendente_ += frases_ == 0 ? "\n    " : ",\n    ";
    anexar_string_json(pendente_, texto);
  } else {
    pendente_ += '\n';
  }
  ++frases_;
  if (pendente_.size() >= kPedaco) esvaziar();
}

void EscritaGeracao::fim(const ResultadoGeracao& estado) {
  estado_ = estado;
  estado_.frases.clear();
  if (json_) {
    // The members after "frases", in byte order, laid out as in any
    // document: the inside of their own object's text.
    pendente_ += frases_ == 0 ? "]" : "\n  ]";
    nlohmann::json resto = nlohmann::json::object();
    if (!estado.comprimentos_incompletos.empty()) resto["aviso"] = texto_incompletos(estado);
    resto["avisos"] = todos_os_avisos(estado.gramatica, {});
    resto["gramatica_cortada"] = estado.gramatica.cortada;
    resto["comprimentos_incompletos"] = estado.comprimentos_incompletos;
    resto["interrompida"] = estado.interrompida;
    if (estado.parada != Parada::nenhuma) resto["parada"] = nome_parada(estado.parada);
    const std::string membros = escrever_json(resto, {});
    pendente_ += ',';
    pendente_.append(membros, 1, membros.size() - 2);  // without the braces: "\n  ...\n"
    pendente_ += "}\n";
  }
  esvaziar();
}

void EscritaGeracao::esvaziar() {
  if (!pendente_.empty()) escrever_(pendente_);
  pendente_.clear();
}

std::string json_analise(const ResultadoAnalise& r) {
  std::string s;
  json_analise(r, [&s](std::string_view pedaco) { s += pedaco; });
  return s;
}

void json_analise(const ResultadoAnalise& r, const std::function<void(std::string_view)>& escrever) {
  nlohmann::json o;
  o["formalismo"] = nome_formalismo(r.formalismo);
  o["sem_restricoes"] = r.sem_restricoes;
  nlohmann::json palavras = nlohmann::json::array();
  for (const std::string& p : r.palavras) palavras.push_back(utf8(p));
  o["palavras"] = std::move(palavras);
  o["avisos"] = todos_os_avisos(r.gramatica, r.avisos);
  o["gramatica_cortada"] = r.gramatica.cortada;
  o["desfecho"] = nome_desfecho(r.desfecho);
  o["total"] = json_contagem(r.total);
  o["contagem"] = texto_contagem(r, true);
  o["exato"] = r.exato_na_gramatica_escrita();
  if (r.desfecho == Desfecho::interrompida) {
    nlohmann::json p;
    p["limite"] = nome_parada(r.parada);
    p["arvores_examinadas"] = r.arvores_examinadas;
    p["mensagem"] = texto_interrompida(r);
    o["interrupcao"] = std::move(p);
  }
  // The trees were counted but their listing stopped on a limit.
  if (r.desfecho == Desfecho::analises && r.parada != Parada::nenhuma) o["listagem_parou"] = nome_parada(r.parada);
  nlohmann::json analises = nlohmann::json::array();
  for (const Analise& a : r.analises) {
    nlohmann::json j;
    j["arvore"] = nullptr;  // written from the tree itself, below
    j["texto"] = texto_arvore(a.arvore);
    if (perfil_de(r.formalismo).argumentos && !r.sem_restricoes) j["inicio"] = utf8(a.inicio);
    if (perfil_de(r.formalismo).esquemas && !r.sem_restricoes) {
      DesenhoDeEstruturas desenho(a.estrutura_f);
      j["estrutura_f"] = a.estrutura_f.vazia() ? nlohmann::json::object() : json_estrutura(desenho, 0);
    }
    analises.push_back(std::move(j));
  }
  o["analises"] = std::move(analises);
  if (perfil_de(r.formalismo).categorias_por_tracos && !r.sem_restricoes) o["aviso"] = kAvisoGpsg;
  if (r.desfecho == Desfecho::nenhuma) {
    nlohmann::json f;
    if (r.posicao_falha >= 0) f["posicao"] = r.posicao_falha + 1;
    if (r.posicao_falha >= 0 && static_cast<size_t>(r.posicao_falha) < r.palavras.size())
      f["palavra"] = utf8(r.palavras[r.posicao_falha]);
    if (!r.motivo.empty()) f["motivo"] = utf8(r.motivo);
    f["mensagem"] = texto_falha(r);
    if (r.diagnostico) {
      const DiagnosticoRecusa& d = *r.diagnostico;
      nlohmann::json x;
      x["texto"] = texto_diagnostico(r);
      x["desconhecida"] = d.desconhecida;
      if (d.desconhecida) {
        if (d.dica != DiagnosticoRecusa::Dica::nenhuma) x["dica"] = nome_dica(d.dica);
        if (!d.sugestao.empty()) x["sugestao"] = utf8(d.sugestao);
      } else {
        nlohmann::json esperadas = nlohmann::json::array();
        for (const DiagnosticoRecusa::Esperada& e : d.esperadas)
          esperadas.push_back({{"categoria", utf8(e.categoria)}, {"palavra", utf8(e.palavra)}});
        x["esperadas"] = std::move(esperadas);
        x["esperadas_completas"] = d.esperadas_completas;
        if (!d.esperadas_completas) x["parada"] = nome_parada(d.parada);
      }
      f["explicacao"] = std::move(x);
    }
    o["falha"] = std::move(f);
  }
  if (r.desfecho == Desfecho::nenhuma && r.recusa) {
    const RecusaLFG& x = *r.recusa;
    const EstruturasF e = estruturas_com_falta(x);
    nlohmann::json j;
    j["arvore"] = nullptr;
    j["texto"] = texto_arvore(x.analise.arvore);
    DesenhoDeEstruturas desenho(e);
    j["estrutura_f"] = e.vazia() ? nlohmann::json::object() : json_estrutura(desenho, 0, x.estrutura_em_falta);
    j["falta"] = nome_da_falta(x.falta);
    j["estrutura_em_falta"] = x.estrutura_em_falta >= 0 ? nlohmann::json(x.estrutura_em_falta + 1) : nlohmann::json();
    j["atributo_em_falta"] = utf8(x.atributo_em_falta);
    if (x.estrutura_em_falta > 0 && !desenho.desenhada(x.estrutura_em_falta))
      j["estrutura_da_falta"] = json_estrutura(desenho, x.estrutura_em_falta, x.estrutura_em_falta);
    o["recusa"] = std::move(j);
  }
  // The document is whole, so its values no longer move: the trees are
  // tied to the places they take.
  std::vector<std::pair<const nlohmann::json*, const NoArvore*>> arvores;
  for (size_t k = 0; k < r.analises.size(); ++k) arvores.emplace_back(&o["analises"][k]["arvore"], &r.analises[k].arvore);
  if (o.contains("recusa")) arvores.emplace_back(&o["recusa"]["arvore"], &r.recusa->analise.arvore);
  escrever(escrever_json(o, arvores, &escrever) + "\n");
}

std::string json_geracao(const ResultadoGeracao& r) { return escrever_geracao(r, true); }

std::string texto_incompletos(const ResultadoGeracao& r) {
  if (r.comprimentos_incompletos.empty()) return "";
  std::string s = "geração incompleta (" + texto_parada(r.parada) + "): podem faltar frases de ";
  for (size_t k = 0; k < r.comprimentos_incompletos.size(); ++k) {
    if (k) s += k + 1 == r.comprimentos_incompletos.size() ? " e " : ", ";
    s += std::to_string(r.comprimentos_incompletos[k]);
  }
  return s + (r.comprimentos_incompletos.size() == 1 && r.comprimentos_incompletos[0] == 1 ? " palavra" : " palavras");
}

}  // namespace velcora
