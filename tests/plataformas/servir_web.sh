#!/usr/bin/env bash
# The page's server as ./run --web starts it: a taken or invalid port ends
# with one Portuguese line and status 1 (no traceback), and a free port
# serves the folder's files.
# Usage: servir_web.sh RAIZ
set -uo pipefail
SERVIR="$1/tools/servir_web.py"
TMP="$(mktemp -d)"
falhas=0
falha() { echo "FALHA: $*"; falhas=$((falhas + 1)); }

# A port nobody holds, then held by a listener of our own.
porta_livre() { /usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
OCUPADA="$(porta_livre)"
/usr/bin/python3 -c "import socket,time; s=socket.socket(); s.bind(('127.0.0.1',$OCUPADA)); s.listen(); time.sleep(30)" &
OUVINTE=$!
SERVIDOR=""
trap 'kill $OUVINTE $SERVIDOR 2>/dev/null; rm -rf "$TMP"' EXIT
sleep 0.5

for caso in "$OCUPADA|já está em uso" "80x|porta inválida" "70000|porta inválida"; do
  porta="${caso%%|*}" esperado="${caso#*|}"
  saida="$(/usr/bin/python3 "$SERVIR" "$porta" --testar 2>&1)"; status=$?
  [ "$status" -eq 1 ] || falha "porta $porta: status $status"
  [[ "$saida" == *"$esperado"* ]] || falha "porta $porta: \"$saida\""
  [[ "$saida" != *Traceback* ]] || falha "porta $porta: traceback"
done

echo "olá" > "$TMP/index.html"
LIVRE="$(porta_livre)"
/usr/bin/python3 "$SERVIR" "$LIVRE" "$TMP" > "$TMP/saida.txt" 2>&1 &
SERVIDOR=$!
lido=""
for _ in $(seq 50); do
  lido="$(/usr/bin/python3 -c "import urllib.request; print(urllib.request.urlopen('http://127.0.0.1:$LIVRE/index.html').read().decode())" 2>/dev/null)" && break
  sleep 0.2
done
[ "$lido" = "olá" ] || falha "a página servida: \"$lido\""
grep -q "http://127.0.0.1:$LIVRE/" "$TMP/saida.txt" || falha "o endereço não foi escrito: $(cat "$TMP/saida.txt")"

[ "$falhas" -eq 0 ] && echo "servidor da página: tudo certo" && exit 0
exit 1
