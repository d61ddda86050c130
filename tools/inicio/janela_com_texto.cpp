// An empty Qt Widgets window with one line of text: the empty window plus
// what any window that shows text pays once, the font database. The second
// yardstick of the desktop program's start-up.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  QWidget janela;
  QLabel texto(QStringLiteral("Velcora"), &janela);
  janela.show();
  return QApplication::exec();
}
