// The page's door to the core: a reduction on memory sinks, the reader's
// marks of a grammar, and the analysis, generation and verification of a
// session as the core's own JSON and report lines. The page loads this
// module twice: in the page itself for the reader and the reductions (a
// pass takes milliseconds), and in a worker for the analysis, generation
// and verification, which may run for seconds. Grammar, generated grammar and
// trace cross as Windows-1252 bytes (Uint8Array); everything shown crosses
// as UTF-8 text.
//
// The questions of a reduction. The core asks them synchronously, while a
// page can only show a dialog and wait for a click between two calls. So the
// writer, which asks them, is run from the start with the answers given so
// far: when it asks a question beyond them, the pass stops there and the
// question goes back to the page, which shows it in its own dialog and asks
// for another pass with one more answer. The reader runs once (class
// Reducao). A pass takes milliseconds, and the same store with the same
// answers asks the same questions and writes the same bytes, so the last
// pass is exactly the reduction the desktop makes with those answers. This
// needs neither a suspended stack (Asyncify, which would grow the module,
// slow every call and does not combine with WebAssembly exceptions) nor a
// worker blocked on shared memory (which needs cross-origin isolation
// headers that a plain static server does not send).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "analise/matriz_f.h"
#include "analise/sessao.h"
#include "reducao/despacho.h"
#include "store/cp1252.h"
#include "store/dialogos.h"
#include "store/fonte_gramatica.h"
#include "store/saida.h"
#include "store/tutorial.h"

using emscripten::val;

namespace velcora::web {
namespace {

// The bytes of a Uint8Array (or of an ArrayBuffer view) as a string.
std::string bytes_de(const val& vetor) { return vetor.as<std::string>(); }

// A copy of the bytes as a Uint8Array that outlives this call.
val uint8array(const std::string& bytes) {
  val copia = val::global("Uint8Array").new_(bytes.size());
  copia.call<void>("set", val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()))));
  return copia;
}

const char* nome_botao(Botao b) {
  switch (b) {
    case Botao::ok: return "ok";
    case Botao::cancelar: return "cancelar";
    case Botao::sim: return "sim";
    case Botao::nao: return "nao";
    case Botao::nenhum: break;
  }
  return "nenhum";
}

const char* nome_tipo(TipoMensagem t) {
  switch (t) {
    case TipoMensagem::aviso: return "aviso";
    case TipoMensagem::erro: return "erro";
    case TipoMensagem::informacao: return "informacao";
    case TipoMensagem::confirmacao: return "confirmacao";
  }
  return "informacao";
}

// Thrown by RespostasDaPagina at the first question without an answer; no
// part of the core catches it, so the run ends there.
struct PerguntaPendente {};

// Answers the questions from the page's list: for a message box the name of
// the button pressed ("sim", "nao", "ok", "cancelar", "nenhum"), for an
// input box {texto} on OK or {cancelado: true}.
class RespostasDaPagina : public Dialogos {
 public:
  explicit RespostasDaPagina(const val& respostas) : respostas_(respostas), total_(respostas["length"].as<unsigned>()) {}

  Botao MessageDlg(const std::string& texto, TipoMensagem tipo, const std::vector<Botao>& botoes) override {
    if (proxima_ >= total_) {
      pergunta_ = val::object();
      pergunta_.set("tipo", "MessageDlg");
      pergunta_.set("texto", utf8(texto));
      pergunta_.set("icone", nome_tipo(tipo));
      val nomes = val::array();
      for (Botao b : botoes) nomes.call<void>("push", std::string(nome_botao(b)));
      pergunta_.set("botoes", nomes);
      throw PerguntaPendente{};
    }
    const std::string resposta = respostas_[proxima_++].as<std::string>();
    for (Botao b : botoes)
      if (resposta == nome_botao(b)) return b;
    return Botao::nenhum;
  }

  std::string InputBox(const std::string& titulo, const std::string& prompt, const std::string& padrao) override {
    if (proxima_ >= total_) {
      pergunta_ = val::object();
      pergunta_.set("tipo", "InputBox");
      pergunta_.set("titulo", utf8(titulo));
      pergunta_.set("prompt", utf8(prompt));
      pergunta_.set("padrao", utf8(padrao));
      throw PerguntaPendente{};
    }
    const val resposta = respostas_[proxima_++];
    if (!resposta["texto"].isString()) return padrao;
    return cp1252(resposta["texto"].as<std::string>());
  }

  const val& pergunta() const { return pergunta_; }

 private:
  val respostas_;
  unsigned total_;
  unsigned proxima_ = 0;
  val pergunta_ = val::undefined();
};

val linhas(const std::vector<std::string>& textos) {
  val lista = val::array();
  for (const auto& t : textos) lista.call<void>("push", t);
  return lista;
}

