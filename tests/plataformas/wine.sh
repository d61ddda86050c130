#!/usr/bin/env bash
# velcora-cli.exe under wine against velcora-cli on this machine: every golden
# case must write the expected "tutorial" and "formalismo_gerado", and every
# run below (usage errors, missing files, a grammar under a Windows path with
# an accent, answers with CR LF) must give the same standard output, standard
# error and exit status from both programs, byte for byte.
# Usage: wine.sh RAIZ VELCORA_CLI PASTA  (PASTA: where build-win/ and the
# throwaway wine prefix live; the .exe is built there, incrementally).
set -uo pipefail
RAIZ="$1"
NATIVO="$2"
PASTA="$3"
mkdir -p "$PASTA"
BUILD_WIN="$PASTA/build-win"

LANCADOR=()
command -v ccache >/dev/null 2>&1 && LANCADOR=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
inicio=$(date +%s)
cmake -S "$RAIZ" -B "$BUILD_WIN" --toolchain "$RAIZ/cmake/mingw-w64.cmake" "${LANCADOR[@]}" \
  >"$PASTA/cmake-win.log" 2>&1 &&
  cmake --build "$BUILD_WIN" -j"$(nproc)" --target velcora-cli >>"$PASTA/cmake-win.log" 2>&1 ||
  { cat "$PASTA/cmake-win.log"; echo "FALHA: a compilação de velcora-cli.exe"; exit 1; }
EXE="$BUILD_WIN/velcora-cli.exe"
echo "velcora-cli.exe compilado em $(( $(date +%s) - inicio )) s"

export WINEPREFIX="$PASTA/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  inicio=$(date +%s)
  wineboot -i >/dev/null 2>&1 || { echo "FALHA: wineboot"; exit 1; }
  wineserver -w
  echo "prefixo de wine criado em $(( $(date +%s) - inicio )) s"
fi

falhas=0
falha() { echo "FALHA: $*"; falhas=$((falhas + 1)); }
TMP="$(mktemp -d "$PASTA/casos.XXXXXX")"
trap 'rm -rf "$TMP"' EXIT

# Runs the same command line in two copies of a folder, natively and under
# wine, and compares what each wrote. $1: the folder, then the arguments.
comparar() {
  local origem="$1" nome
  shift
  nome="$(printf '%s ' "$@")"
  rm -rf "$TMP/linux" "$TMP/windows"
  cp -r "$origem" "$TMP/linux"
  cp -r "$origem" "$TMP/windows"
  (cd "$TMP/linux" && "$NATIVO" "$@" >../linux.out 2>../linux.err </dev/null; echo $? >../linux.st)
  (cd "$TMP/windows" && wine "$EXE" "$@" >../windows.out 2>../windows.err </dev/null; echo $? >../windows.st)
  for f in st out err; do
    cmp -s "$TMP/linux.$f" "$TMP/windows.$f" || { falha "[$nome] $f difere"; diff "$TMP/linux.$f" "$TMP/windows.$f" | head -5; }
  done
  diff -r "$TMP/linux" "$TMP/windows" >/dev/null || falha "[$nome] os arquivos gravados diferem"
}

