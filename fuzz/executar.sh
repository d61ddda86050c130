#!/usr/bin/env bash
# Runs every fuzz target for SEGUNDOS seconds each, from a seed corpus made of
# exemplos/, tests/fixtures/ and grammars at the store's limits, and reports.
# Usage: fuzz/executar.sh BUILD SEGUNDOS  (BUILD configured with VELCORA_FUZZ=ON)
# VELCORA_FUZZ_ALVOS="analisar gerar" runs only those targets.
set -euo pipefail

BUILD="$(cd "$1" && pwd)"
SEGUNDOS="$2"
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck disable=SC2206
ALVOS=(${VELCORA_FUZZ_ALVOS:-extrai_dcg extrai_lfg extrai_gpsg reduzir analisar gerar verificar prolog})
TRABALHO="$BUILD/fuzz/execucao"      # corpora kept from run to run, seeds, logs, findings
PARALELOS="${VELCORA_FUZZ_PARALELOS:-$(( $(nproc) < 2 ? 1 : 2 ))}"

[[ "$SEGUNDOS" =~ ^[0-9]+$ ]] && [ "$SEGUNDOS" -gt 0 ] || { echo "--fuzz pede um número de segundos" >&2; exit 2; }

# Grammars at and beyond the limits of the store: more than 100 lines, a body
# of more than 99 terms, more than 100 argument positions, 100 lexical entries.
gerar_gramaticas_de_limite() {
  local pasta="$1" i termos argumentos variaveis
  termos=$(for i in $(seq 1 105); do printf 't%d, ' "$i"; done)
  argumentos=$(for i in $(seq 1 102); do printf 'a%d,' "$i"; done)
  variaveis=$(for i in $(seq 1 102); do printf 'V%d,' "$i"; done)
  {
    printf 's --> %st0.\r\n' "$termos"
    printf 'x --> v(%sV0), d, n, p.\r\n' "$variaveis"
    printf 'v(%sa0) --> [w].\r\n' "$argumentos"
    for i in $(seq 1 60); do printf 'r%d --> d, n%d, p.\r\n' "$i" "$i"; done
    for i in $(seq 1 45); do printf 'n%d(singular) --> [w%d].\r\n' "$i" "$i"; done
    printf 'd --> [o].\r\np --> [de].\r\n'
  } >"$pasta/limites.dcg"
  {
    printf 's --> %st0 }\r\n' "${termos//, / }"
    printf 'x --> { a<(i Suj)=!> b\r\n c d<i=!>\r\n e }\r\n'
    for i in $(seq 1 60); do printf 'r%d --> d n%d<(i Obj)=!> p\r\n' "$i" "$i"; done
    for i in $(seq 1 45); do printf 'w%d: n%d, (i Num)=sg\r\n  (i Pred)=w%d\r\n' "$i" "$i" "$i"; done
    printf 'o: d\r\nde: p\r\n'
  } >"$pasta/limites.lfg"
  {
    printf 's --> %sH[1]\r\n' "$termos"
    printf 'a < b\r\n'
    for i in $(seq 1 60); do printf 'r%d --> d, n%d, H[2], H\r\n' "$i" "$i"; done
    for i in $(seq 1 45); do printf '< w%d, [[+N][-V][SUBCAT %d][BAR 0]], {}, w%d'"'"' >\r\n' "$i" "$i" "$i"; done
    printf '< o, d, {}, o'"'"' >\r\n< caiu, [[-N][+V][SUBCAT 2][BAR 0]], {}, caiu'"'"' >\r\n'
  } >"$pasta/limites.gps"
}

