#!/usr/bin/env bash
# Fails when a layer's library needs a symbol that only a layer above it defines: a function
# declared by hand and defined higher up would otherwise build, since the program links every
# layer. Arguments: NAME=ARCHIVE:BELOW,BELOW,... for each layer, naming the layers right below it.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
declare -A archive below
names=()
for spec in "$@"; do
    name=${spec%%=*} rest=${spec#*=}
    archive[$name]=${rest%%:*}
    below[$name]=${rest#*:}
    names+=("$name")
done
# The global symbols an archive defines (strong, weak or unique), and those it needs.
for name in "${names[@]}"; do
    nm --defined-only --format=posix "${archive[$name]}" |
        awk 'NF >= 2 && $2 ~ /^[A-TV-Zu]$/ { print $1 }' | sort -u >"$work/$name.defined"
    nm --undefined-only --format=posix "${archive[$name]}" |
        awk 'NF >= 2 && $2 == "U" { print $1 }' | sort -u >"$work/$name.needed"
done
# Every layer below name, however far.
reach() {
    local seen=" $1 " todo=("$1") at next
    while ((${#todo[@]})); do
        at=${todo[0]} todo=("${todo[@]:1}")
        for next in ${below[$at]//,/ }; do
            [[ $seen == *" $next "* ]] && continue
            seen+="$next " todo+=("$next")
        done
    done
    echo "$seen"
}
sort -u "$work"/*.defined >"$work/all"
faults=0
for name in "${names[@]}"; do
    seen=$(reach "$name")
    for layer in $seen; do cat "$work/$layer.defined"; done | sort -u >"$work/allowed"
    comm -23 "$work/all" "$work/allowed" >"$work/higher"
    comm -12 "$work/$name.needed" "$work/higher" >"$work/up"
    while read -r symbol; do
        owners=""
        for layer in "${names[@]}"; do
            grep -qxF -- "$symbol" "$work/$layer.defined" && owners+=" $layer"
        done
        echo "$name calls up into$owners: $(c++filt -- "$symbol")"
        faults=$((faults + 1))
    done <"$work/up"
done
if ((faults)); then
    echo "$faults symbol(s) needed from a higher layer"
    exit 1
fi
echo "every layer needs only itself and the layers below it (${names[*]})"
