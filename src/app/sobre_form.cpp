// The About window.
#include "app/sobre_form.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "app/icones.h"

namespace velcora {

TSobreForm::TSobreForm(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Sobre"));
  // The children are placed by absolute coordinates with no layout, so the window keeps one size.
  // Panel1 ends at x = 8 + 305 = 313, leaving the same 8 pixels on the right as on the left.
  setFixedSize(321, 126);

  Panel1 = new QFrame(this);
  Panel1->setGeometry(8, 8, 305, 73);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(1);
  Panel1->setMidLineWidth(1);

  // The icon and the labels are children of Panel1: their coordinates count from the panel's
  // corner, not the window's, and Qt deletes them with it.
  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setGeometry(8, 8, 32, 32);
  ProgramIcon->setPixmap(icone_do_programa().pixmap(32, 32));
  ProductName = new QLabel(QStringLiteral("<b>Velcora</b>"), Panel1);
  ProductName->setGeometry(48, 8, 250, 16);
  Version = new QLabel(QStringLiteral("Versão 2.0"), Panel1);
  Version->setGeometry(48, 24, 250, 16);
  Credito = new QLabel(QStringLiteral("Redução entre os formalismos DCG, LFG e GPSG"), Panel1);
  Credito->setGeometry(8, 48, 290, 16);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  // Centred by hand: 123 + 75 = 198, and 321 - 198 = 123.
  OKButton->setGeometry(123, 92, 75, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &TSobreForm::OKButtonClick);
}

void TSobreForm::OKButtonClick() { accept(); }

}  // namespace velcora