val marcas_de(const std::vector<MarcaDeLinha>& marcas) {
  val lista = val::array();
  for (const MarcaDeLinha& m : marcas) {
    val marca = val::object();
    marca.set("linha", m.linha);
    marca.set("motivo", m.motivo);
    // Byte columns of the file as given; the page maps them to its editor's.
    if (m.ate > m.de) {
      marca.set("de", m.de);
      marca.set("ate", m.ate);
    }
    lista.call<void>("push", marca);
  }
  return lista;
}

Formalismo formalismo(const std::string& nome) {
  auto f = formalismo_do_nome(nome);
  if (!f) throw std::invalid_argument("formalismo desconhecido: " + nome);
  return *f;
}

// The message of the exception being handled (UTF-8, as the core words them).
std::string mensagem_do_erro() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "erro desconhecido";
  }
}

// A reduction in passes. The reader runs once, when the reduction is made:
// the questions all come from the writer, so every pass starts from a copy
// of the store the reader left and from the trace it wrote, and runs the
// writer with the answers given so far; the sinks then hold what one
// executar_reducao (begin the trace, reader, writer, end the trace) writes.
class Reducao {
 public:
  Reducao(const std::string& fonte, const std::string& alvo, const val& gramatica) : tutorial_(memoria_) {
    try {
      par_ = &par_de_reducao(formalismo(fonte), formalismo(alvo));
      tutorial_.abrir();
      par_->leitor(FonteGramatica::bytes(bytes_de(gramatica)), lido_, tutorial_);
    } catch (...) {
      erro_ = mensagem_do_erro();
    }
  }

  // One pass with `respostas`. The result's "estado" is "pergunta" (with
  // "pergunta", the next question), "concluida" (with "gerado" and
  // "tutorial" as bytes) or "erro" (with "erro"); "limites" and "marcas"
  // (the reader's marks of the grammar's lines) come with each.
  val passo(const val& respostas) const {
    val resultado = val::object();
    SaidaMemoria memoria, gerado;
    Tutorial tutorial(memoria);
    RespostasDaPagina dialogos(respostas);
    if (!erro_.empty()) {
      resultado.set("estado", "erro");
      resultado.set("erro", erro_);
    } else {
      try {
        Armazem armazem = lido_;
        memoria.abrir();
        memoria.escrever(memoria_.texto());
        par_->escritor(armazem, tutorial, gerado, dialogos);
        tutorial.fechar();
        resultado.set("estado", "concluida");
        resultado.set("gerado", uint8array(gerado.texto()));
        resultado.set("tutorial", uint8array(memoria.texto()));
      } catch (const PerguntaPendente&) {
        resultado.set("estado", "pergunta");
        resultado.set("pergunta", dialogos.pergunta());
      } catch (...) {
        resultado.set("estado", "erro");
        resultado.set("erro", mensagem_do_erro());
      }
    }
    std::vector<std::string> limites = tutorial_.limites_excedidos();
    for (const auto& l : tutorial.limites_excedidos()) limites.push_back(l);
    resultado.set("limites", linhas(limites));
    resultado.set("marcas", marcas_de(tutorial_.marcas()));
    return resultado;
  }

 private:
  const ParDeReducao* par_ = nullptr;
  Armazem lido_;
  SaidaMemoria memoria_;  // the reader's trace
  Tutorial tutorial_;     // over memoria_, with the reader's limits and marks
  std::string erro_;      // why the reader failed, if it did
};

// What the reader makes of a grammar without reducing it: the lines it
// marks and the limits it reports, for the editor.
val ler(const std::string& fonte, const val& gramatica) {
  val resultado = val::object();
  try {
    const Sessao sessao(FonteGramatica::bytes(bytes_de(gramatica)), formalismo(fonte));
    resultado.set("limites", linhas(sessao.leitura().limites_excedidos));
    resultado.set("marcas", marcas_de(sessao.leitura().marcas));
  } catch (...) {
    resultado.set("erro", mensagem_do_erro());
    resultado.set("limites", val::array());
    resultado.set("marcas", val::array());
  }
  return resultado;
}

Sessao sessao_de(const std::string& fonte, const val& gramatica) {
  return Sessao(FonteGramatica::bytes(bytes_de(gramatica)), formalismo(fonte));
}

std::string json_do_erro() {
  val erro = val::object();
  erro.set("erro", mensagem_do_erro());
  return val::global("JSON").call<std::string>("stringify", erro);
}

// Analyses shown at a time, as in the window.
constexpr std::size_t kPorPagina = 100;

