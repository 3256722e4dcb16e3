# Sourced by every script that operates ArcDim.exe under Wine (the demo, the end-to-end checks,
# the screenshots): where the programs are, a private X screen, the Wine prefix with the fonts the
# window needs, and the start of the end-to-end driver. One piece, so that its callers cannot
# drift apart from each other or from the driver's arguments.

ARCDIM_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ARCDIM_EXE=$ARCDIM_ROOT/build/mingw/src/win/ArcDim.exe
ARCDIM_DRIVER=$ARCDIM_ROOT/build/mingw/tests/e2e/arcdim-e2e-driver.exe
ARCDIM_CLI=$ARCDIM_ROOT/build/native/src/cli/arcdim-cli

# shellcheck source=../wine-env
source "$ARCDIM_ROOT/scripts/wine-env"

# arcdim_windows_path PATH: the Linux path as Wine's Z: drive shows it.
arcdim_windows_path() { local p=$1; echo "Z:${p//\//\\}"; }

# arcdim_private_screen WORK [WIDTHxHEIGHT]: starts Xvfb (1024x768 unless a size is given) on a
# display number it picks itself (parallel runs never clash), exports DISPLAY and sets
# ARCDIM_XVFB_PID; fails when Xvfb does not come up.
arcdim_private_screen() {
  local work=$1 size=${2:-1024x768}
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  ARCDIM_XVFB_PID=$!
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || return 1
  export DISPLAY=":$(head -n1 "$work/display")"
}

# arcdim_stop_screen: ends the private screen, if one was started.
arcdim_stop_screen() {
  if [[ -n "${ARCDIM_XVFB_PID:-}" ]]; then
    kill "$ARCDIM_XVFB_PID" 2>/dev/null && wait "$ARCDIM_XVFB_PID" 2>/dev/null
    ARCDIM_XVFB_PID=
  fi
  return 0
}

# arcdim_wine_ready: the prefix exists, with the font that draws the caption buttons.
arcdim_wine_ready() {
  arcdim_wine_prefix
  # Wine draws the caption buttons with its Marlett font, which Debian's Wine does not put into a
  # prefix by itself; copy it in from fonts-wine. (Wine's Tahoma is left out on purpose: it has
  # no Japanese glyphs, while the substitute Wine picks for a missing Tahoma does.)
  local fonts=$WINEPREFIX/drive_c/windows/Fonts
  if [[ -f /usr/share/wine/fonts/marlett.ttf && ! -f $fonts/marlett.ttf ]]; then
    mkdir -p "$fonts" && cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
  fi
}

# arcdim_wine_dpi DPI: from here on Wine runs in a prefix of its own whose screen has DPI dots per
# inch (Wine's LogPixels), made ready as above; the usual prefix stays at 96. A new one is a copy
# of the usual prefix when that exists: a copy takes a moment, a new prefix many seconds.
arcdim_wine_dpi() {
  local usual=$WINEPREFIX
  export WINEPREFIX="${ARCDIM_WINEPREFIX:-$HOME/.cache/arcdim/wineprefix}-$1dpi"
  if [[ ! -f "$WINEPREFIX/system.reg" && -f "$usual/system.reg" ]]; then
    rm -rf "$WINEPREFIX.new" && cp -a "$usual" "$WINEPREFIX.new" && rm -rf "$WINEPREFIX" &&
      mv "$WINEPREFIX.new" "$WINEPREFIX"
  fi
  arcdim_wine_ready
  arcdim_wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1
}

# arcdim_drive DESKTOP[,WIDTHxHEIGHT] LOG STEP...: runs the driver with these steps (scenarios,
# see the driver's header) on a Wine desktop of its own (1024x768 unless a size is given, at the
# screen's top left), so that its windows get frames and only this run's windows are found; the
# driver's output goes to LOG.
arcdim_drive() {
  local desktop=$1 log=$2
  shift 2
  [[ $desktop == *,* ]] || desktop+=,1024x768
  timeout 170 "$(command -v wine64 || command -v wine)" explorer "/desktop=$desktop" \
    "$(arcdim_windows_path "$ARCDIM_DRIVER")" "$@" 2>&1 | tr -d '\r' >"$log"
}

# arcdim_scenario_passed LOG NAME: the driver reported every step of scenario NAME passed.
arcdim_scenario_passed() { grep -qx "passed $2" "$1"; }

# arcdim_shoot SHOTFILE PNG: serves one "shot:SHOTFILE" step of the driver (run it in the
# background before the driver): waits for the window's rectangle, takes the picture of it from
# the X screen, then lets the driver go on.
arcdim_shoot() {
  local request=$1 png=$2
  while [[ ! -s "$request" ]]; do sleep 0.1; done
  sleep 0.5  # let the window finish painting
  import -window root -crop "$(cat "$request")" +repage -strip "$png" 2>/dev/null
  touch "$request.done"
}

# arcdim_same_numbers A B: the files hold the same lines and words; numbers may differ by 1e-9
# (relative to their size when above 1). Prints the first difference.
arcdim_same_numbers() {
  LC_ALL=C awk '
    function numeric(t) { gsub(/,/, "", t); return t ~ /^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$/ }
    function value(t) { gsub(/,/, "", t); return t + 0 }
    FNR == NR { sub(/\r$/, ""); a[FNR] = $0; na = FNR; next }
    { sub(/\r$/, ""); b[FNR] = $0; nb = FNR }
    END {
      if (na != nb) { printf "%d lines against %d\n", na, nb; exit 1 }
      for (i = 1; i <= na; i++) {
        n = split(a[i], x, /[ \t]+/); m = split(b[i], y, /[ \t]+/)
        bad = n != m
        for (k = 1; !bad && k <= n; k++) {
          if (numeric(x[k]) && numeric(y[k])) {
            d = value(x[k]) - value(y[k]); if (d < 0) d = -d
            s = value(x[k]); if (s < 0) s = -s; if (s < 1) s = 1
            bad = d > 1e-9 * s
          } else {
            bad = x[k] != y[k]
          }
        }
        if (bad) { printf "line %d: \"%s\" against \"%s\"\n", i, a[i], b[i]; exit 1 }
      }
    }' "$1" "$2"
}
