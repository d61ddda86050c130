#!/usr/bin/env bash
# The Debian package as a user gets it: made by cpack from the build folder,
# unpacked into a scratch root with dpkg -x, then the installed velcora-cli
# run (its version and one golden reduction, with no library path: the core
# is linked in), the desktop entry validated, the manual page formatted, and
# the dependencies and files of the package looked at.
# Usage: pacote_debian.sh RAIZ BUILD
set -uo pipefail
RAIZ="$1"
BUILD="$2"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
falhas=0
falha() { echo "FALHA: $*"; falhas=$((falhas + 1)); }

inicio=$(date +%s)
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$TMP" >"$TMP/cpack.log" 2>&1 ||
  { cat "$TMP/cpack.log"; echo "FALHA: cpack"; exit 1; }
PACOTE="$TMP/velcora_2.0_amd64.deb"
[ -f "$PACOTE" ] || { ls "$TMP"; echo "FALHA: $PACOTE não foi feito"; exit 1; }
echo "pacote feito em $(( $(date +%s) - inicio )) s: $(stat -c %s "$PACOTE") bytes"

RAIZ_PACOTE="$TMP/raiz"
dpkg -x "$PACOTE" "$RAIZ_PACOTE" || { echo "FALHA: dpkg -x"; exit 1; }
CLI="$RAIZ_PACOTE/usr/bin/velcora-cli"

versao="$(env -u LD_LIBRARY_PATH "$CLI" --version)"
[ "$versao" = "velcora-cli 2.0" ] || falha "--version: \"$versao\""

CASO="$RAIZ/tests/golden/lfg-dcg-exemplo"
mkdir "$TMP/reducao"
cp "$CASO/exemplo.lfg" "$TMP/reducao/"
(cd "$TMP/reducao" && env -u LD_LIBRARY_PATH "$CLI" exemplo.lfg DCG </dev/null) || falha "a redução terminou com erro"
for f in tutorial formalismo_gerado; do
  cmp -s "$CASO/$f" "$TMP/reducao/$f" || falha "a redução gravou outro \"$f\""
done

for f in usr/share/man/man1/velcora-cli.1.gz usr/share/doc/velcora/copyright usr/share/doc/velcora/changelog.gz; do
  [ -s "$RAIZ_PACOTE/$f" ] || falha "falta /$f"
done
# The window, its desktop entry and icons are in the package whenever the
# window was built; without it the entry is checked where it is kept.
ENTRADA="$RAIZ/src/app/velcora.desktop"
if [ -x "$BUILD/src/app/velcora" ]; then
  ENTRADA="$RAIZ_PACOTE/usr/share/applications/velcora.desktop"
  for f in usr/bin/velcora usr/share/applications/velcora.desktop usr/share/icons/hicolor/scalable/apps/velcora.svg \
           usr/share/icons/hicolor/64x64/apps/velcora.png usr/share/man/man1/velcora.1.gz \
           usr/share/mime/packages/velcora.xml; do
    [ -s "$RAIZ_PACOTE/$f" ] || falha "falta /$f"
  done
  # The window opens the file a file manager hands it, for the three extensions.
  grep -qx 'Exec=velcora %f' "$ENTRADA" || falha "a entrada não passa o arquivo (%f)"
  for tipo in dcg lfg gpsg; do
    grep -q "text/x-velcora-$tipo" "$ENTRADA" || falha "a entrada não tem o tipo text/x-velcora-$tipo"
    grep -q "type=\"text/x-velcora-$tipo\"" "$RAIZ_PACOTE/usr/share/mime/packages/velcora.xml" ||
      falha "velcora.xml não define text/x-velcora-$tipo"
  done
  versao="$(QT_QPA_PLATFORM=offscreen env -u LD_LIBRARY_PATH "$RAIZ_PACOTE/usr/bin/velcora" --version 2>/dev/null)"
  [ "$versao" = "velcora 2.0" ] || falha "velcora --version: \"$versao\""
fi
# Nothing of the build (tests, benchmarks, headers) goes in.
fora="$(cd "$RAIZ_PACOTE" && find . -type f | grep -v -E '^\./usr/(bin/velcora(-cli)?|share/(applications|icons|man|mime/packages|doc/velcora)/.*)$')"
[ -z "$fora" ] || falha "arquivos inesperados: $fora"

if command -v desktop-file-validate >/dev/null; then
  saida="$(desktop-file-validate "$ENTRADA" 2>&1)"
  [ $? -eq 0 ] && [ -z "$saida" ] || falha "desktop-file-validate: $saida"
else
  falha "desktop-file-validate não está instalado (desktop-file-utils)"
fi

if command -v man >/dev/null; then
  for manual in "$RAIZ_PACOTE"/usr/share/man/man1/*.1.gz; do
    avisos="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)"
    [ -z "$avisos" ] || falha "man $(basename "$manual"): $avisos"
  done
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$RAIZ_PACOTE/usr/share/man/man1/velcora-cli.1.gz" >"$TMP/man.txt" 2>/dev/null
  for secao in NOME SINOPSE "STATUS DE SAÍDA" --respostas --analisar --gerar --verificar --prolog; do
    grep -q -- "$secao" "$TMP/man.txt" || falha "o manual não tem \"$secao\""
  done
  command -v lexgrog >/dev/null && { lexgrog "$RAIZ_PACOTE/usr/share/man/man1/velcora-cli.1.gz" >/dev/null || falha "lexgrog"; }
else
  echo "man não está instalado: o manual não foi formatado"
fi

# The dependencies come from dpkg-shlibdeps: the C and C++ libraries at least,
# and Qt when the window is in.
depende="$(dpkg-deb -f "$PACOTE" Depends)"
echo "Depends: $depende"
for biblioteca in libc6 libstdc++6; do
  [[ "$depende" == *"$biblioteca"* ]] || falha "Depends sem $biblioteca"
done
if [ -x "$RAIZ_PACOTE/usr/bin/velcora" ]; then
  [[ "$depende" == *libqt6widgets6* ]] || falha "Depends sem libqt6widgets6"
fi
for campo in Maintainer Description Section; do
  [ -n "$(dpkg-deb -f "$PACOTE" "$campo")" ] || falha "o campo $campo está vazio"
done

# Debian's own checks of a package: no error and no warning.
if command -v lintian >/dev/null; then
  lintian -I --tag-display-limit 0 "$PACOTE" >"$TMP/lintian.txt" 2>&1
  grep -E '^[EW]: ' "$TMP/lintian.txt" && falha "lintian"
  echo "lintian: $(grep -c '^[IP]: ' "$TMP/lintian.txt") observação(ões) de informação"
else
  echo "lintian não está instalado: o pacote não foi conferido por ele"
fi

[ "$falhas" -eq 0 ] && echo "pacote velcora_2.0_amd64.deb: tudo certo" && exit 0
echo "$falhas falha(s)"
exit 1
