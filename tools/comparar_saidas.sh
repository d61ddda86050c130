#!/usr/bin/env bash
# Checks that two builds of velcora-cli reduce grammars to the same bytes:
# every grammar of exemplos/, tests/fixtures/, tests/golden/ (when present),
# the fuzz target's limit grammars and a set of seeded random grammars made
# here is reduced to both other formalisms under several answer scripts, and
# "tutorial", "formalismo_gerado", the exit status and the messages of both
# binaries are compared byte by byte.
# Usage: tools/comparar_saidas.sh VELCORA_CLI_ANTES VELCORA_CLI_DEPOIS [ALEATORIAS]
#   ALEATORIAS: how many random grammars of each formalism (default 20).
#   VELCORA_CORPUS: the fuzz corpora grown by `./test --fuzz` (default
#   build-fuzz/fuzz/execucao/corpus), of which the first VELCORA_CORPUS_MAX
#   inputs (default 20) of each target are reduced too when it exists.
# Prints one line per difference and the number of reductions compared;
# exits 1 when any differ.
set -euo pipefail

[ $# -ge 2 ] || { echo "uso: $0 VELCORA_CLI_ANTES VELCORA_CLI_DEPOIS [ALEATORIAS]" >&2; exit 2; }
ANTES="$(realpath "$1")"
DEPOIS="$(realpath "$2")"
ALEATORIAS="${3:-20}"
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TRABALHO="$(mktemp -d)"
trap 'rm -rf "$TRABALHO"' EXIT
GRAMATICAS="$TRABALHO/gramaticas"
PARES="$TRABALHO/pares"  # whole-reduction fuzz inputs: grammar, target, answers
CORPUS="${VELCORA_CORPUS:-$RAIZ/build-fuzz/fuzz/execucao/corpus}"
CORPUS_MAX="${VELCORA_CORPUS_MAX:-20}"
mkdir -p "$GRAMATICAS" "$TRABALHO/respostas" "$TRABALHO/proprias" "$PARES" "$TRABALHO/antes" "$TRABALHO/depois"

# The grammars kept in the repository.
for pasta in exemplos tests/fixtures tests/golden; do
  [ -d "$RAIZ/$pasta" ] || continue
  find "$RAIZ/$pasta" -type f \( -iname '*.dcg' -o -iname '*.lfg' -o -iname '*.gps' \) -print0 |
    while IFS= read -r -d '' arquivo; do
      nome="${arquivo#"$RAIZ"/}"
      cp "$arquivo" "$GRAMATICAS/${nome//\//_}"
      # A golden case's own answers are tried on its grammar too.
      if [ -f "$(dirname "$arquivo")/respostas" ]; then
        cp "$(dirname "$arquivo")/respostas" "$TRABALHO/proprias/${nome//\//_}"
      fi
    done
done

# The fuzz seeds at the store's limits, made by the fuzz script's own function.
if definicao="$(sed -n '/^gerar_gramaticas_de_limite()/,/^}/p' "$RAIZ/fuzz/executar.sh" 2>/dev/null)" &&
   [ -n "$definicao" ]; then
  eval "$definicao"
  gerar_gramaticas_de_limite "$GRAMATICAS"
fi

# Seeded random grammars of each formalism, with what the readers must cope
# with: accents (Windows-1252), tabs, blank lines, LF-only and CR-only line
# ends, a last line without its end, a byte 26, lines that are not rules,
# disjunctions, schema lines, feature bundles and precedence statements.
gerar_aleatorias() {
  awk -v n="$ALEATORIAS" -v pasta="$GRAMATICAS" 'BEGIN {
    srand(20261216)
    split("s sn sv det n v adj prep pro H senten\347a N\372mero x_1 a b", nomes, " ")
    split("Num Gen X Y singular plural _ i Pred Suj", args, " ")
    for (g = 1; g <= n; g++) {
      for (f = 1; f <= 3; f++) {
        ext = (f == 1) ? "dcg" : (f == 2) ? "lfg" : "gps"
        arquivo = sprintf("%s/aleatoria_%02d.%s", pasta, g, ext)
        linhas = 1 + int(rand() * 25)
        if (rand() < 0.1) linhas += 100
        texto = ""
        for (l = 1; l <= linhas; l++) texto = texto linha(f) fim()
        if (rand() < 0.2) texto = texto linha(f)
        if (rand() < 0.05) texto = texto "\032" linha(f)
        printf "%s", texto > arquivo
        close(arquivo)
      }
    }
  }
  function nome() { return nomes[1 + int(rand() * 15)] }
  function arg() { return args[1 + int(rand() * 10)] }
  function sep() { r = rand(); return r < 0.7 ? " " : r < 0.8 ? "\t" : r < 0.9 ? "" : "  " }
  function fim() { r = rand(); return r < 0.8 ? "\r\n" : r < 0.9 ? "\r" : r < 0.95 ? "\n" : "\r\n\r\n" }
  function corpo(f, k, t, s, i) {
    t = ""
    k = int(rand() * 5)
    if (rand() < 0.03) k = 100 + int(rand() * 5)
    for (i = 0; i <= k; i++) {
      s = nome()
      if (f == 1 && rand() < 0.4) s = s "(" arg() (rand() < 0.5 ? "," arg() : "") ")"
      if (f == 2 && rand() < 0.4) s = s "<(i " arg() ")=!>"
      if (f == 3 && rand() < 0.3) s = s "[" int(rand() * 4) "]"
      t = t (i ? (f == 2 ? sep() : "," sep()) : "") s
    }
    return t
  }
  function linha(f, r) {
    r = rand()
    if (r < 0.05) return sep() "% comentário ç"
    if (r < 0.08) return "   "
    if (f == 1) {
      if (r < 0.45) return nome() (rand() < 0.5 ? "(" arg() ")" : "") sep() "-->" sep() "[" nome() "]" (rand() < 0.9 ? "." : "")
      return nome() sep() "-->" sep() corpo(f) (rand() < 0.85 ? "." : "")
    }
    if (f == 2) {
      if (r < 0.3) return nome() ":" sep() nome() (rand() < 0.6 ? ", (i " arg() ")=" arg() : "")
      if (r < 0.4) return "  (i " arg() ")=" arg() (rand() < 0.2 ? "-x" : "")
      if (r < 0.5) return nome() " --> {" sep() corpo(f)
      if (r < 0.55) return corpo(f) " }"
      if (r < 0.6) return nome() " " nome()
      return nome() sep() (rand() < 0.8 ? "-->" : "->") sep() corpo(f)
    }
    if (r < 0.4) return "< " nome() "," sep() (rand() < 0.5 ? nome() : "") "[[" (rand() < 0.5 ? "+" : "-") "N][" (rand() < 0.5 ? "+" : "-") "V][SUBCAT " int(rand() * 4) "]]" ", {}, x\047 >"
    if (r < 0.45) return "[SUBCAT] < ~[SUBCAT]"
    if (r < 0.5) return "< " nome() ", " nome()
    return nome() (rand() < 0.2 ? "[+N]" : "") sep() "-->" sep() corpo(f)
  }'
}
gerar_aleatorias

