// Ends the program the moment its first window is shown, so that the time of
// a whole run is the start-up time up to that window's first shown event.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdlib>

namespace {

// Watches every event of the application for the first Show of a window.
class PrimeiraExibicao : public QObject {
 public:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Show && objeto->isWidgetType() && static_cast<QWidget*>(objeto)->isWindow())
      std::_Exit(0);  // at once: tearing the windows down is not start-up
    return false;
  }
};

// Runs as the application object is created, before main goes on.
void vigiar() { qApp->installEventFilter(new PrimeiraExibicao); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(vigiar)