# The golden cases: the expected files, and the same messages as here.
for caso in "$RAIZ"/tests/golden/*/; do
  nome_caso="$(basename "$caso")"
  alvo="$(echo "$nome_caso" | cut -d- -f2)"
  rm -rf "$TMP/caso" && mkdir "$TMP/caso"
  gramatica=""
  for f in "$caso"*; do
    case "$(basename "$f")" in
      tutorial|formalismo_gerado) ;;
      respostas) cp "$f" "$TMP/caso/respostas" ;;
      *) cp "$f" "$TMP/caso/" && gramatica="$(basename "$f")" ;;
    esac
  done
  argumentos=("$gramatica" "$alvo")
  [ -f "$TMP/caso/respostas" ] && argumentos=(--respostas respostas "${argumentos[@]}")
  comparar "$TMP/caso" "${argumentos[@]}"
  for saida in tutorial formalismo_gerado; do
    cmp -s "$caso$saida" "$TMP/windows/$saida" || falha "$nome_caso: $saida difere do esperado"
  done
done

# The errors of the command line, and the answers read from the standard
# input or with CR LF line ends.
rm -rf "$TMP/erros" && mkdir "$TMP/erros"
cp "$RAIZ/exemplos/exemplo.dcg" "$TMP/erros/exemplo.dcg"
cp "$RAIZ/exemplos/exemplo.dcg" "$TMP/erros/exemplo.txt"
printf 'sim\r\n<cancelar>\r\n' >"$TMP/erros/respostas"
while IFS= read -r linha; do
  eval "argumentos=($linha)"
  comparar "$TMP/erros" "${argumentos[@]}"
done <<'CASOS'

--help
--version
--opcao-que-nao-existe exemplo.dcg LFG
--respostas
exemplo.dcg
exemplo.dcg LFG GPSG
exemplo.dcg DCG
exemplo.dcg XYZ
exemplo.txt LFG
falta.dcg LFG
--respostas falta exemplo.dcg LFG
--respostas respostas exemplo.dcg LFG
--respostas=respostas -- exemplo.dcg lfg
--respostas respostas exemplo.dcg GPSG
CASOS

# A grammar in a user's folder whose name has an accent, named the Windows
# way; the native run reads the same file through its Unix name.
USUARIO="$WINEPREFIX/drive_c/users/velcora/Gramáticas"
mkdir -p "$USUARIO"
cp "$RAIZ/exemplos/exemplo.lfg" "$USUARIO/exemplo.lfg"
rm -rf "$TMP/acento" && mkdir -p "$TMP/acento/linux" "$TMP/acento/windows"
(cd "$TMP/acento/linux" && "$NATIVO" "$USUARIO/exemplo.lfg" DCG >../linux.out 2>&1; echo $? >>../linux.out)
(cd "$TMP/acento/windows" && wine "$EXE" 'C:\users\velcora\Gramáticas\exemplo.lfg' DCG >../windows.out 2>&1; echo $? >>../windows.out)
cmp -s "$TMP/acento/linux.out" "$TMP/acento/windows.out" || falha "C:\\users\\velcora\\Gramáticas\\exemplo.lfg: a saída difere"
diff -r "$TMP/acento/linux" "$TMP/acento/windows" >/dev/null || falha "C:\\users\\velcora\\Gramáticas\\exemplo.lfg: os arquivos diferem"
[ -s "$TMP/acento/windows/formalismo_gerado" ] || falha "C:\\users\\velcora\\Gramáticas\\exemplo.lfg: nada foi gravado"
# A missing grammar there is named in the message as the user wrote it, in UTF-8.
(cd "$TMP/acento/windows" && wine "$EXE" 'C:\users\velcora\Gramáticas\falta.lfg' DCG 2>../windows.err; echo $? >../windows.st)
esperado='velcora-cli: Erro de entrada/saída ao abrir o arquivo "C:\users\velcora\Gramáticas\falta.lfg": arquivo ou diretório inexistente.'
[ "$(cat "$TMP/acento/windows.err")" = "$esperado" ] && [ "$(cat "$TMP/acento/windows.st")" = 1 ] ||
  falha "gramática ausente em Gramáticas: $(cat "$TMP/acento/windows.err")"
# The grammar as the output's own file is refused there too (same file by volume and index).
cp "$RAIZ/exemplos/exemplo.lfg" "$TMP/acento/windows/formalismo_gerado"
ln "$TMP/acento/windows/formalismo_gerado" "$TMP/acento/windows/mesmo.lfg"
(cd "$TMP/acento/windows" && wine "$EXE" mesmo.lfg DCG >/dev/null 2>&1; echo $? >../windows.st)
[ "$(cat "$TMP/acento/windows.st")" = 1 ] && cmp -s "$RAIZ/exemplos/exemplo.lfg" "$TMP/acento/windows/mesmo.lfg" ||
  falha "uma gramática que é \"formalismo_gerado\" não foi recusada"

# A folder given as the grammar is named as one (the runtime would say "permission denied").
mkdir -p "$TMP/acento/windows/pasta.lfg"
(cd "$TMP/acento/windows" && wine "$EXE" pasta.lfg DCG 2>../windows.err; echo $? >../windows.st)
esperado='velcora-cli: Erro de entrada/saída ao abrir o arquivo "pasta.lfg": é um diretório.'
[ "$(cat "$TMP/acento/windows.err")" = "$esperado" ] && [ "$(cat "$TMP/acento/windows.st")" = 1 ] ||
  falha "uma pasta como gramática: $(cat "$TMP/acento/windows.err")"

# The null device by its reserved names, as /dev/null here: --prolog writes to
# the device, with nothing said and no file created.
rm -rf "$TMP/nulo" && mkdir -p "$TMP/nulo"
cp "$RAIZ/exemplos/exemplo.dcg" "$TMP/nulo/exemplo.dcg"
for nulo in NUL nul; do
  (cd "$TMP/nulo" && wine "$EXE" --prolog "$nulo" exemplo.dcg >../windows.out 2>../windows.err; echo $? >../windows.st)
  [ "$(cat "$TMP/windows.st")" = 0 ] && [ ! -s "$TMP/windows.err" ] && [ "$(ls "$TMP/nulo")" = exemplo.dcg ] ||
    falha "--prolog $nulo: código $(cat "$TMP/windows.st"), $(cat "$TMP/windows.err"), $(ls "$TMP/nulo" | tr '\n' ' ')"
done

[ "$falhas" -eq 0 ] && echo "velcora-cli.exe sob wine: tudo igual" && exit 0
echo "$falhas falha(s)"
exit 1
