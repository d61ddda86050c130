// The help window: a read-only, scrollable summary of the grammar syntax
// of DCG, LFG and GPSG that the program accepts.
#pragma once

#include <QDialog>

namespace velcora {

class Memo;

class TAjudaForm : public QDialog {
  Q_OBJECT

 public:
  explicit TAjudaForm(QWidget* pai);

  Memo* Memo1;
};

}  // namespace velcora
