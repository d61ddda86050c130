// The help window: the syntax of the three formalisms that the readers accept.
#include "app/ajuda_form.h"

#include <QVBoxLayout>

#include "app/memo.h"
#include "app/texto_ajuda.h"

namespace velcora {

TAjudaForm::TAjudaForm(QWidget* pai)
    : QDialog(pai, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Ajuda"));
  resize(544, 375);
  Memo1 = new Memo(this);
  Memo1->setReadOnly(true);
  Memo1->setPlainText(QString::fromUtf8(kTextoAjuda));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo1);
}

}  // namespace velcora
