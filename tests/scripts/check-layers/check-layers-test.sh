#!/usr/bin/env bash
# Runs the include checker on small made-up trees: a clean one passes; each kind of offending
# include fails the run and is named by file and line.
set -uo pipefail
checker="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# put FILE LINE...: writes a source file of the tree under test.
put() {
    local file="$1"
    shift
    mkdir -p "$(dirname "$tree/$file")"
    printf '%s\n' "$@" > "$tree/$file"
}

# expect NAME STATUS PATTERN...: runs the checker on $tree; the status must match and every
# pattern must appear in its output (one line per offending include).
expect() {
    local name="$1" status="$2"
    shift 2
    local out rc
    out="$("$checker" "$tree" 2>&1)"
    rc=$?
    if [ "$rc" != "$status" ]; then
        echo "FAIL $name: status $rc, expected $status"; echo "$out"; failures=$((failures + 1)); return
    fi
    for pattern in "$@"; do
        if ! grep -qF -- "$pattern" <<<"$out"; then
            echo "FAIL $name: no \"$pattern\" in:"; echo "$out"; failures=$((failures + 1)); return
        fi
    done
    echo "ok   $name"
}

# A base tree that keeps every rule: includes within a layer and down the layers, kit modules
# in one direction only, the registry on top.
base() {
    tree="$work/$1"
    put engine/core/A.h '#pragma once'
    put engine/ui/B.h '#include "engine/core/A.h"'
    put sdk/Runtime/C.h '#include "engine/ui/B.h"' '#include <vector>'
    put kit/OvUtils/Logger/L.h '#include "sdk/Runtime/C.h"'
    put kit/ConfigManager/AppInit.h '#include "kit/OvUtils/Logger/L.h"'
    put kit/Ads/Ads.h '#include "kit/ConfigManager/AppInit.h"' '#include "kit/OvUtils/Logger/L.h"'
    put kit/ServiceRegistry/ServiceRegistry.cpp '#include "kit/Ads/Ads.h"' '#include "kit/ConfigManager/AppInit.h"'
    put game/G.cpp '#include "kit/Ads/Ads.h"'
    put app/main.cpp '#include "kit/ServiceRegistry/ServiceRegistry.h"' '#include "game/G.h"'
}

base clean
expect "a clean tree passes" 0

base upward
put engine/core/Bad.cpp '#include "engine/core/A.h"' '#include "game/G.h"'
put sdk/Runtime/D.h '#  include <kit/Ads/Ads.h>'
expect "an include up the layers fails" 1 \
    'engine/core/Bad.cpp:2: includes "game/G.h"' 'sdk/Runtime/D.h:1: includes "kit/Ads/Ads.h"'

base cycle
put kit/OvUtils/Logger/Settings.h '#pragma once' '#include "kit/ConfigManager/AppInit.h"'
expect "a cycle between kit modules names each include on it" 1 \
    'kit/OvUtils/Logger/Settings.h:2: includes "kit/ConfigManager/AppInit.h"' \
    'kit/ConfigManager/AppInit.h:1: includes "kit/OvUtils/Logger/L.h"' \
    'kit/ConfigManager -> kit/OvUtils -> kit/ConfigManager'

base registry
put kit/Push/Push.h '#include "kit/ServiceRegistry/ServiceRegistry.h"'
expect "a kit module including the registry fails" 1 'kit/Push/Push.h:1: includes "kit/ServiceRegistry/ServiceRegistry.h"'

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
