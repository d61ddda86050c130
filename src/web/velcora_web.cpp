// The page's door to the core: a reduction on memory sinks, the reader's
// marks of a grammar, and the analysis, generation and verification of a
// session as the core's own JSON and text. Grammar, generated grammar and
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

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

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
    // Byte columns; the page decodes Windows-1252, one character a byte.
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
    // A DCG is read as Prolog reads it: its notices are what the editor says.
    resultado.set("limites", linhas(sessao.programa() ? sessao.avisos() : sessao.leitura().limites_excedidos));
    resultado.set("marcas", marcas_de(sessao.marcas()));
  } catch (...) {
    resultado.set("erro", mensagem_do_erro());
    resultado.set("limites", val::array());
    resultado.set("marcas", val::array());
  }
  return resultado;
}

// `leitura_dcg`: a grammar a reduction wrote is read by its reader.
Sessao sessao_de(const std::string& fonte, const val& gramatica, LeituraDCG leitura_dcg = LeituraDCG::prolog) {
  return Sessao(FonteGramatica::bytes(bytes_de(gramatica)), formalismo(fonte), leitura_dcg);
}

std::string json_do_erro() {
  val erro = val::object();
  erro.set("erro", mensagem_do_erro());
  return val::global("JSON").call<std::string>("stringify", erro);
}

// `gerada`: the grammar is the one a reduction wrote.
LeituraDCG leitura_de(bool gerada) { return gerada ? LeituraDCG::reducao : LeituraDCG::prolog; }

// The JSON of json_analise for `frase` (UTF-8, read as the command line and
// the window read it), or {"erro": ...}.
std::string analisar(const std::string& fonte, const val& gramatica, const std::string& frase, bool sem_restricoes,
                     bool gerada) {
  try {
    OpcoesAnalise opcoes;
    opcoes.sem_restricoes = sem_restricoes;
    return json_analise(sessao_de(fonte, gramatica, leitura_de(gerada)).analisar(frase, opcoes));
  } catch (...) {
    return json_do_erro();
  }
}

// The JSON of json_geracao for the sentences of 1 to n words, at most `limite`.
std::string gerar(const std::string& fonte, const val& gramatica, int n, int limite, bool gerada) {
  try {
    OpcoesAnalise opcoes;
    opcoes.limite = limite > 0 ? static_cast<std::size_t>(limite) : 0;
    return json_geracao(sessao_de(fonte, gramatica, leitura_de(gerada)).gerar(n, opcoes));
  } catch (...) {
    return json_do_erro();
  }
}

// texto_verificacao of the grammar against its reduction, up to n words.
val verificar(const std::string& fonte, const val& gramatica, const std::string& alvo, const val& gerado, int n) {
  val resultado = val::object();
  try {
    Verificacao v = verificar_reducao(sessao_de(fonte, gramatica), sessao_de(alvo, gerado, LeituraDCG::reducao), n);
    resultado.set("iguais", v.iguais());
    resultado.set("texto", texto_verificacao(v));
  } catch (...) {
    resultado.set("erro", mensagem_do_erro());
  }
  return resultado;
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
