#!/bin/sh
# The layers of the program, checked on the sources' includes. Every folder
# of src/ has a line below naming the folders its files may include; a folder
# without one fails, so a new layer states its place here. Then the one list
# of the formalisms: no "case Formalismo::" outside the table in the store
# and the readers' choice of a reader, so that a formalism is added in one
# row and not found in switches spread over the layers. Prints every breach
# and fails when there is one.
cd "$1/src" || exit 2

permitidas() {
  case "$1" in
    store) echo "store" ;;
    readers) echo "store readers" ;;
    writers) echo "store writers" ;;
    reducao) echo "store readers writers reducao" ;;
    analise) echo "store readers analise" ;;
    cli) echo "store readers writers reducao analise cli" ;;
    app) echo "store readers writers reducao analise app" ;;
    web) echo "store readers writers reducao analise web" ;;
    *) return 1 ;;
  esac
}

falhas=""
for pasta in */; do
  pasta=${pasta%/}
  if ! lista=$(permitidas "$pasta"); then
    falhas="$falhas
src/$pasta: pasta sem lugar entre as camadas (tests/camadas.sh)"
    continue
  fi
  padrao=$(echo "$lista" | sed 's/ /|/g')
  achadas=$(grep -rHn '#include "' "$pasta" | grep -vE "#include \"($padrao)/")
  [ -n "$achadas" ] && falhas="$falhas
$achadas"
done

escolhas=$(grep -rHn 'case Formalismo::\|using enum Formalismo' . |
           grep -v '^\./store/formalismos\.cpp:' | grep -v '^\./readers/leitores\.cpp:')
[ -n "$escolhas" ] && falhas="$falhas
$escolhas"

[ -z "$falhas" ] && exit 0
echo "$falhas" | sed '/^$/d'
exit 1
