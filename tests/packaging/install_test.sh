#!/usr/bin/env bash
# An install into a fresh prefix holds every file under that prefix, its desktop entry
# starts the installed program, and the desktop entry and the metainfo pass their
# validators.
set -u
build=$1 id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install exited with $?"
expected="bin/quirbel2
bin/verbtable
lib/quirbel2/libquirbel2-charts.so
share/applications/$id.desktop
share/doc/quirbel2/LICENSE
share/icons/hicolor/scalable/apps/$id.svg
share/metainfo/$id.metainfo.xml
share/quirbel2/verbes-extra.tsv
share/quirbel2/verbes-mei-extra.tsv
share/quirbel2/verbes-mei.txt
share/quirbel2/verbes.txt"
found=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$found" = "$expected" ] || fail "installed files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$found"))"

entry=$prefix/share/applications/$id.desktop
grep -qx "Exec=$prefix/bin/quirbel2" "$entry" || fail "Exec does not name $prefix/bin/quirbel2"
# The program finds its lexicon beside it: the entry leaves the working directory to the launcher.
! grep -q "^Path=" "$entry" || fail "the entry sets a working directory"
grep -qx "Icon=$id" "$entry" || fail "Icon does not name the installed icon"
desktop-file-validate "$entry" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
echo "install into $prefix: ok"
