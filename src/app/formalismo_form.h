// The result window: the generated grammar, editable, saved under its
// target's name.
#pragma once

#include "app/janela_texto.h"

namespace velcora {

class TFormalismoForm : public JanelaTexto {
  Q_OBJECT

 public:
  TFormalismoForm(Plataforma& plataforma, EstadoTrabalho& estado, QWidget* pai);

 public slots:
  // nome_gerado := "formalismo_gerado".
  void FormShow() override;
  // Writes the text to nome_gerado + "." + formalismo_alvo (formalismo_gerado.GPSG...).
  void Salvar1Click() override;
  // Writes the text to the chosen name + "." + formalismo_alvo.
  void SalvarComo1Click() override;

 private:
  std::string sufixo() const;
};

}  // namespace velcora