# The reduction target's seeds: the pair's byte, the grammar, a byte 26 and
# answers. The examples also come with the byte that repeats the reduction.
gerar_sementes_de_reducao() {
  local origem="$1" destino="$2" arquivo nome par
  local -A pares=([lfg]="0 5" [gps]="1 3" [dcg]="2 4")
  local -A repetidos=([lfg]="6 11" [gps]="7 9" [dcg]="8 10")
  local respostas_lfg=$'sim\n(i Suj)=!\n<cancelar>\n\ni=!\n'
  local respostas_gpsg=$'sim\nsubstantivo\nverbo\nd\n<cancelar>\n'
  for arquivo in "$origem"/*; do
    nome="$(basename "$arquivo")"
    local escolhidos="${pares[${nome##*.}]:-0 1 2 3 4 5}"
    if [[ "$nome" == exemplo.* ]]; then escolhidos+=" ${repetidos[${nome##*.}]}"; fi
    for par in $escolhidos; do
      {
        printf "$(printf '\\x%02x' "$par")"
        cat "$arquivo"
        printf '\x1a'
        case $((par % 6)) in 2|3) printf '%s' "$respostas_lfg" ;; 4|5) printf '%s' "$respostas_gpsg" ;; esac
      } >"$destino/$par-$nome"
    done
  done
}

rm -rf "$TRABALHO/sementes"
mkdir -p "$TRABALHO/sementes/leitor" "$TRABALHO/sementes/reducao" "$TRABALHO/achados" "$TRABALHO/registros"
cp "$RAIZ"/exemplos/* "$TRABALHO/sementes/leitor/"
find "$RAIZ/tests/fixtures" -maxdepth 1 -type f -exec cp {} "$TRABALHO/sementes/leitor/" \;
gerar_gramaticas_de_limite "$TRABALHO/sementes/leitor"
gerar_sementes_de_reducao "$TRABALHO/sementes/leitor" "$TRABALHO/sementes/reducao"

executar_alvo() {
  local alvo="$1" sementes="leitor"
  [ "$alvo" = reduzir ] && sementes="reducao"
  mkdir -p "$TRABALHO/corpus/$alvo"
  # The working directory is the log folder, so that nothing lands in the caller's.
  (cd "$TRABALHO/registros" && "$BUILD/fuzz/${alvo}_fuzz" \
      -max_total_time="$SEGUNDOS" -timeout=20 -rss_limit_mb=2048 -max_len=32768 \
      -dict="$RAIZ/fuzz/gramaticas.dict" -print_final_stats=1 \
      -artifact_prefix="$TRABALHO/achados/$alvo-" \
      "$TRABALHO/corpus/$alvo" "$TRABALHO/sementes/$sementes") >"$TRABALHO/registros/$alvo.log" 2>&1
}

echo "Fuzzing: ${#ALVOS[@]} alvos, $SEGUNDOS s cada, $PARALELOS por vez; registros em $TRABALHO/registros"
declare -A situacao
for ((i = 0; i < ${#ALVOS[@]}; i += PARALELOS)); do
  pids=()
  for alvo in "${ALVOS[@]:i:PARALELOS}"; do
    executar_alvo "$alvo" & pids+=("$!:$alvo")
  done
  for p in "${pids[@]}"; do
    if wait "${p%%:*}"; then situacao[${p#*:}]=ok; else situacao[${p#*:}]=ACHADO; fi
  done
done

falhas=0
for alvo in "${ALVOS[@]}"; do
  log="$TRABALHO/registros/$alvo.log"
  execucoes=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  cobertura=$(grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' "$log" | tail -1 || true)
  printf '%-12s %-7s execuções: %-9s %s\n' "$alvo" "${situacao[$alvo]}" "${execucoes:-?}" "$cobertura"
  if [ "${situacao[$alvo]}" != ok ]; then
    falhas=1
    grep -m2 -E 'ERROR: (AddressSanitizer|libFuzzer)|runtime error|Assertion|velcora-fuzz:|ALARM|out-of-memory' "$log" | sed 's/^/    /' || true
    grep -E 'Test unit written to' "$log" | sed 's/^/    /' || true
  fi
done
exit $falhas
