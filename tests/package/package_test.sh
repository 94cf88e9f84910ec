#!/usr/bin/env bash
# Builds the Debian package of the build folder, unpacks it into a temporary
# root and uses it there as a new user would: vantrel-cli and the plotter
# start with an empty HOME from a folder of their own, find their language
# libraries, help files and manual pages, and write only under XDG_DATA_HOME.
# The desktop entry, the AppStream metainfo, the manual pages, the bash
# completion and lintian are checked too.
#   package_test.sh BUILD_DIR VERSION
set -uo pipefail
build=$1
version=$2
work=$(mktemp -d /tmp/vantrel-package-XXXXXX)
plotter_pid=""
cleanup() {
  [ -n "$plotter_pid" ] && kill "$plotter_pid" 2>/dev/null && wait "$plotter_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
need() {
  command -v "$1" >/dev/null || fail "$1 is missing: run bash scripts/install-deps.sh"
}
for tool in dpkg-deb desktop-file-validate appstreamcli man lintian; do need "$tool"; done
[ -f /usr/share/bash-completion/bash_completion ] || fail "bash-completion is missing"
[ "$failures" -eq 0 ] || exit 1

echo "== cpack -G DEB"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not make the package" >&2
  exit 1
fi
deb=$(ls "$work"/cpack/vantrel_*.deb 2>/dev/null | head -1)
[ -f "$deb" ] || { echo "FAIL: no vantrel_*.deb in $work/cpack" >&2; exit 1; }
[ "$(basename "$deb")" = "vantrel_${version}_$(dpkg --print-architecture).deb" ] || fail "package named $(basename "$deb")"
fields=$(dpkg-deb -f "$deb" Package Version Depends Maintainer)
grep -qx "Version: $version" <<<"$fields" || fail "version: $fields"
grep -q "libqt6widgets6" <<<"$fields" || fail "no Qt in Depends (dpkg-shlibdeps): $fields"

root="$work/root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x" >&2; exit 1; }
for file in usr/bin/vantrel usr/bin/vantrel-cli usr/bin/vantrel-cli-draw usr/bin/vantrel-setup \
  usr/lib/vantrel/DLLVntlE.so usr/lib/vantrel/DLLVntlD.so usr/share/vantrel/HLPVntlE.HLP \
  usr/share/vantrel/HLPVntlD.HLP usr/share/applications/vantrel.desktop \
  usr/share/icons/hicolor/scalable/apps/vantrel.svg usr/share/bash-completion/completions/vantrel-cli \
  usr/share/doc/vantrel/copyright usr/share/doc/vantrel/changelog.gz; do
  [ -e "$root/$file" ] || fail "the package lacks /$file"
done
for size in 16 22 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/vantrel.png" ] || fail "no ${size}x${size} icon"
done
# vantrel-setup installs from the folder it lies in: everything it copies is there.
for name in vantrel DLLVntlE.so DLLVntlD.so HLPVntlE.HLP HLPVntlD.HLP FILE_ID.DIZ INSTALLE.TXT INSTALLD.TXT \
  README.TXT LIESMICH.TXT; do
  [ -e "$root/usr/lib/vantrel/$name" ] || fail "vantrel-setup's folder lacks $name"
done

# A new user: an empty home, no profile, started from a folder of its own.
export HOME="$work/home"
mkdir -p "$HOME" "$work/start"
unset USER_INI XDG_CONFIG_HOME XDG_DATA_HOME
cd "$work/start" || exit 1

echo "== vantrel-cli from the package"
out=$("$root/usr/bin/vantrel-cli" eval --set x=2 'x^2+1' 2>&1) || fail "vantrel-cli eval: $out"
[ "$out" = "5" ] || fail "vantrel-cli eval printed '$out'"
out=$("$root/usr/bin/vantrel-cli" roots --lang de 'sin(x' 2>&1)
grep -q "Fehler 106" <<<"$out" || fail "the German library was not found: $out"
out=$("$root/usr/bin/vantrel-cli" plot --function 'sin(x)' --paper -o "$work/plot.png" 2>&1) || fail "plot: $out"
[ -s "$work/plot.png" ] || fail "vantrel-cli-draw wrote no picture"

