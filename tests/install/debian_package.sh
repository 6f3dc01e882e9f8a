#!/usr/bin/env bash
# Makes the Debian package of a build and checks what a packager would: the
# files it holds, stripped binaries, its dependencies and lintian's verdict.
#   debian_package.sh <cpack> <build dir>
set -euo pipefail
cpack=$1 build=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb=$(echo "$out"/tovelin_*_amd64.deb)
files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')

status=0
fail() {
    echo "package: $*" >&2
    status=1
}
app=io.github.tovelin.Tovelin
for path in usr/bin/tovelin usr/bin/catalogue-check usr/bin/catalogue-make usr/share/applications/$app.desktop \
    usr/share/metainfo/$app.metainfo.xml usr/share/icons/hicolor/16x16/apps/$app.png \
    usr/share/icons/hicolor/32x32/apps/$app.png usr/share/doc/tovelin/copyright usr/share/doc/tovelin/changelog.gz \
    usr/share/man/man1/tovelin.1.gz usr/share/man/man1/catalogue-check.1.gz usr/share/man/man1/catalogue-make.1.gz; do
    grep -qxF "./$path" <<<"$files" || fail "no $path"
done
grep -Eqx '\./usr/lib/([^/]+/)?tovelin/[^/]+\.so' <<<"$files" || fail "no player module in the library folder"

depends=$(dpkg-deb -f "$deb" Depends)
for package in qt6-translations-l10n libqt6core6 libqt6widgets6 libqt6network6 libqt6webenginewidgets6; do
    [[ $depends == *"$package"* ]] || fail "does not depend on $package: $depends"
done
# Every text of the program is Chinese: one dependency must be a choice among
# fonts with Chinese glyphs only, so that whichever apt takes draws them.
cjk_fonts=" fonts-noto-cjk fonts-wqy-microhei fonts-wqy-zenhei "
has_cjk_font=false
IFS=, read -ra groups <<<"$depends"
for group in "${groups[@]}"; do
    only_cjk=true
    IFS='|' read -ra choices <<<"$group"
    for choice in "${choices[@]}"; do
        read -r name _ <<<"$choice" # the name without blanks or a version
        [[ $cjk_fonts == *" $name "* ]] || only_cjk=false
    done
    $only_cjk && has_cjk_font=true
done
$has_cjk_font || fail "depends on no font with Chinese glyphs: $depends"

dpkg-deb -x "$deb" "$out/root"
while read -r binary; do
    file "$binary" | grep -q ', stripped' || fail "not stripped: ${binary#"$out/root"}"
done < <(find "$out/root" -type f \( -perm -u+x -o -name '*.so' \))

lintian --fail-on error,warning "$deb" 2>/dev/null || fail "lintian reports an error or a warning"
[ $status -eq 0 ] && echo "package: $(basename "$deb"), lintian without error or warning"
exit $status
