// The trace window: the trace of the last reduction, editable, saved back to
// "tutorial" or to exactly the chosen name.
#pragma once

#include "app/janela_texto.h"

namespace velcora {

class TTutorialForm : public JanelaTexto {
  Q_OBJECT

 public:
  TTutorialForm(Plataforma& plataforma, EstadoTrabalho& estado, QWidget* pai);

 public slots:
  // nome_tutorial := "tutorial".
  void FormShow() override;
  // Writes the text back to "tutorial".
  void Salvar1Click() override;
  // Writes the text to exactly the chosen name.
  void SalvarComo1Click() override;
};

}  // namespace velcora