// Matrix `k` of `desenho` as the page draws it, numbered as the window
// numbers it (index + 1, the number the tree's nodes carry): {indice,
// linhas: [{atributo, valor | sub, destacada}]}, attributes in the order
// they were set; the line of attribute `atributo` of structure `falta` is
// the one marked.
nlohmann::json matriz_json(DesenhoDeEstruturas& desenho, int k, int falta = -1, const std::string& atributo = {}) {
  struct Construtor : DesenhoDeEstruturas::Visitante {
    int falta;
    const std::string& atributo_em_falta;
    std::vector<std::pair<nlohmann::json, int>> abertas;  // with the structure's index
    nlohmann::json raiz;
    Construtor(int f, const std::string& a) : falta(f), atributo_em_falta(a) {}
    void abrir(int k) override {
      abertas.emplace_back(nlohmann::json{{"indice", k + 1}, {"linhas", nlohmann::json::array()}}, k);
    }
    void atributo(const TracoF& t) override {
      abertas.back().first["linhas"].push_back(
          {{"atributo", utf8(t.atributo)}, {"destacada", abertas.back().second == falta && t.atributo == atributo_em_falta}});
    }
    void valor(const ValorF& v) override { abertas.back().first["linhas"].back()["valor"] = texto_do_valor(v); }
    void etiqueta(int k) override {
      abertas.back().first["linhas"].back()["valor"] = "[" + std::to_string(k + 1) + "]";
    }
    void fechar(int) override {
      nlohmann::json feita = std::move(abertas.back().first);
      abertas.pop_back();
      if (abertas.empty())
        raiz = std::move(feita);
      else
        abertas.back().first["linhas"].back()["sub"] = std::move(feita);
    }
  } construtor(falta, atributo);
  desenho.desenhar(k, construtor);
  return std::move(construtor.raiz);
}

// The number of each node's f-structure matrix, the tree walked in preorder
// as the JSON writes its nodes (0 for a node without one). Over a stack of
// its own: a tree may be deeper than recursion allows.
nlohmann::json numeros_dos_nos(const NoArvore& raiz) {
  nlohmann::json numeros = nlohmann::json::array();
  std::vector<const NoArvore*> pilha{&raiz};
  while (!pilha.empty()) {
    const NoArvore* no = pilha.back();
    pilha.pop_back();
    numeros.push_back(no->estrutura_f >= 0 ? no->estrutura_f + 1 : 0);
    for (auto f = no->filhos.rbegin(); f != no->filhos.rend(); ++f) pilha.push_back(&*f);
  }
  return numeros;
}

// A refused LFG tree as the window shows it: its structures as far as they
// were built, the one at fault drawn on its own when the root's matrix does
// not reach it.
nlohmann::json vista_da_recusa(const RecusaLFG& x) {
  nlohmann::json vista{{"numeros", numeros_dos_nos(x.analise.arvore)}};
  const EstruturasF e = estruturas_com_falta(x);
  if (e.vazia()) return vista;
  DesenhoDeEstruturas desenho(e);
  vista["matriz"] = matriz_json(desenho, 0, x.estrutura_em_falta, x.atributo_em_falta);
  if (x.estrutura_em_falta > 0 && !desenho.desenhada(x.estrutura_em_falta)) {
    DesenhoDeEstruturas so_a_falta(e);
    vista["matriz"] = matriz_json(so_a_falta, x.estrutura_em_falta, x.estrutura_em_falta, x.atributo_em_falta);
  }
  return vista;
}

// The page of analyses of `frase` (UTF-8, read as the command line and the
// window read it) that begins at analysis `primeira` (0-based), as the
// window fetches it: {"resultado": the JSON of json_analise with the page's
// analyses only, "vista": {"primeira", "analises": [{numeros, matriz?}],
// "recusa"?}}, or {"erro": ...}.
std::string analisar(const std::string& fonte, const val& gramatica, const std::string& frase, bool sem_restricoes,
                     double primeira_pedida) {
  try {
    const std::size_t primeira = primeira_pedida > 0 ? static_cast<std::size_t>(primeira_pedida) : 0;
    OpcoesAnalise opcoes;
    opcoes.sem_restricoes = sem_restricoes;
    opcoes.limite = primeira + kPorPagina;
    ResultadoAnalise r = sessao_de(fonte, gramatica).analisar(frase, opcoes);
    r.analises.erase(r.analises.begin(), r.analises.begin() + static_cast<std::ptrdiff_t>(std::min(primeira, r.analises.size())));
    nlohmann::json vista{{"primeira", primeira}, {"analises", nlohmann::json::array()}};
    for (const Analise& a : r.analises) {
      nlohmann::json v{{"numeros", numeros_dos_nos(a.arvore)}};
      if (!a.estrutura_f.vazia()) {
        DesenhoDeEstruturas desenho(a.estrutura_f);
        v["matriz"] = matriz_json(desenho, 0);
      }
      vista["analises"].push_back(std::move(v));
    }
    if (r.recusa) vista["recusa"] = vista_da_recusa(*r.recusa);
    return "{\"resultado\":" + json_analise(r) + ",\"vista\":" + vista.dump() + "}";
  } catch (...) {
    return json_do_erro();
  }
}

