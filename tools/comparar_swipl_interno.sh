#!/usr/bin/env bash
# The attachment grammar with agreement at 11, 20, 41 and 80 words (5 + 3k,
# the lengths nearest 10, 20, 40 and 80 that it has), timed inside each
# process: SWI-Prolog with every nonterminal tabled, statistics(cputime)
# around all the answers of phrase/2 with the tables emptied before each run
# (start-up excluded); Velcora by the benchmarks BM_ContarAnexacao (decided,
# counted exactly, one tree built: the work of Prolog's answers) and
# BM_AnalisarAnexacao (the same and the first 100 trees built, as
# --analisar prints them). Prints them side by side with the ratio and the
# growth from one length to the next (the exponent e in time ~ words^e).
#
# Uso: tools/comparar_swipl_interno.sh [PASTA_DE_BUILD]     (padrão: build/)
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$RAIZ/build}" && pwd)"
BENCH="$BUILD/bench/velcora_bench"
VEZES="${VEZES:-9}"
[ -x "$BENCH" ] || { echo "velcora_bench não encontrado em $BUILD/bench" >&2; exit 1; }
command -v swipl >/dev/null || { echo "falta o programa swipl" >&2; exit 1; }

TRABALHO="$(mktemp -d)"
trap 'rm -rf "$TRABALHO"' EXIT
cd "$TRABALHO"

# The grammar of bench/analise_bench.cpp (kAnexacao).
cat > anexacao.pl <<'PL'
:- style_check(-singleton).
:- table s/2, np/3, vp/3, pp/2, det/3, n/3, v/3, p/2.
s --> np(N), vp(N).
np(N) --> det(N), n(N).
np(N) --> np(N), pp.
pp --> p, np(_).
vp(N) --> v(N), np(_).
vp(N) --> vp(N), pp.
det(sg) --> [o].
det(pl) --> [os].
n(sg) --> [menino].
n(pl) --> [meninos].
n(sg) --> [telescopio].
v(sg) --> [viu].
v(pl) --> [viram].
p --> [com].

frase(K, L) :-
    length(Pps, K),
    maplist(=([com, o, telescopio]), Pps),
    append([[o, menino, viu, o, menino] | Pps], L).

% The median CPU time, in milliseconds, of finding every answer of s over
% the sentence with empty tables.
medir(K, Vezes, Ms) :-
    frase(K, L),
    findall(T, (between(1, Vezes, _),
                abolish_all_tables,
                statistics(cputime, T0),
                forall(phrase(s, L), true),
                statistics(cputime, T1),
                T is (T1 - T0) * 1000), Ts),
    msort(Ts, S), length(S, N), M is N // 2, nth0(M, S, Ms).

main(Vezes) :-
    forall(member(K, [2, 5, 12, 25]),
           ( medir(K, Vezes, Ms), Palavras is 5 + 3 * K,
             format("~w ~4f~n", [Palavras, Ms]) )).
PL

swipl -q -g "main($VEZES)" -t halt anexacao.pl > prolog.txt
# The median of each benchmark, as "palavras ms" lines.
medianas() {
  "$BENCH" --benchmark_filter="$1/" --benchmark_repetitions="$VEZES" \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '/_median"/ { split($1, a, "/"); k = a[2] + 0
      f = ($5 == "ns") ? 1e-6 : ($5 == "us") ? 1e-3 : ($5 == "s") ? 1e3 : 1
      printf "%d %.4f\n", 5 + 3 * k, $3 * f }'
}
medianas BM_ContarAnexacao > contar.txt
medianas BM_AnalisarAnexacao > analisar.txt

echo "| Palavras | swipl com tabelas (ms) | Velcora, contar (ms) | swipl / Velcora | Velcora, 100 árvores (ms) | expoente swipl | expoente Velcora (contar) |"
echo "|---:|---:|---:|---:|---:|---:|---:|"
join prolog.txt contar.txt | join - analisar.txt | awk '
  { w = $1; p = $2; v = $3; a = $4
    ep = (NR > 1 && p0 > 0) ? sprintf("%.2f", log(p / p0) / log(w / w0)) : "-"
    ev = (NR > 1 && v0 > 0) ? sprintf("%.2f", log(v / v0) / log(w / w0)) : "-"
    printf "| %d | %.3f | %.3f | %.1f | %.3f | %s | %s |\n", w, p, v, (v > 0 ? p / v : 0), a, ep, ev
    w0 = w; v0 = v; p0 = p }'
