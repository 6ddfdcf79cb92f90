#!/usr/bin/env bash
# Builds the Debian package and meets the installed program the way a user
# does: installs the package with apt (as root, or through sudo), checks it with
# lintian and the desktop's validators, runs the installed rindo-cli with only
# the installed data (no build tree, RINDO_DATA unset, a fresh HOME), asks the
# desktop which type a puzzle and a style file are and what opens a puzzle,
# and starts the installed editor under a virtual display until its first
# painted grid. The package is removed again at the end, also after a failure.
#   tools/package-test.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# Inside the virtual display (see below): the installed editor on PUZZLE until
# it logs its first painted grid.
if [ "${1:-}" = "--first-paint" ]; then
  log=$2/editor.log
  QT_LOGGING_RULES="rindo.startup=true" /usr/bin/rindo --no-splash "$3" >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    grep -q "first grid painted" "$log" && break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  grep "first grid painted" "$log" || { cat "$log" >&2; exit 1; }
  exit 0
fi

fail() { echo "package test: $*" >&2; exit 1; }

./tools/package.sh
deb=$(ls build/package/rindo_*.deb)
echo "--- lintian"
lintian --fail-on error --tag-display-limit 0 "$deb"

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
work=$(mktemp -d)
remove() {
  echo "--- removing the package"
  "${as_root[@]}" apt-get remove -y -q --purge rindo >/dev/null || true
  rm -rf "$work"
}
trap remove EXIT
echo "--- installing $deb"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get install -y -q "./$deb" >/dev/null

version=$(dpkg-query -W -f='${Version}' rindo)
[ "$(/usr/bin/rindo-cli --version)" = "rindo-cli $version" ] || fail "rindo-cli --version: $(/usr/bin/rindo-cli --version)"
[ "$(/usr/bin/rindo --version)" = "rindo $version" ] || fail "rindo --version: $(/usr/bin/rindo --version)"
echo "rindo and rindo-cli $version"

echo "--- the installed desktop files"
desktop-file-validate /usr/share/applications/io.rindo.Rindo.desktop
appstreamcli validate --no-net /usr/share/metainfo/io.rindo.Rindo.metainfo.xml
[ -s /usr/share/man/man1/rindo.1.gz ] && [ -s /usr/share/man/man1/rindo-cli.1.gz ] || fail "manual pages missing"

# A user of the installed program: a fresh home, nothing of the build tree.
mkdir -p "$work/home"
user() { (cd "$work" && env -u RINDO_DATA -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CURRENT_DESKTOP \
  HOME="${HOME_FOR_USER:-$work/home}" "$@"); }
examples=/usr/share/rindo/examples

echo "--- rindo-cli with the installed data"
user /usr/bin/rindo-cli convert "$examples/hungarian.kvw" hungarian.ipuz
user /usr/bin/rindo-cli export "$examples/hungarian.kvw" -o hungarian.html
user /usr/bin/rindo-cli export "$examples/hungarian.kvw" --style hungarian.kvs
# The page shows the puzzle and its solution as GIF pictures beside it.
pictures=$(grep -o 'SRC="[^"]*\.gif"' "$work/hungarian.html" | cut -d'"' -f2)
[ -n "$pictures" ] || fail "the exported page shows no picture"
for picture in $pictures; do
  [ -s "$work/$picture" ] || fail "the exported page's picture $picture is missing"
done
[ -s "$work/hungarian.ipuz" ] || fail "nothing converted"
[ -s "$work/home/.local/share/rindo/KVINDO3.LNG" ] || fail "the user's data folder was not made"

echo "--- the first lexicon, built on the first start that needs lexicons"
user /usr/bin/rindo-cli lexicon list >"$work/lexicons" 2>"$work/first-start"
cat "$work/first-start"
grep -q "first start: lexicon 0 built from" "$work/first-start" || fail "no first lexicon was built"
grep -q "^0	Magyar szinonimák$" "$work/lexicons" || fail "lexicon 0 is not listed: $(cat "$work/lexicons")"

echo "--- file types"
cp "$examples/hungarian.kvw" "$work/puzzle.kvw"
cp "$examples/hungarian.kvw" "$work/puzzle-without-extension"
cp "$work/hungarian.kvs" "$work/style-without-extension"
expect_type() { # FILE TYPE
  local found
  found=$(user xdg-mime query filetype "$1")
  [ "$found" = "$2" ] || fail "xdg-mime query filetype $1: $found, not $2"
  echo "$1: $found"
}
expect_type puzzle.kvw application/x-rindo-puzzle
expect_type puzzle-without-extension application/x-rindo-puzzle
expect_type hungarian.kvs application/x-rindo-style
expect_type style-without-extension application/x-rindo-style
opener=$(user xdg-mime query default application/x-rindo-puzzle)
[ "$opener" = io.rindo.Rindo.desktop ] || fail "a puzzle opens with '$opener'"
echo "a puzzle opens with $opener"

echo "--- the installed editor, on its own first start"
mkdir -p "$work/editor-home"
HOME_FOR_USER=$work/editor-home user xvfb-run -a -s "-screen 0 1600x1000x24" "$PWD/tools/package-test.sh" --first-paint "$work" "$examples/hungarian.kvw"
echo "package test passed"
