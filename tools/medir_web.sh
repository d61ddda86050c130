#!/usr/bin/env bash
# Measures the page (web/) against its budget and prints the table of the
# README's "Velcora na web" section: the compressed size of the .wasm, when
# the first reduction becomes possible after loading, and each reduction of
# the store-filling grammars in the page beside velcora-cli's, in one run.
#
# Uso: tools/medir_web.sh [PASTA_DE_BUILD]     (padrão: build/)
#   VEZES=n  número de execuções de que se tomam as medianas (padrão 7)
# Precisa de velcora-cli e gramaticas_de_medida na build nativa e da página
# construída (web/construir.sh, em build-web/).
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$RAIZ/build}" && pwd)"
BUILD_WEB="${VELCORA_BUILD_WEB:-$RAIZ/build-web}"
CLI="$BUILD/velcora-cli"
GRAMATICAS="$BUILD/bench/gramaticas_de_medida"
VEZES="${VEZES:-7}"
source "$RAIZ/tools/medicao_comum.sh"
exigir_executaveis "$CLI" "$GRAMATICAS"
exigir_programas node gzip /usr/bin/chromium /usr/bin/python3
[ -f "$BUILD_WEB/site/velcora_nucleo.wasm" ] || { echo "a página não foi construída (web/construir.sh)" >&2; exit 1; }
entrar_em_pasta_temporaria
"$GRAMATICAS" .

wasm="$BUILD_WEB/site/velcora_nucleo.wasm"
bruto=$(stat -c %s "$wasm")
comprimido=$(gzip -9 -c "$wasm" | wc -c)

# The page and velcora-cli side by side, one reduction after the other.
pagina="$(node "$RAIZ/web/testes/medir.mjs" "$BUILD_WEB/site" . "$VEZES" "$CLI")"

printf '.wasm: %s bytes, %s comprimido (gzip -9)\n' "$bruto" "$comprimido"
printf 'Primeira redução possível: %s ms depois do início da navegação (mediana de %s)\n\n' \
  "$(node -e 'console.log(JSON.parse(process.argv[1]).pronto_ms.toFixed(0))' "$pagina")" "$VEZES"
echo "| Redução (gramática cheia) | velcora-cli (ms) | página: núcleo (ms) | página: com a exibição (ms) | passos | razão núcleo / velcora-cli |"
echo "|---|---:|---:|---:|---:|---:|"
for par in lfg-DCG gps-DCG dcg-LFG gps-LFG dcg-GPSG lfg-GPSG; do
  ext="${par%%-*}"; alvo="${par##*-}"
  read -r n p total passos < <(node -e 'const r = JSON.parse(process.argv[1]).reducoes[process.argv[2]];
    console.log(r.nativo.toFixed(1), r.nucleo.toFixed(1), r.total.toFixed(1), r.passos)' "$pagina" "$par")
  echo "| cheia.$ext → $alvo | $n | $p | $total | $passos | $(awk -v a="$p" -v b="$n" 'BEGIN { printf "%.2f", a / b }') |"
done
