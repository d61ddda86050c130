// Hints on surprising readings, found line by line with patterns.
#include "app/dicas_leitura.h"

#include <QRegularExpression>
#include <QStringList>

namespace velcora {

namespace {

bool eh_nome(QChar c) {
  return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
         (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
}

void juntar(QString& dica, const QString& mais) { dica += (dica.isEmpty() ? QString() : QStringLiteral("\n")) + mais; }

// DCG: a bracketed word the reader empties or reads as one word.
void dicas_dcg(const QString& linha, QString& dica) {
  static const QRegularExpression colchetes(QStringLiteral("\\[([^\\]]*)\\]"));
  for (auto it = colchetes.globalMatch(linha); it.hasNext();) {
    const QString palavra = it.next().captured(1);
    bool algum = false;
    QString lida;
    for (QChar c : palavra) {
      if (eh_nome(c)) algum = true;
      if (c != QLatin1Char(' ') && c != QLatin1Char('\t')) lida += c;
    }
    if (!algum)
      juntar(dica, QStringLiteral("\"[%1]\": o leitor descarta acentos e sinais, e a palavra fica vazia.").arg(palavra));
    else if (palavra.contains(QLatin1Char(',')))
      juntar(dica, QStringLiteral("\"[%1]\" é uma palavra só para o leitor: \"%2\". Escreva uma palavra por "
                                  "regra do léxico.")
                       .arg(palavra, lida));
  }
}

// LFG: a rule's schemas cut from their term, or a disjunction on one line.
void dicas_lfg(const QString& linha, QString& dica) {
  static const QRegularExpression branco_antes_de_esquema(QStringLiteral("[A-Za-z0-9_][ \\t]+<"));
  if (!linha.contains(QStringLiteral("-->"))) return;
  if (branco_antes_de_esquema.match(linha).hasMatch())
    juntar(dica, QStringLiteral("Espaço antes de \"<\": os esquemas viram um termo à parte, não os do termo "
                                "anterior. Escreva o termo e o \"<\" juntos."));
  const qsizetype abre = linha.indexOf(QLatin1Char('{'));
  if (abre >= 0 && linha.indexOf(QLatin1Char('}'), abre) > abre)
    juntar(dica, QStringLiteral("\"{\" e \"}\" na mesma linha: o leitor lê o que está entre eles como um termo, "
                                "e as linhas seguintes viram alternativas. Ponha cada alternativa numa linha."));
}

// The hints of the formalism's own reader; a formalism missing here stops
// the build.
void dicas_do_formalismo(Formalismo formalismo, const QString& linha, QString& dica) {
  switch (formalismo) {
    case Formalismo::DCG: dicas_dcg(linha, dica); return;
    case Formalismo::LFG: dicas_lfg(linha, dica); return;
    case Formalismo::GPSG: return;  // its reader's surprises show in the trace's marks
  }
}

}  // namespace

std::map<int, QString> dicas_de_leitura(const QString& texto, Formalismo formalismo) {
  static const QRegularExpression tab(QStringLiteral("([A-Za-z0-9_]+)\\t+([A-Za-z0-9_]+)"));
  std::map<int, QString> dicas;
  const QStringList linhas = texto.split(QLatin1Char('\n'));
  for (qsizetype n = 0; n < linhas.size(); ++n) {
    const QString& linha = linhas[n];
    QString dica;
    if (const QRegularExpressionMatch m = tab.match(linha); m.hasMatch())
      juntar(dica, QStringLiteral("Tabulação entre \"%1\" e \"%2\": o leitor a descarta e lê \"%1%2\", um nome só.")
                       .arg(m.captured(1), m.captured(2)));
    dicas_do_formalismo(formalismo, linha, dica);
    if (!dica.isEmpty()) dicas[static_cast<int>(n + 1)] = dica;
  }
  return dicas;
}

}  // namespace velcora
