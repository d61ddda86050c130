// The result window.
#include "app/formalismo_form.h"

#include "app/comando.h"
#include "app/memo.h"

namespace velcora {

TFormalismoForm::TFormalismoForm(Plataforma& plataforma, EstadoTrabalho& estado, QWidget* pai)
    : JanelaTexto(plataforma, estado, QStringLiteral("Formalismo"), pai) {}

void TFormalismoForm::FormShow() { estado_.nome_gerado = QStringLiteral("formalismo_gerado"); }

void TFormalismoForm::Salvar1Click() {
  executar_comando(plataforma_, this, [this] {
    Memo1->gravar(caminho_de(estado_.nome_gerado + QLatin1Char('.') + estado_.formalismo_alvo));
  });
}

void TFormalismoForm::SalvarComo1Click() {
  executar_comando(plataforma_, this, [this] {
    std::optional<QString> escolhido = executar_SaveDialog(plataforma_, this);
    if (!escolhido) return;
    Memo1->gravar(caminho_de(*escolhido + QLatin1Char('.') + estado_.formalismo_alvo));
  });
}

}  // namespace velcora
