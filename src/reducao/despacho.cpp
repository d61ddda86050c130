// The dispatch table of the reduction commands.
#include "reducao/despacho.h"

#include <stdexcept>

#include "readers/leitores.h"
#include "store/plataforma.h"
#include "writers/escritores.h"

namespace velcora {

namespace {

// The writers under one signature: those that ask nothing ignore the dialogs,
// and only the writer to GPSG is handed the store to change.
void para_dcg_de_lfg(Armazem& a, Tutorial& t, Saida& g, Dialogos&) { reduz_lfg_dcg(a, t, g); }
void para_dcg_de_gpsg(Armazem& a, Tutorial& t, Saida& g, Dialogos&) { reduz_gpsg_dcg(a, t, g); }
void para_lfg_de_dcg(Armazem& a, Tutorial& t, Saida& g, Dialogos& d) { reduz_dcg_lfg(a, t, g, d); }
void para_lfg_de_gpsg(Armazem& a, Tutorial& t, Saida& g, Dialogos& d) { reduz_gpsg_lfg(a, t, g, d); }

// A formalism paired with itself has no row, which is what makes par_de_reducao throw for it.
// reduz_para_gpsg already has the Escritor signature, so it needs no adapter.
const ParDeReducao kPares[] = {
    {Formalismo::LFG, Formalismo::DCG, extrai_lfg, para_dcg_de_lfg},
    {Formalismo::GPSG, Formalismo::DCG, extrai_gpsg, para_dcg_de_gpsg},
    {Formalismo::DCG, Formalismo::LFG, extrai_dcg, para_lfg_de_dcg},
    {Formalismo::GPSG, Formalismo::LFG, extrai_gpsg, para_lfg_de_gpsg},
    {Formalismo::DCG, Formalismo::GPSG, extrai_dcg, reduz_para_gpsg},
    {Formalismo::LFG, Formalismo::GPSG, extrai_lfg, reduz_para_gpsg},
};

}  // namespace

void recusar_entrada_que_eh_saida(const ContextoReducao& ctx, const std::filesystem::path& entrada,
                                  std::string_view qual, std::string_view perda) {
  // The names go through ctx.caminho, as in reduzir, so the paths compared are the very ones the
  // sinks will open.
  for (const char* nome : {"tutorial", "formalismo_gerado"})
    recusar_saida_que_eh_entrada(entrada, ctx.caminho(nome), qual, perda);
}

std::span<const ParDeReducao> pares_de_reducao() { return kPares; }

// The reference points into the static kPares, so it stays valid after the call. GPSG to LFG, for
// instance, stops at the fourth row: extrai_gpsg with para_lfg_de_gpsg.
const ParDeReducao& par_de_reducao(Formalismo fonte, Formalismo alvo) {
  for (const auto& par : kPares)
    if (par.fonte == fonte && par.alvo == alvo) return par;
  throw std::invalid_argument("Uma gramática " + nome_formalismo(fonte) + " não é reduzida a " +
                              nome_formalismo(alvo) + ": escolha um dos outros dois formalismos.");
}

void executar_reducao(const ParDeReducao& par, const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial,
                      Saida& gerado, Dialogos& dialogos) {
  tutorial.abrir();
  // The reader must finish first, since the writer takes its grammar from `armazem` alone. If
  // either throws, fechar is skipped and the caller has to release the sinks.
  par.leitor(gramatica, armazem, tutorial);
  par.escritor(armazem, tutorial, gerado, dialogos);
  tutorial.fechar();
}

void reduzir(ContextoReducao& ctx, Formalismo fonte, Formalismo alvo) {
  reduzir(ctx, fonte, alvo, FonteGramatica::arquivo(ctx.arquivo_atual));
}

void reduzir(ContextoReducao& ctx, Formalismo fonte, Formalismo alvo, const FonteGramatica& gramatica) {
  // Looked up before anything is touched: an invalid pair throws with the lists of `ctx` and both
  // output files unchanged.
  const ParDeReducao& par = par_de_reducao(fonte, alvo);
  // Emptied ahead of the refusal below, so that a refused reduction doesn't show the limits and
  // marks of the previous one.
  ctx.limites_excedidos.clear();
  ctx.marcas_de_linhas.clear();
  // Creating "tutorial" or "formalismo_gerado" would empty a grammar that is
  // one of them before or after it is read.
  recusar_entrada_que_eh_saida(ctx, ctx.arquivo_atual, "A gramática", "a gramática");
  SaidaArquivo arquivo_tutorial(ctx.caminho("tutorial"));
  SaidaArquivo arquivo_gerado(ctx.caminho("formalismo_gerado"));
  Tutorial tutorial(arquivo_tutorial);
  try {
    executar_reducao(par, gramatica, ctx.armazem, tutorial, arquivo_gerado,
                     ctx.dialogos);
  } catch (...) {
    arquivo_gerado.liberar();
    tutorial.liberar();
    // `tutorial` is local and ends with this call, so its limits and marks are copied to `ctx` on
    // failure too; the front ends can then show what was found before the error.
    ctx.limites_excedidos = tutorial.limites_excedidos();
    ctx.marcas_de_linhas = tutorial.marcas();
    throw;
  }
  ctx.limites_excedidos = tutorial.limites_excedidos();
  ctx.marcas_de_linhas = tutorial.marcas();
}

}  // namespace velcora
