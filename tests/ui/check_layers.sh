#!/bin/sh
# check_layers.sh ROOT - the interface module's includes point one way: the pages use their common folder and
# the core, the core knows no page. Prints each include that breaks the rule and fails when there is one.
#   - nothing below ui/core/ includes a header of ui/pages/;
#   - the engine and the sheet state include nothing of ui/sheet/ (the entry points reach the sheet);
#   - a page folder includes no other page folder than ui/pages/common/, which includes none.
root=$1
[ -d "$root/ui" ] || { echo "check_layers.sh: no ui folder under '$root'"; exit 2; }
cd "$root" || exit 2
found=$(
    grep -rn '^#include "ui/pages/' ui/core 2>/dev/null
    grep -rn '^#include "ui/sheet/' ui/core/rules ui/core/state 2>/dev/null
    for dir in ui/pages/*/; do
        page=$(basename "$dir")
        grep -rn '^#include "ui/pages/' "$dir" 2>/dev/null | grep -v "\"ui/pages/$page/" | grep -v '"ui/pages/common/'
    done
)
[ -z "$found" ] && exit 0
echo "includes that point the wrong way:"
echo "$found"
exit 1
