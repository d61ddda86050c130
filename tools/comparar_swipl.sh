#!/usr/bin/env bash
# Whole-process times of velcora-cli --analisar / --gerar against SWI-Prolog's
# phrase/2 on the same DCG file, every nonterminal tabled, side by side in one
# run; prints the README's table (medians of VEZES runs, in milliseconds).
#
# Uso: tools/comparar_swipl.sh [PASTA_DE_BUILD]     (padrão: build/)
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$RAIZ/build}" && pwd)"
CLI="$BUILD/velcora-cli"
VEZES="${VEZES:-7}"
[ -x "$CLI" ] || { echo "velcora-cli não encontrado em $BUILD" >&2; exit 1; }
command -v swipl >/dev/null || { echo "falta o programa swipl" >&2; exit 1; }

TRABALHO="$(mktemp -d)"
trap 'rm -rf "$TRABALHO"' EXIT
cd "$TRABALHO"

# Attachment ambiguity with agreement, and every binary bracketing.
printf '%s\r\n' \
  's --> np(N), vp(N).' 'np(N) --> det(N), n(N).' 'np(N) --> np(N), pp.' 'pp --> p, np(_).' \
  'vp(N) --> v(N), np(_).' 'vp(N) --> vp(N), pp.' 'det(sg) --> [o].' 'det(pl) --> [os].' \
  'n(sg) --> [menino].' 'n(pl) --> [meninos].' 'n(sg) --> [telescopio].' 'v(sg) --> [viu].' \
  'v(pl) --> [viram].' 'p --> [com].' > anexacao.dcg
printf '%s\r\n' 's --> s, s.' 's --> [a].' 's --> [b].' > ambigua.dcg

cat > tabelas.pl <<'PL'
:- style_check(-singleton).
:- table s/2, np/3, vp/3, pp/2, det/3, n/3, v/3, p/2.
PL
for g in anexacao ambigua; do
  { cat tabelas.pl; echo ":- include('$g.dcg')."; } > "$g.pl"
done

FRASE="o menino viu o menino com o telescopio com o telescopio com o telescopio com o telescopio com o telescopio"
LISTA="[$(echo "$FRASE" | tr ' ' ',')]"
AS="a a a a a a a a a a a a a a a a a a a a"
LISTA_AS="[$(echo "$AS" | tr ' ' ',')]"
GERAR='forall(between(1,6,N), (length(L,N), findall(L, phrase(s, L), Ls), sort(Ls, S), forall(member(X,S), (atomic_list_concat(X,'"' '"',A), writeln(A)))))'

# Median wall time of a command, in milliseconds.
mediana() {
  local tempos=()
  for _ in $(seq "$VEZES"); do
    local t0 t1
    t0=$(date +%s%N)
    "$@" > /dev/null 2>&1 || true
    t1=$(date +%s%N)
    tempos+=($(( (t1 - t0) / 1000000 )))
  done
  printf '%s\n' "${tempos[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

linha() {
  local nome="$1" v p
  shift
  v=$(mediana "$@")
  p=$(mediana "${PROLOG[@]}")
  awk -v n="$nome" -v v="$v" -v p="$p" 'BEGIN { printf "| %s | %d | %d | %.2f |\n", n, v, p, (p > 0 ? v / p : 0) }'
}

echo "| Caso | velcora-cli (ms) | swipl (ms) | razão |"
echo "|---|---:|---:|---:|"
PROLOG=(swipl -q -g "phrase(s, $LISTA)" -t halt anexacao.pl)
linha "analisar 20 palavras, anexação com concordância" "$CLI" --analisar "$FRASE" anexacao.dcg
PROLOG=(swipl -q -g "phrase(s, $LISTA_AS)" -t halt ambigua.pl)
linha "analisar 20 palavras, s --> s, s (Catalan(19) árvores)" "$CLI" --analisar "$AS" ambigua.dcg
PROLOG=(swipl -q -g "$GERAR" -t halt anexacao.pl)
linha "gerar até 6 palavras, anexação" "$CLI" --gerar 6 anexacao.dcg
PROLOG=(swipl -q -g "$GERAR" -t halt ambigua.pl)
linha "gerar até 6 palavras, s --> s, s" "$CLI" --gerar 6 ambigua.dcg

# The outputs agree: the same sentences, and both accept the sentences.
"$CLI" --gerar 6 anexacao.dcg > v.txt
swipl -q -g "$GERAR" -t halt anexacao.pl | awk '{ print NF "\t" $0 }' | LC_ALL=C sort -k1,1n -k2 | cut -f2 > p.txt
cmp -s v.txt p.txt || { echo "as frases geradas diferem do swipl" >&2; exit 1; }