# The fuzz corpora: a reader's input is a grammar as it stands; a whole
# reduction's input is the pair's byte (mod 6, in the order of the pair
# table), then the grammar, whose first byte 26 ends it for the reader, and
# after that byte the answers.
if [ -d "$CORPUS" ]; then
  for alvo_fuzz in extrai_dcg:dcg extrai_lfg:lfg extrai_gpsg:gps; do
    pasta="$CORPUS/${alvo_fuzz%%:*}"
    [ -d "$pasta" ] || continue
    find "$pasta" -maxdepth 1 -type f | sort | awk -v n="$CORPUS_MAX" 'NR <= n' | while read -r arquivo; do
      cp "$arquivo" "$GRAMATICAS/corpus_$(basename "$arquivo").${alvo_fuzz##*:}"
    done
  done
  if [ -d "$CORPUS/reduzir" ]; then
    pares_da_tabela=("lfg DCG" "gps DCG" "dcg LFG" "gps LFG" "dcg GPSG" "lfg GPSG")
    find "$CORPUS/reduzir" -maxdepth 1 -type f -size +0 | sort | awk -v n="$CORPUS_MAX" 'NR <= n' | while read -r arquivo; do
      par=$(( $(od -An -tu1 -N1 "$arquivo") % 6 ))
      read -r extensao alvo <<<"${pares_da_tabela[$par]}"
      nome="$PARES/$(basename "$arquivo")"
      tail -c +2 "$arquivo" >"$nome.$extensao"
      perl -0777 -ne 'print $1 if /\x1a(.*)\z/s' "$nome.$extensao" >"$nome.respostas"
      echo "$alvo" >"$nome.alvo"
    done
  fi
