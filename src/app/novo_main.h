// The New dialog: asks for the formalism of a new grammar and keeps the
// last choice from one use to the next.
#pragma once

#include <QDialog>

#include "app/estado.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace velcora {

class TNovoMain : public QDialog {
  Q_OBJECT

 public:
  TNovoMain(EstadoTrabalho& estado, QWidget* pai);

  // The selected item of the radio group: 0 "DCG", 1 "LFG", 2 "GPSG".
  int ItemIndex() const;
  void setItemIndex(int item);

  QGroupBox* RadioGroup1;
  QButtonGroup* Itens;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

 public slots:
  // Selects "DCG"; runs once, at creation.
  void FormCreate();
  // OK: escolha_novo := the selected formalism; closes.
  void BitBtn1Click();
  // Cancel (also Esc and the close box): closes, escolha_novo untouched.
  void BitBtn2Click();

 private:
  EstadoTrabalho& estado_;
};

}  // namespace velcora
