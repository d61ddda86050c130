#!/usr/bin/env bash
# The page's test: builds it (web/construir.sh) and drives it in headless
# Chromium through the golden cases (navegador.mjs). Exits 77, which CTest
# counts as skipped, when a tool it needs is missing.
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
CHROMIUM="${CHROMIUM:-/usr/bin/chromium}"
for programa in emcc emcmake node npm "$CHROMIUM" /usr/bin/python3; do
  if ! command -v "$programa" >/dev/null 2>&1; then
    echo "pagina_web: falta $programa (./test instala emscripten e chromium)"
    exit 77
  fi
done
"$RAIZ/web/construir.sh"
CHROMIUM="$CHROMIUM" node "$RAIZ/web/testes/navegador.mjs" "${VELCORA_BUILD_WEB:-$RAIZ/build-web}/site" "$RAIZ/tests/golden"