fi

# The answer scripts: none (every question answered No or Cancel), all Yes,
# all No, Yes followed by typed schemas and class names, and Cancel.
: >"$TRABALHO/respostas/nenhuma"
repetir() { awk -v linha="$1" 'BEGIN { for (i = 0; i < 2000; i++) print linha }'; }
repetir sim >"$TRABALHO/respostas/sim"
repetir não >"$TRABALHO/respostas/nao"
for i in $(seq 1 200); do
  printf 'sim\n(i Suj)=!\nsim\ni=!\nsubstantivo\nverbo\nadjetivo\nprep\n\n'
done >"$TRABALHO/respostas/digitadas"
repetir '<cancelar>' >"$TRABALHO/respostas/cancelar"

# Runs one binary on one grammar, target and answer script in a folder of its
# own; keeps the exit status and the messages beside the two files.
reduzir() {
  local cli="$1" pasta="$2" gramatica="$3" alvo="$4" respostas="$5" status=0
  rm -f "$pasta"/*
  (cd "$pasta" && "$cli" --respostas "$respostas" -- "$gramatica" "$alvo" </dev/null >saida 2>erros) || status=$?
  echo "$status" >"$pasta/status"
}

comparadas=0
diferentes=0
# Reduces with both binaries and compares every file they leave.
comparar() {
  local gramatica="$1" alvo="$2" respostas="$3" arquivo
  reduzir "$ANTES" "$TRABALHO/antes" "$gramatica" "$alvo" "$respostas"
  reduzir "$DEPOIS" "$TRABALHO/depois" "$gramatica" "$alvo" "$respostas"
  comparadas=$((comparadas + 1))
  for arquivo in tutorial formalismo_gerado status saida erros; do
    if [ -e "$TRABALHO/antes/$arquivo" ] || [ -e "$TRABALHO/depois/$arquivo" ]; then
      if ! cmp -s "$TRABALHO/antes/$arquivo" "$TRABALHO/depois/$arquivo"; then
        echo "DIFERE: $(basename "$gramatica") -> $alvo, respostas $(basename "$respostas"): $arquivo"
        diferentes=$((diferentes + 1))
      fi
    fi
  done
}

for gramatica in "$GRAMATICAS"/*; do
  case "${gramatica##*.}" in
    dcg|DCG) alvos="LFG GPSG" ;;
    lfg|LFG) alvos="DCG GPSG" ;;
    *) alvos="DCG LFG" ;;
  esac
  for alvo in $alvos; do
    proprias="$TRABALHO/proprias/$(basename "$gramatica")"
    [ -f "$proprias" ] || proprias=""
    for respostas in "$TRABALHO"/respostas/* $proprias; do
      comparar "$gramatica" "$alvo" "$respostas"
    done
  done
done
for alvo in "$PARES"/*.alvo; do
  [ -e "$alvo" ] || continue
  base="${alvo%.alvo}"
  comparar "$(ls "$base".dcg "$base".lfg "$base".gps 2>/dev/null | head -n 1)" "$(cat "$alvo")" "$base.respostas"
done
echo "$comparadas reduções comparadas ($(ls "$GRAMATICAS" | wc -l) gramáticas e $(ls "$PARES" | grep -c '\.alvo$' || true) entradas de redução do fuzzing), $diferentes diferença(s)"
[ "$diferentes" -eq 0 ]
