#!/bin/sh
# camadas.sh must catch what it is there for: on a copy of src/ with an
# include from the analysis into the reduction layer, a switch over the
# formalisms in a window, a comparison with a formalism in the analysis, a
# default in an allowed switch and a folder without its place among the
# layers, it fails and names each of them.
raiz="$1"
copia=$(mktemp -d) || exit 2
trap 'rm -rf "$copia"' EXIT
cp -r "$raiz/src" "$copia/src" || exit 2
echo '#include "reducao/despacho.h"' >> "$copia/src/analise/leitura.h"
printf 'void f(velcora::Formalismo x) {\n  switch (x) { case Formalismo::DCG: break; }\n}\n' >> "$copia/src/app/estado.cpp"
printf 'bool g(velcora::Formalismo x) { return x == Formalismo::GPSG; }\n' >> "$copia/src/analise/leitura.cpp"
printf 'int h(velcora::Formalismo x) {\n  switch (x) { default: return 0; }\n}\n' >> "$copia/src/readers/dicas_de_leitura.cpp"
mkdir "$copia/src/extra"
saida=$(sh "$raiz/tests/camadas.sh" "$copia")
[ $? -eq 1 ] || { echo "camadas.sh não falhou"; exit 1; }
for esperado in 'analise/leitura.h:.*reducao/despacho.h' 'app/estado.cpp:.*case Formalismo::DCG' \
                'analise/leitura.cpp:.*== Formalismo::GPSG' 'readers/dicas_de_leitura.cpp:.*default:' 'src/extra: pasta sem lugar'; do
  echo "$saida" | grep -q "$esperado" || { echo "camadas.sh não apontou: $esperado"; echo "$saida"; exit 1; }
done
exit 0
