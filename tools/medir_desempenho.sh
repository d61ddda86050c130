#!/usr/bin/env bash
# Measures the six reductions through velcora-cli and the main window's
# start-up, and prints the tables of the README's "Desempenho" section.
#
# Uso: tools/medir_desempenho.sh [PASTA_DE_BUILD]     (padrão: build/)
#   VEZES=n  número de execuções de que se tomam as medianas (padrão 11)
# Precisa de valgrind (callgrind), perf e /usr/bin/time. A partida da janela
# é medida se a build tiver a interface gráfica (tools/inicio).
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$RAIZ/build}" && pwd)"
CLI="$BUILD/velcora-cli"
VEZES="${VEZES:-11}"
GRAMATICAS="$BUILD/bench/gramaticas_de_medida"
source "$RAIZ/tools/medicao_comum.sh"
exigir_executaveis "$CLI" "$GRAMATICAS"
exigir_programas valgrind perf awk /usr/bin/time
entrar_em_pasta_temporaria

# The grammars that fill the store (100 kept lines, 50 rules of 99 body terms
# and 50 words whose categories are body terms), made by the same code as
# the benchmarks' own.
"$GRAMATICAS" .
for f in dcg lfg gps; do cp "$RAIZ/exemplos/exemplo.$f" "ajuda.$f"; done

# The answers: Yes to the schema question, then every box cancelled; Yes to
# the classes, with names that occur in each grammar.
printf 'sim\n' > respostas_LFG
printf 'sim\nsubstantivo\nverbo\n<cancelar>\n<cancelar>\n' > respostas_ajuda_GPSG
printf 'sim\ntermo_1\ntermo_2\ntermo_60\ntermo_61\n' > respostas_cheia_GPSG
: > respostas_DCG
respostas() {  # GRAMATICA ALVO
  if [ "$2" = GPSG ]; then echo "respostas_${1%%.*}_GPSG"; else echo "respostas_$2"; fi
}


# Instructions of one run under callgrind: repeatable from run to run.
instrucoes() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 | awk '/Collected/ { print $NF }'
}

# Medians over VEZES runs of "$@": wall, user and system milliseconds.
tempos() {
  local parede=() usuario=() sistema=()
  for _ in $(seq "$VEZES"); do
    perf stat -o perf.txt "$@" >/dev/null 2>&1
    parede+=("$(awk '/seconds time elapsed/ { printf "%.1f", $1 * 1000 }' perf.txt)")
    usuario+=("$(awk '/seconds user/ { printf "%.1f", $1 * 1000 }' perf.txt)")
    sistema+=("$(awk '/seconds sys/ { printf "%.1f", $1 * 1000 }' perf.txt)")
  done
  echo "$(printf '%s\n' "${parede[@]}" | mediana) $(printf '%s\n' "${usuario[@]}" | mediana)" \
    "$(printf '%s\n' "${sistema[@]}" | mediana)"
}

# Peak resident memory of one run, in KiB.
memoria() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1; }

echo "Reduções por velcora-cli (medianas de $VEZES execuções):"
echo
echo "| Redução | Gramática | Instruções | Parede (ms) | Usuário (ms) | Sistema (ms) | Memória máx. (KiB) |"
echo "|---|---|---:|---:|---:|---:|---:|"
excedidas=0
for par in "lfg DCG" "gps DCG" "dcg LFG" "gps LFG" "dcg GPSG" "lfg GPSG"; do
  set -- $par
  fonte="$(tr a-z A-Z <<<"$1")"; [ "$fonte" = GPS ] && fonte=GPSG
  for tipo in ajuda cheia; do
    comando=("$CLI" --respostas "$(respostas "$tipo.$1" "$2")" "$tipo.$1" "$2")
    read -r parede usuario sistema < <(tempos "${comando[@]}")
    printf '| %s → %s | %s | %s | %s | %s | %s | %s |\n' "$fonte" "$2" "$tipo" "$(instrucoes "${comando[@]}")" \
      "$parede" "$usuario" "$sistema" "$(memoria "${comando[@]}")"
    if [ "$tipo" = cheia ] && awk -v u="$usuario" -v s="$sistema" 'BEGIN { exit !(u > s) }'; then
      excedidas=$((excedidas + 1))
    fi
  done
done
echo
if [ "$excedidas" -eq 0 ]; then
  echo "Orçamento: em todas as reduções de armazém cheio, usuário ≤ sistema."
else
  echo "Orçamento: $excedidas redução(ões) de armazém cheio com usuário > sistema."
fi

INICIO="$BUILD/tools/inicio"
if [ -x "$INICIO/velcora_inicio" ] && [ -x "$INICIO/janela_vazia" ] && [ -x "$INICIO/janela_com_texto" ]; then
  export QT_QPA_PLATFORM=offscreen
  echo
  echo "Partida até a primeira exibição da janela (offscreen, medianas de $VEZES execuções):"
  echo
  echo "| Programa | Instruções | Parede (ms) | Usuário (ms) | Sistema (ms) |"
  echo "|---|---:|---:|---:|---:|"
  for programa in janela_vazia janela_com_texto velcora_inicio; do
    read -r parede usuario sistema < <(tempos "$INICIO/$programa")
    printf '| %s | %s | %s | %s | %s |\n' "$programa" "$(instrucoes "$INICIO/$programa")" "$parede" "$usuario" "$sistema"
    eval "parede_$programa=$parede"
  done
  echo
  awk -v v="$parede_velcora_inicio" -v j="$parede_janela_vazia" -v t="$parede_janela_com_texto" \
    'BEGIN { printf "Janela principal / janela vazia: %.2f× (orçamento: até 1,3×); / janela com texto: %.2f×.\n", v / j, v / t }'
fi
