#!/usr/bin/env bash
# Checks the packages that dpkg-buildpackage made as a packager would: the
# files each holds, stripped binaries, the program's dependencies and
# lintian's verdict on the whole upload (sources and binaries).
#   debian_package.sh <.changes file>
set -euo pipefail
changes=$1
folder=$(dirname "$changes")
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
program=$(echo "$folder"/tovelin_*_"$arch".deb)
tools=$(echo "$folder"/tovelin-catalogue-tools_*_"$arch".deb)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

status=0
fail() {
    echo "package: $*" >&2
    status=1
}
# has <package> <path>...: each path is in the package.
has() {
    local deb=$1 path files
    shift
    [ -f "$deb" ] || { fail "no $deb"; return; }
    files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
    for path in "$@"; do
        grep -qxF "./$path" <<<"$files" || fail "$(basename "$deb") holds no $path"
    done
}
app=io.github.tovelin.Tovelin
# The icon at every size that launchers ask for, up to a screen scaled by 200 %.
icons=()
for size in 16 32 48 64 128 256; do
    icons+=("usr/share/icons/hicolor/${size}x$size/apps/$app.png")
done
has "$program" usr/bin/tovelin usr/share/applications/$app.desktop usr/share/metainfo/$app.metainfo.xml "${icons[@]}" \
    usr/share/doc/tovelin/copyright usr/share/doc/tovelin/changelog.gz usr/share/man/man1/tovelin.1.gz
has "$tools" usr/bin/catalogue-check usr/bin/catalogue-make usr/share/doc/tovelin-catalogue-tools/copyright \
    usr/share/man/man1/catalogue-check.1.gz usr/share/man/man1/catalogue-make.1.gz
dpkg-deb -c "$program" | awk '{ print $6 }' | grep -Eqx '\./usr/lib/([^/]+/)?tovelin/[^/]+\.so' ||
    fail "no player module in the library folder"
# The page's maintainers install the tools without the program and its web engine.
tools_depends=$(dpkg-deb -f "$tools" Depends)
for package in tovelin libqt6webengine libqt6widgets; do
    [[ $tools_depends != *"$package"* ]] || fail "the catalogue tools depend on $package: $tools_depends"
done

# What the program needs that its binaries do not show: Qt's translations.
depends=$(dpkg-deb -f "$program" Depends)
for package in qt6-translations-l10n libqt6core6 libqt6widgets6 libqt6network6 \
    libqt6webenginewidgets6; do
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

for deb in "$program" "$tools"; do
    dpkg-deb -x "$deb" "$out/root"
done
while read -r binary; do
    file "$binary" | grep -q ', stripped' || fail "not stripped: ${binary#"$out/root"}"
    # No run path: the system's libraries are found without one.
    run_path=$(readelf -d "$binary" | grep -E '\((RPATH|RUNPATH)\)' || true)
    [ -z "$run_path" ] || fail "run path in ${binary#"$out/root"}: $run_path"
done < <(find "$out/root" -type f \( -perm -u+x -o -name '*.so' \))
# The metadata names the project's homepage, the one the packages name.
homepage=$(dpkg-deb -f "$program" Homepage)
grep -qF "<url type=\"homepage\">$homepage</url>" "$out/root/usr/share/metainfo/$app.metainfo.xml" ||
    fail "the metadata's homepage is not $homepage"
# The tools run the same on any architecture's system.
[ "$(dpkg-deb -f "$tools" Multi-Arch)" = foreign ] || fail "the catalogue tools are not Multi-Arch: foreign"

lintian --fail-on error,warning "$changes" || fail "lintian reports an error or a warning"
[ $status -eq 0 ] && echo "package: $(basename "$changes"), lintian $(lintian --version | cut -d' ' -f2) without error or warning"
exit $status
