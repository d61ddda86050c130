#!/bin/sh
# The layers of the core: the store includes only the store; readers and
# writers include neither the reduction layer nor a front end. Prints every
# include that breaks this and fails when there is one.
cd "$1/src" || exit 2
falhas=$( { grep -Hn '#include "' store/* | grep -v '#include "store/';
            grep -Hn '#include "' readers/* writers/* | grep -E '#include "(reducao|app|cli|analise)/'; } )
[ -z "$falhas" ] && exit 0
echo "$falhas"
exit 1
