// The Ferramentas menu's windows: analysis, step by step, generation and verification,
// created on first use and kept (with what was typed in them) for the run.
#pragma once

#include <QObject>
#include <filesystem>

#include "app/plataforma.h"
#include "reducao/despacho.h"

class QWidget;

namespace velcora {

class TAnaliseForm;
class TGeracaoForm;
class TPassoAPassoForm;
class TVerificacaoForm;

class JanelasDeAnalise : public QObject {
 public:
  // The windows, and this, belong to `principal`.
  JanelasDeAnalise(Plataforma& plataforma, QWidget* principal);

  // Shows the analysis window over the grammar file `arquivo` as saved.
  void analisar_frase(const std::filesystem::path& arquivo, Formalismo formalismo);
  // Shows the step-by-step window over it.
  void passo_a_passo(const std::filesystem::path& arquivo, Formalismo formalismo);
  // Shows the generation window over it.
  void gerar_frases(const std::filesystem::path& arquivo, Formalismo formalismo);

  // Shows the verification window: the grammar file `arquivo` against the
  // "formalismo_gerado" that its reduction to `alvo` left in `pasta`.
  void verificar_reducao(const std::filesystem::path& arquivo, Formalismo fonte, const std::filesystem::path& pasta,
                         Formalismo alvo);

  TAnaliseForm* analise();
  TGeracaoForm* geracao();
  TPassoAPassoForm* passos();
  TVerificacaoForm* verificacao();

 private:
  Plataforma& plataforma_;
  QWidget* principal_;
  TAnaliseForm* AnaliseForm_ = nullptr;
  TGeracaoForm* GeracaoForm_ = nullptr;
  TPassoAPassoForm* PassoAPassoForm_ = nullptr;
  TVerificacaoForm* VerificacaoForm_ = nullptr;
};

}  // namespace velcora
