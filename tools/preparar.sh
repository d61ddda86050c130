# Sourced by ./run and ./test: installs what the build needs on a Debian
# machine (only what is missing) and builds into build/: the targets given as
# arguments (./run: the two programs), or everything without arguments. With VELCORA_PREPARAR_FUZZ=1
# (./test --fuzz) it installs clang instead and builds the fuzz targets into build-fuzz/;
# with VELCORA_PREPARAR_PLATAFORMAS=1 (./test) also what the tests of the other platforms need.
set -euo pipefail

PACOTES=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
         qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev swi-prolog-nox nlohmann-json3-dev)
if [ -n "${VELCORA_PREPARAR_FUZZ:-}" ]; then
  PACOTES=(cmake make clang libclang-rt-14-dev)
fi
# ./test also checks velcora-cli.exe under wine and the Debian package
# (tests/plataformas): the MinGW-w64 compilers, wine, dpkg-shlibdeps,
# desktop-file-validate, man and lintian.
if [ -n "${VELCORA_PREPARAR_PLATAFORMAS:-}" ]; then
  PACOTES+=(g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev desktop-file-utils man-db lintian)
fi
# The page (web/): ./run --web only builds it (emcc); ./test also drives it in Chromium.
case "${VELCORA_PREPARAR_WEB:-}" in
  construir) PACOTES=(cmake make nlohmann-json3-dev emscripten) ;;
  testar) PACOTES+=(emscripten chromium) ;;
esac

faltando=()
for p in "${PACOTES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
done
if [ ${#faltando[@]} -gt 0 ]; then
  echo "Instalando: ${faltando[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${faltando[@]}" >/dev/null
fi

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# ./run --web builds with web/construir.sh alone.
[ "${VELCORA_PREPARAR_WEB:-}" = construir ] && return 0
if [ -n "${VELCORA_PREPARAR_FUZZ:-}" ]; then
  BUILD="${VELCORA_BUILD_FUZZ:-$RAIZ/build-fuzz}"
  cmake -S "$RAIZ" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DVELCORA_FUZZ=ON -DVELCORA_GUI=OFF -DVELCORA_TESTS=OFF -DVELCORA_BENCH=OFF >/dev/null
else
  BUILD="${VELCORA_BUILD:-$RAIZ/build}"
  # A developer's ccache, when there is one, shares objects between work trees.
  LANCADOR=""
  command -v ccache >/dev/null 2>&1 && LANCADOR="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
  # VELCORA_CMAKE_OPCOES: further options (./test --sanitizadores), after the defaults so that they win.
  # shellcheck disable=SC2086
  cmake -S "$RAIZ" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo $LANCADOR ${VELCORA_CMAKE_OPCOES:-} >/dev/null
fi
ALVOS=()
for alvo in "$@"; do ALVOS+=(--target "$alvo"); done
cmake --build "$BUILD" -j"$(nproc)" "${ALVOS[@]}"
