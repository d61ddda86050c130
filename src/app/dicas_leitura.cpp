// The core's reading hints for the editor's text.
#include "app/dicas_leitura.h"

#include "readers/dicas_de_leitura.h"
#include "store/cp1252.h"

namespace velcora {

std::map<int, QString> dicas_de_leitura(const QString& texto, Formalismo formalismo) {
  // The editor's lines are the file's once saved: each ended by a CR.
  std::string linhas = texto.toStdString();
  std::string com_cr;
  for (char c : linhas)
    if (c != '\r') com_cr += c == '\n' ? '\r' : c;
  std::map<int, QString> dicas;
  for (const DicaDeLeitura& d : dicas_de_leitura(std::string_view(cp1252(com_cr)), formalismo))
    dicas[d.linha] = QString::fromStdString(d.texto);
  return dicas;
}

}  // namespace velcora
