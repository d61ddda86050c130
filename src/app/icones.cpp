// The pictures of icones.h.
#include "app/icones.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

namespace velcora {

QIcon icone_do_programa() {
  const QIcon da_aplicacao = QApplication::windowIcon();
  // Named as PNG, the picture is decoded without a search among the image plugins.
  return da_aplicacao.isNull() ? QIcon(QPixmap(QStringLiteral(":/velcora/velcora.png"), "PNG")) : da_aplicacao;
}

QIcon glifo_do_estilo(const QWidget* widget, QStyle::StandardPixmap glifo) {
  return QIcon(widget->style()->standardPixmap(glifo, nullptr, widget));
}

}  // namespace velcora
