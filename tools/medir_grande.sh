#!/usr/bin/env bash
# Measures every reduction of the largest grammar whose sisters are all
# different (100 rules of 99 body terms, about 108 KiB; the same grammar in
# each formalism) through velcora-cli, against two yardsticks:
#   - peak memory: the reduction of the DCG form to LFG (budget: 2×);
#   - CPU time: a process that reads the grammar and makes the same flushed
#     writes of the same bytes (bench/referencia/escritas.cpp; budget: 1.5×).
# The writes are taken from one traced run (strace). Prints a table of
# medians.
#
# Uso: tools/medir_grande.sh [PASTA_DE_BUILD]     (padrão: build/)
#   VEZES=n  número de execuções de que se tomam as medianas (padrão 11)
# Precisa de strace, perf e /usr/bin/time.
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$RAIZ/build}" && pwd)"
CLI="$BUILD/velcora-cli"
REFERENCIA="$BUILD/bench/escritas"
GRAMATICAS="$BUILD/bench/gramaticas_de_medida"
VEZES="${VEZES:-11}"
source "$RAIZ/tools/medicao_comum.sh"
exigir_executaveis "$CLI" "$REFERENCIA" "$GRAMATICAS"
exigir_programas strace perf awk /usr/bin/time
entrar_em_pasta_temporaria

# grande.dcg, grande.lfg and grande.gps, made by the same code as the
# benchmarks' own: rule r has the terms term<99r> to term<99r+98>.
"$GRAMATICAS" .
printf 'sim\n' > respostas  # Yes to the one question; every box then cancelled
echo "Gramática: $(wc -c < grande.dcg) bytes (DCG)."


# Medians over VEZES runs of "$@" in the current folder: CPU milliseconds
# (task-clock) and peak resident KiB.
medir() {
  local cpu=() memoria=()
  for _ in $(seq "$VEZES"); do
    perf stat -x, -e task-clock -o perf.txt "$@" >/dev/null 2>&1
    cpu+=("$(awk -F, '/task-clock/ { printf "%.1f", $1 }' perf.txt)")
    memoria+=("$(/usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1)")
  done
  echo "$(printf '%s\n' "${cpu[@]}" | mediana) $(printf '%s\n' "${memoria[@]}" | mediana)"
}

# The flushed writes of one traced run, "T n" for the trace and "G n" for
# the generated grammar, in order.
escritas() {
  strace -qq -e trace=openat,write -o strace.txt "$@" >/dev/null 2>&1
  awk '/^openat\(/ {
         split($0, partes, "\""); fd = $NF
         qual[fd] = partes[2] ~ /(^|\/)tutorial$/ ? "T" : partes[2] ~ /(^|\/)formalismo_gerado$/ ? "G" : ""
       }
       /^write\(/ { fd = substr($1, 7); sub(/,.*/, "", fd); if (qual[fd] != "") print qual[fd], $NF }' strace.txt
}

echo
echo "| Redução | CPU (ms) | CPU da referência (ms) | × referência | Memória máx. (KiB) | × DCG → LFG |"
echo "|---|---:|---:|---:|---:|---:|"
base=""
fora=0
for par in "dcg LFG" "dcg GPSG" "gps LFG" "gps DCG" "lfg DCG" "lfg GPSG"; do
  set -- $par
  fonte="$(tr a-z A-Z <<<"$1")"; [ "$fonte" = GPS ] && fonte=GPSG
  mkdir -p "$1-$2/ref" && cd "$1-$2"
  comando=("$CLI" --respostas ../respostas "../grande.$1" "$2")
  escritas "${comando[@]}" > escritas.txt
  cp tutorial ref/tutorial.copia && cp formalismo_gerado ref/gerado.copia
  read -r cpu memoria < <(medir "${comando[@]}")
  cd ref
  read -r cpu_ref _ < <(medir "$REFERENCIA" "../../grande.$1" ../escritas.txt tutorial.copia gerado.copia)
  cd ../..
  [ -z "$base" ] && base="$memoria"
  read -r x_cpu x_mem < <(awk -v a="$cpu" -v b="$cpu_ref" -v m="$memoria" -v l="$base" \
    'BEGIN { printf "%.2f %.2f\n", a / b, m / l }')
  printf '| %s → %s | %s | %s | %s | %s | %s |\n' "$fonte" "$2" "$cpu" "$cpu_ref" "$x_cpu" "$memoria" "$x_mem"
  awk -v c="$x_cpu" -v m="$x_mem" 'BEGIN { exit !(c > 1.5 || m > 2) }' && fora=$((fora + 1))
done
echo
if [ "$fora" -eq 0 ]; then
  echo "Orçamento: todas as reduções dentro de 1,5× a CPU da referência e 2× a memória de DCG → LFG."
else
  echo "Orçamento: $fora redução(ões) fora de 1,5× a CPU da referência ou de 2× a memória de DCG → LFG."
fi
