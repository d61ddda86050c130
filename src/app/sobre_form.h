// The About window: the program's icon, title, version and a credit line.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace velcora {

class TSobreForm : public QDialog {
  Q_OBJECT

 public:
  explicit TSobreForm(QWidget* pai);

  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Credito;
  QPushButton* OKButton;

 public slots:
  // Closes the window with the result OK.
  void OKButtonClick();
};

}  // namespace velcora
