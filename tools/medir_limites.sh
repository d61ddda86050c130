#!/usr/bin/env bash
# Measures the commands whose output or work has no bound of its own, as
# whole velcora-cli processes: peak resident memory (/usr/bin/time -v),
# elapsed time, exit status and the bytes written.
#   - --gerar 3 and --gerar 4 of s --> a, s. s --> a. over 98 words (about
#     950 thousand and 93 million sentences), text and JSON, to /dev/null:
#     the sentences are written as they are found, so memory stays flat
#     however much is written (the time limit of 10 s may stop the longer
#     one: exit 6, the lengths left named);
#   - --json --limite 1000 --analisar w on s --> a. a --> a. a --> [w]. (the
#     first 1000 of infinitely many trees, 1 to 1000 levels deep): the JSON
#     grows with the trees' size;
#   - --gerar 12 of an LFG grammar whose mixed sentences each take the
#     whole budget to refute, and --verificar 5 of a DCG whose unit cycle
#     does not fix its arguments, to LFG: one budget for the command.
#
# Uso: tools/medir_limites.sh [PASTA_DE_BUILD]     (padrão: build/)
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$RAIZ/build}" && pwd)"
CLI="$BUILD/velcora-cli"
source "$RAIZ/tools/medicao_comum.sh"
exigir_executaveis "$CLI"
exigir_programas awk /usr/bin/time
entrar_em_pasta_temporaria

{
  printf 's --> a, s.\rs --> a.\r'
  for k in $(seq 10 107); do printf 'a --> [w%d].\r' "$k"; done
} > palavras.dcg
printf 's --> a.\ra --> a.\ra --> [w].\r' > ciclo.dcg
printf 's --> s<i=!> s<i=!>\ra: s, (i Num)=sg\rb: s, (i Num)=pl\r' > conflito.lfg
printf 's --> a(X, Y), b(Y).\ra(P, y) --> a(P, Q).\ra(z, z) --> [w].\ra(z, z) --> [u].\rb(y) --> [v].\rb(y) --> [t].\r' > ciclo_unitario.dcg

echo "| Caso | Código | Saída (bytes) | Parede (s) | Memória máx. (KiB) |"
echo "|---|---:|---:|---:|---:|"
# One run of velcora-cli with "$@": its standard output counted, not kept.
medir() {
  local caso="$1"; shift
  # The exit status is read from /usr/bin/time's report, not from the pipe.
  /usr/bin/time -v -o tempo.txt "$CLI" "$@" 2>/dev/null | wc -c > bytes.txt || true
  local codigo parede memoria
  codigo="$(awk '/Exit status/ { print $NF }' tempo.txt)"
  parede="$(awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; ++i) s = s * 60 + p[i]; printf "%.2f", s }' tempo.txt)"
  memoria="$(awk '/Maximum resident set size/ { print $NF }' tempo.txt)"
  echo "| $caso | $codigo | $(cat bytes.txt) | $parede | $memoria |"
}
medir "--gerar 3, 98 palavras" --gerar 3 palavras.dcg
medir "--gerar 3 --json, 98 palavras" --gerar 3 --json palavras.dcg
medir "--gerar 4, 98 palavras" --gerar 4 palavras.dcg
medir "--gerar 4 --json, 98 palavras" --gerar 4 --json palavras.dcg
medir "--analisar w --limite 1000, ciclo unitário" --analisar w --limite 1000 ciclo.dcg
medir "--json --analisar w --limite 1000, ciclo unitário" --json --analisar w --limite 1000 ciclo.dcg
medir "--gerar 12, LFG de folhas em conflito" --gerar 12 conflito.lfg
medir "--verificar 5, ciclo unitário a LFG" --verificar 5 ciclo_unitario.dcg LFG
