#!/usr/bin/env bash
# ./velqa demo, after the build: the demo database (made once, in demo/), then the host with the
# export screen when there is a display, or the headless export of one manifest when there is not.
set -euo pipefail
BUILD="$1"
shift  # the rest are the host's options
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DEMO="$ROOT/demo"
DB="$DEMO/velqa-demo.db"
mkdir -p "$DEMO"

# The role password is a setting: VELQA_ROLE_PASSWORD, else one made for this demo folder and
# kept readable by its owner only.
if [ -z "${VELQA_ROLE_PASSWORD:-}" ]; then
    if [ ! -f "$DEMO/role-password" ]; then
        (umask 077 && head -c 18 /dev/urandom | base64 > "$DEMO/role-password")
    fi
    VELQA_ROLE_PASSWORD="$(cat "$DEMO/role-password")"
fi
export VELQA_ROLE_PASSWORD

if [ ! -f "$DB" ]; then
    "$BUILD/tools/velqa-demo-db" --out "$DB"
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "velqa demo: opening the host on $DB (menu Expedição → Exportar Etiquetas Expedidas)"
    exec "$BUILD/bin/velqa-host" --db "$DB" "$@"
fi

echo "velqa demo: no display; exporting manifest 3 (the special boxes) of company 1 headless."
# The export shows only the companies its user may see; the demo user sees companies 1 and 3.
export VELQA_USER="${VELQA_USER:-VELQA_DEMO}"
echo "With a display, ./velqa demo opens the host; or run: xvfb-run -a ./velqa demo"
# Two ruler lines: the tens above each tenth position, then the units.
ruler() {
    local width="$1" tens="" units="" i
    for ((i = 1; i <= width; i++)); do
        if ((i % 10 == 0)); then tens+=$((i / 10 % 10)); else tens+=" "; fi
        units+=$((i % 10))
    done
    echo "$tens"
    echo "$units"
}
for layout in erp 203 127; do
    out="$DEMO/ROS-1-000003.$layout.txt"
    "$BUILD/tools/velqa-export" --db "$DB" --empresa 1 --romaneio 3 --layout "$layout" \
        --output "$out" --force
    echo
    echo "== $out (first lines; Windows-1252, CR LF)"
    width=$(head -n 1 "$out" | tr -d '\r\n' | wc -c)
    ruler "$width"
    head -n 3 "$out" | tr -d '\r' | iconv -f WINDOWS-1252 -t UTF-8
    # The layout check of the whole manifest: status 6 means some box has fields out of layout.
    echo "-- conferência do leiaute $layout (posições como na régua acima):"
    status=0
    "$BUILD/tools/velqa-export" --db "$DB" --empresa 1 --romaneio 3 --layout "$layout" --check ||
        status=$?
    if [ "$status" -ne 0 ] && [ "$status" -ne 6 ]; then
        exit "$status"
    fi
done
