// The pictures of icones.h.
#include "app/icones.h"

#include <QApplication>
#include <QWidget>

namespace velcora {

QIcon icone_do_programa() {
  const QIcon da_aplicacao = QApplication::windowIcon();
  return da_aplicacao.isNull() ? QIcon(QStringLiteral(":/velcora/velcora.png")) : da_aplicacao;
}

QIcon glifo_do_estilo(const QWidget* widget, QStyle::StandardPixmap glifo) {
  return QIcon(widget->style()->standardPixmap(glifo, nullptr, widget));
}

}  // namespace velcora
