# Sourced by the measuring scripts (tools/medir_*.sh): what each needs before
# measuring, and the median they report.

# Fails, naming the build, unless every path given is an executable.
exigir_executaveis() {
  local programa
  for programa in "$@"; do
    [ -x "$programa" ] || { echo "$programa não encontrado (cmake --build $BUILD)" >&2; exit 1; }
  done
}

# Fails unless every program given is on the PATH (or is the path given).
exigir_programas() {
  local programa
  for programa in "$@"; do
    command -v "$programa" >/dev/null || { echo "falta o programa $programa" >&2; exit 1; }
  done
}

# Moves into a new scratch folder, removed when the script ends.
entrar_em_pasta_temporaria() {
  TRABALHO="$(mktemp -d)"
  trap 'rm -rf "$TRABALHO"' EXIT
  cd "$TRABALHO"
}

# The median of the numbers on standard input, one a line.
mediana() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