// Keeps the sentences of a generation and tells `progresso` (a function of
// the page, called with the number found) every so many.
class ColetaComProgresso : public ColetaGeracao {
 public:
  explicit ColetaComProgresso(val progresso) : progresso_(std::move(progresso)) {}
  void frase(const std::vector<std::string_view>& palavras) override {
    ColetaGeracao::frase(palavras);
    if (resultado.frases.size() % 64 == 0 && progresso_.typeOf().as<std::string>() == "function")
      progresso_(static_cast<double>(resultado.frases.size()));
  }

 private:
  val progresso_;
};

// The sentences of 1 to n words, at most `limite`, with `progresso` told
// how many were found as they come: {"resultado": the JSON of json_geracao,
// "incompletos": texto_incompletos}, or {"erro": ...}.
std::string gerar(const std::string& fonte, const val& gramatica, int n, int limite, val progresso) {
  try {
    OpcoesAnalise opcoes;
    opcoes.limite = limite > 0 ? static_cast<std::size_t>(limite) : 0;
    ColetaComProgresso coleta(std::move(progresso));
    sessao_de(fonte, gramatica).gerar(n, opcoes, coleta);
    return "{\"resultado\":" + json_geracao(coleta.resultado) + ",\"incompletos\":" +
           nlohmann::json(texto_incompletos(coleta.resultado)).dump() + "}";
  } catch (...) {
    return json_do_erro();
  }
}

const char* nome_tipo(LinhaVerificacao::Tipo t) {
  switch (t) {
    case LinhaVerificacao::Tipo::titulo: return "titulo";
    case LinhaVerificacao::Tipo::leitura: return "leitura";
    case LinhaVerificacao::Tipo::aviso: return "aviso";
    case LinhaVerificacao::Tipo::secao: return "secao";
    case LinhaVerificacao::Tipo::texto: return "texto";
    case LinhaVerificacao::Tipo::frase: return "frase";
    case LinhaVerificacao::Tipo::nota: return "nota";
  }
  return "texto";
}

// The report of the grammar against its reduction, up to n words, as the
// lines every front end renders: {iguais, linhas: [{tipo, texto, lado?,
// arvore?}]} ("titulo", "leitura", "aviso", "secao", "texto", "frase",
// "nota"; a "frase" names the grammar that accepts it, "fonte" or
// "resultado"), or {erro}.
std::string verificar(const std::string& fonte, const val& gramatica, const std::string& alvo, const val& gerado, int n) {
  try {
    Verificacao v = verificar_reducao(sessao_de(fonte, gramatica), sessao_de(alvo, gerado), n);
    nlohmann::json linhas = nlohmann::json::array();
    for (const LinhaVerificacao& l : linhas_verificacao(v, true)) {
      nlohmann::json linha{{"tipo", nome_tipo(l.tipo)}, {"texto", l.texto}};
      if (l.tipo == LinhaVerificacao::Tipo::frase) {
        linha["lado"] = l.lado == LinhaVerificacao::Lado::fonte ? "fonte" : "resultado";
        linha["arvore"] = l.arvore;
      }
      linhas.push_back(std::move(linha));
    }
    return nlohmann::json{{"iguais", v.iguais()}, {"linhas", std::move(linhas)}}.dump();
  } catch (...) {
    return json_do_erro();
  }
}

// The editor's text (UTF-8) as the grammar file's bytes.
val para_cp1252(const std::string& texto) { return uint8array(cp1252(texto)); }

// The formalism a file name gives, as the window recognises it: "DCG",
// "LFG", "GPSG", or "" when the name is not recognised.
std::string formalismo_do_arquivo(const std::string& nome) {
  auto f = formalismo_da_extensao(std::filesystem::path(nome));
  return f ? nome_formalismo(*f) : "";
}

}  // namespace
}  // namespace velcora::web

EMSCRIPTEN_BINDINGS(velcora) {
  emscripten::class_<velcora::web::Reducao>("Reducao")
      .constructor<const std::string&, const std::string&, const emscripten::val&>()
      .function("passo", &velcora::web::Reducao::passo);
  emscripten::function("ler", &velcora::web::ler);
  emscripten::function("analisar", &velcora::web::analisar);
  emscripten::function("gerar", &velcora::web::gerar);
  emscripten::function("verificar", &velcora::web::verificar);
  emscripten::function("para_cp1252", &velcora::web::para_cp1252);
  emscripten::function("formalismo_do_arquivo", &velcora::web::formalismo_do_arquivo);
}
