#!/usr/bin/env bash
# Builds the page into build-web/site/: the core as WebAssembly with emcc
# (src/web, a build folder of its own), the editor component from npm
# (installed into web/node_modules from package-lock.json), the bundle.
# Needs the Debian packages emscripten and nodejs (tools/preparar.sh
# installs them with VELCORA_PREPARAR_WEB=1).
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_WEB="${VELCORA_BUILD_WEB:-$RAIZ/build-web}"
# Debian's emcc runs its optimiser under the system's Node.js, which finds
# acorn only here.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

cd "$RAIZ/web"
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi

if [ ! -f "$BUILD_WEB/CMakeCache.txt" ]; then
  emcmake cmake -S "$RAIZ/src/web" -B "$BUILD_WEB" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$BUILD_WEB" -j"$(nproc)"
node "$RAIZ/web/construir.mjs" "$BUILD_WEB/site" "$BUILD_WEB"
