#!/usr/bin/env bash
# The .deb that `make package` builds holds the program, verbtable, the two lists with
# their side files, the chart library, the desktop entry (pointing into /usr), the metainfo and
# the icon, and depends on Qt Widgets, Qt Charts and SQLite through dpkg-shlibdeps.
set -u
build=$1 id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -B "$out" >/dev/null) || fail "cpack exited with $?"
deb=$(ls "$out"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no .deb was built"
listing=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for path in ./usr/bin/quirbel2 ./usr/bin/verbtable ./usr/lib/quirbel2/libquirbel2-charts.so \
            ./usr/share/quirbel2/verbes.txt \
            ./usr/share/quirbel2/verbes-extra.tsv \
            ./usr/share/quirbel2/verbes-mei.txt ./usr/share/quirbel2/verbes-mei-extra.tsv \
            "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
            "./usr/share/icons/hicolor/scalable/apps/$id.svg" ./usr/share/doc/quirbel2/LICENSE; do
  grep -qx -- "$path" <<<"$listing" || fail "$path is not in the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6charts6 libsqlite3-0; do
  grep -q "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
dpkg-deb -x "$deb" "$out/root"
grep -qx "Exec=/usr/bin/quirbel2" "$out/root/usr/share/applications/$id.desktop" || fail "Exec in the package"
! grep -q "^Path=" "$out/root/usr/share/applications/$id.desktop" || fail "the entry sets a working directory"
echo "$(basename "$deb"): ok"
