// The New dialog.
#include "app/novo_main.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/icones.h"

namespace velcora {

TNovoMain::TNovoMain(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Formalismos"));
  setFixedSize(201, 137);

  RadioGroup1 = new QGroupBox(QStringLiteral(" Formalismo Fonte "), this);
  RadioGroup1->setGeometry(8, 8, 185, 89);
  auto* colunas = new QVBoxLayout(RadioGroup1);
  Itens = new QButtonGroup(this);
  // The ids count from 0 in the order of formalismos(), so a checked id serves directly as an
  // index into that list when OK is pressed.
  int n = 0;
  for (const DadosDeFormalismo& f : formalismos()) {
    auto* item = new QRadioButton(QString::fromLatin1(f.nome), RadioGroup1);
    colunas->addWidget(item);
    Itens->addButton(item, n++);
  }

  BitBtn1 = new QPushButton(glifo_do_estilo(this, QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  BitBtn1->setGeometry(8, 104, 89, 25);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(glifo_do_estilo(this, QStyle::SP_DialogCancelButton), QStringLiteral("Cancel"), this);
  BitBtn2->setGeometry(104, 104, 89, 25);
  // Without auto-default, Cancel does not become the default button on getting the focus, so Enter
  // still means OK.
  BitBtn2->setAutoDefault(false);

  connect(BitBtn1, &QPushButton::clicked, this, &TNovoMain::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TNovoMain::BitBtn2Click);
  FormCreate();
}

int TNovoMain::ItemIndex() const { return Itens->checkedId(); }

// `item` must be an id handed out in the constructor; button() returns null for another.
void TNovoMain::setItemIndex(int item) { Itens->button(item)->setChecked(true); }

void TNovoMain::FormCreate() { setItemIndex(0); }

std::optional<Formalismo> TNovoMain::escolher(Plataforma& plataforma) {
  // Dropping the last answer first is what makes a cancelled dialog return nothing. The checked
  // radio button is left alone, so the dialog opens again on the previous choice.
  escolha_novo_.reset();
  plataforma.ShowModal(this);
  return escolha_novo_;
}

void TNovoMain::BitBtn1Click() {
  const auto itens = formalismos();
  const int item = ItemIndex();
  // checkedId() gives -1 when nothing is checked. The sign is tested before the cast, which would
  // turn -1 into a huge index; an index outside the list falls back to the last formalism.
  escolha_novo_ = item >= 0 && static_cast<size_t>(item) < itens.size() ? itens[static_cast<size_t>(item)].formalismo
                                                                          : itens.back().formalismo;
  accept();
}

void TNovoMain::BitBtn2Click() { reject(); }

}  // namespace velcora
