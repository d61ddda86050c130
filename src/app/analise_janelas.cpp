// The Ferramentas menu's windows, each grammar read once per showing.
#include "app/analise_janelas.h"

#include "app/analise_form.h"
#include "app/analise_gramatica.h"
#include "app/comando.h"
#include "app/geracao_form.h"
#include "app/passo_a_passo_form.h"
#include "analise/sessao.h"
#include "app/verificacao_form.h"

namespace velcora {

namespace {

// The caption's name of a grammar: its file's name and formalism.
QString nome_da_gramatica(const std::filesystem::path& arquivo, Formalismo formalismo) {
  // Only the last part of the path goes in, so grammars of the same file name and formalism in
  // different folders get the same caption.
  return exibir(arquivo.filename()) + QString::fromStdString(" (" + nome_formalismo(formalismo) + ")");
}

// The sentences compared by the verification: the length that the help
// grammars' reductions answer in well under a second.
constexpr int kPalavrasVerificadas = 6;

}  // namespace

// `plataforma` is kept as a reference and used at every showing, so it must outlive this object.
JanelasDeAnalise::JanelasDeAnalise(Plataforma& plataforma, QWidget* principal)
    : QObject(principal), plataforma_(plataforma), principal_(principal) {}

// The first call creates the window and later calls return the same one, as in the three getters
// below. The pointer is never reset, so nothing may delete a window while this object is still in
// use, for instance by having it deleted on closing.
TAnaliseForm* JanelasDeAnalise::analise() {
  if (!AnaliseForm_) AnaliseForm_ = new TAnaliseForm(plataforma_, principal_);
  return AnaliseForm_;
}

TGeracaoForm* JanelasDeAnalise::geracao() {
  if (!GeracaoForm_) GeracaoForm_ = new TGeracaoForm(plataforma_, principal_);
  return GeracaoForm_;
}

TPassoAPassoForm* JanelasDeAnalise::passos() {
  if (!PassoAPassoForm_) PassoAPassoForm_ = new TPassoAPassoForm(plataforma_, principal_);
  return PassoAPassoForm_;
}

TVerificacaoForm* JanelasDeAnalise::verificacao() {
  if (!VerificacaoForm_) VerificacaoForm_ = new TVerificacaoForm(plataforma_, principal_);
  return VerificacaoForm_;
}

// The grammar is read before the window is touched: if reading throws, the window keeps what it
// had and is not shown.
void JanelasDeAnalise::analisar_frase(const std::filesystem::path& arquivo, Formalismo formalismo) {
  GramaticaParaAnalise gramatica = ler_para_analise(arquivo, formalismo);
  analise()->preparar(nome_da_gramatica(arquivo, formalismo), gramatica.analisar, arquivo);
  plataforma_.ShowModal(analise());
}

void JanelasDeAnalise::passo_a_passo(const std::filesystem::path& arquivo, Formalismo formalismo) {
  const Sessao sessao(FonteGramatica::arquivo(arquivo), formalismo);
  // The lambda holds its own copy of the session, since it can be called after this function's
  // locals are gone; each sentence then uses the grammar as read above.
  passos()->preparar(nome_da_gramatica(arquivo, formalismo), [sessao](const std::string& frase, const std::atomic<bool>& cancelar) {
    OpcoesAnalise opcoes;
    opcoes.cancelar = &cancelar;
    return sessao.passo_a_passo(frase, opcoes);
  });
  plataforma_.ShowModal(passos());
}

void JanelasDeAnalise::gerar_frases(const std::filesystem::path& arquivo, Formalismo formalismo) {
  GramaticaParaAnalise gramatica = ler_para_analise(arquivo, formalismo);
  const QString nome = nome_da_gramatica(arquivo, formalismo);
  // A sentence chosen in the generation window is analysed by the grammar that was read with its
  // generator, even if the file has been saved again since. `preparar` comes first because it
  // supplies the function that `analisar_frase` needs and forgets the analyses shown before.
  geracao()->preparar(nome, gramatica.gerar, [this, nome, arquivo, analisar = gramatica.analisar](const QString& frase) {
    analise()->preparar(nome, analisar, arquivo);
    analise()->analisar_frase(frase);
    plataforma_.ShowModal(analise());
  });
  plataforma_.ShowModal(geracao());
}

void JanelasDeAnalise::verificar_reducao(const std::filesystem::path& arquivo, Formalismo fonte,
                                         const std::filesystem::path& pasta, Formalismo alvo) {
  const std::filesystem::path gerado = pasta / "formalismo_gerado";
  const QString titulo = QString::fromStdString("Verificar redução - " + nome_formalismo(fonte) + "-" + nome_formalismo(alvo));
  // A cancelled comparison stops at its next check of the flag; its report
  // is dropped.
  FuncaoVerificar verificar = [=](const std::atomic<bool>& cancelar) {
    // Both grammars are read inside this call, so a file that cannot be read fails when the
    // comparison runs and not while it is being set up. The paths are copies, but the flag is the
    // caller's and must last until the call returns.
    return relatorio_da_reducao(arquivo, fonte, gerado, alvo, kPalavrasVerificadas, &cancelar);
  };
  verificacao()->verificar(titulo, std::move(verificar), [=, this](LinhaRelatorio::Gramatica g, const QString& frase) {
    // The side that accepted the sentence decides file and formalism together: a sentence of the
    // source opens `arquivo` under `fonte`, one of the result opens `gerado` under `alvo`.
    const bool da_fonte = g == LinhaRelatorio::Gramatica::fonte;
    const std::filesystem::path qual = da_fonte ? arquivo : gerado;
    const Formalismo formalismo = da_fonte ? fonte : alvo;
    analise()->preparar(nome_da_gramatica(qual, formalismo), ler_para_analise(qual, formalismo).analisar, qual);
    analise()->analisar_frase(frase);
    plataforma_.ShowModal(analise());
  });
  plataforma_.ShowModal(verificacao());
}

}  // namespace velcora
