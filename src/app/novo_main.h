// The New dialog: asks for the formalism of a new grammar and keeps the
// last choice from one use to the next.
#pragma once

#include <QDialog>
#include <optional>

#include "app/plataforma.h"
#include "reducao/despacho.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace velcora {

class TNovoMain : public QDialog {
  Q_OBJECT

 public:
  explicit TNovoMain(QWidget* pai);

  // Shows the dialog modally; the formalism chosen with OK, or nothing when
  // the user cancels (Cancel, Esc or the close box).
  std::optional<Formalismo> escolher(Plataforma& plataforma);

  // The selected item of the radio group, in the order of formalismos().
  int ItemIndex() const;
  void setItemIndex(int item);

  QGroupBox* RadioGroup1;
  QButtonGroup* Itens;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

 public slots:
  // Selects "DCG"; runs once, at creation.
  void FormCreate();
  // OK: the selected formalism is the answer; closes.
  void BitBtn1Click();
  // Cancel (also Esc and the close box): closes without an answer.
  void BitBtn2Click();

 private:
  std::optional<Formalismo> escolha_novo_;
};

}  // namespace velcora