echo "== the plotter from the package, offscreen"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/vantrel" >"$work/plotter.out" 2>&1 &
plotter_pid=$!
key_file="$HOME/.local/share/vantrel/Vantrel.INI"
for _ in $(seq 100); do
  [ -s "$key_file" ] && break
  kill -0 "$plotter_pid" 2>/dev/null || break
  sleep 0.1
done
# The key file is written at start only after the language library loaded.
[ -s "$key_file" ] || fail "no key file under XDG_DATA_HOME: $(cat "$work/plotter.out")"
grep -q '^\[VantrelSettings\]' "$key_file" 2>/dev/null || fail "the key file holds no settings"
kill -0 "$plotter_pid" 2>/dev/null || fail "the plotter ended: $(cat "$work/plotter.out")"
kill "$plotter_pid" 2>/dev/null
wait "$plotter_pid" 2>/dev/null
plotter_pid=""
[ -z "$(ls -A "$work/start")" ] || fail "the plotter wrote into the folder it was started from: $(ls -A "$work/start")"
# Where the installed plotter looks for its help: beside it, then ../share/vantrel.
[ -f "$root/usr/bin/../share/vantrel/HLPVntlE.HLP" ] || fail "help file not where the plotter looks"
out=$("$root/usr/bin/vantrel" --version) || fail "vantrel --version"
[ "$out" = "vantrel $version" ] || fail "vantrel --version printed '$out'"

echo "== desktop entry, metainfo, manual pages"
desktop-file-validate "$root/usr/share/applications/vantrel.desktop" | grep -v '^.*: hint:' | grep . &&
  fail "desktop-file-validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/appstream.log")"
for page in vantrel vantrel-cli vantrel-setup vantrel-cli-draw; do
  file="$root/usr/share/man/man1/$page.1.gz"
  [ -e "$file" ] || { fail "no manual page $page(1)"; continue; }
  text=$(MANWIDTH=100 man -l "$file" 2>"$work/man.err") || fail "man -l $page.1.gz: $(cat "$work/man.err")"
  [ ! -s "$work/man.err" ] || fail "man -l $page.1.gz warns: $(cat "$work/man.err")"
  [ "$page" = vantrel-cli ] && cli_page=$text
done
subcommands=$("$root/usr/bin/vantrel-cli" --help | awk '/^Subcommands:/ { on = 1; next } on && /^  [a-z]/ { print $1 }')
[ -n "$subcommands" ] || fail "vantrel-cli --help lists no subcommands"
for sub in $subcommands; do
  grep -q "usage: vantrel-cli $sub " <<<"${cli_page:-}" || fail "vantrel-cli(1) does not describe $sub"
done

echo "== bash completion"
complete_words() {
  PATH="$root/usr/bin:$PATH" bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _vantrel_cli vantrel-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"' _ "$root/usr/share/bash-completion/completions/vantrel-cli" "$@"
}
[ "$(complete_words vantrel-cli ro)" = roots ] || fail "Tab after 'ro' gave '$(complete_words vantrel-cli ro)'"
grep -qx -- --paper <<<"$(complete_words vantrel-cli plot --pa)" || fail "Tab after 'plot --pa' lacks --paper"
grep -qx de <<<"$(complete_words vantrel-cli roots --lang '')" || fail "Tab after --lang lacks de"

echo "== lintian"
lintian --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1
# Any error fails.
errors=$(grep '^E:' "$work/lintian.log")
[ -z "$errors" ] || fail "lintian: $errors"
grep '^[WE]:' "$work/lintian.log" >&2

[ "$failures" -eq 0 ] && echo "package test passed"
exit $((failures > 0))
