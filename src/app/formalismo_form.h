// The result window: the generated grammar, editable, saved under its
// target's name, and exported as a Prolog program.
#pragma once

#include "app/janela_texto.h"

namespace velcora {

class TFormalismoForm : public JanelaTexto {
  Q_OBJECT

 public:
  TFormalismoForm(Plataforma& plataforma, EstadoTrabalho& estado, QWidget* pai);

  QAction* ExportarProlog1;  // "Exportar para Prolog...", last item of Arquivo

 public slots:
  // nome_gerado := "formalismo_gerado".
  void FormShow() override;
  // Writes the text to nome_gerado + "." + formalismo_alvo (formalismo_gerado.GPSG...).
  void Salvar1Click() override;
  // Writes the text to the chosen name + "." + formalismo_alvo.
  void SalvarComo1Click() override;
  // Reads "formalismo_gerado" as a grammar of formalismo_alvo and writes it as
  // a Prolog program to the chosen name, with ".pl" added when it lacks it
  // (asking first when that file exists).
  void ExportarProlog1Click();

 private:
  std::string sufixo() const;
};

}  // namespace velcora
