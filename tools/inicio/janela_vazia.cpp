// The smallest Qt Widgets program: one empty window shown, then the event
// loop. The yardstick for the desktop program's start-up.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  QWidget janela;
  janela.show();
  return QApplication::exec();
}
