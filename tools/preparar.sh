# Sourced by ./run and ./test: installs what the build needs on a Debian
# machine (only what is missing) and builds into build/.
set -euo pipefail

PACOTES=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
         qt6-base-dev libgl-dev swi-prolog-nox)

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
BUILD="${VELCORA_BUILD:-$RAIZ/build}"
cmake -S "$RAIZ" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
