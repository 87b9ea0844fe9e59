#!/usr/bin/env bash
# What the Debian package holds: the program (stripped, its Depends worked out
# from it), the manual page, the completion, the docs, the copyright file made
# from LICENSE and the changelog, and a version that is the program's own label.
#   debian_package.sh FOLDER SOURCE
# FOLDER holds the one nuperika_*.deb made; SOURCE is the source tree.
# Each check is a condition in single quotes, evaluated as it stands.
# shellcheck disable=SC2016
set -uo pipefail
export LC_ALL=C.UTF-8
folder=$1
source_dir=$2
passed=0
failed=0
check() {
  if eval "$2"; then passed=$((passed + 1)); else echo "FAIL: $1" >&2; failed=$((failed + 1)); fi
}

debs=("$folder"/nuperika_*.deb)
if [ "${#debs[@]}" != 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: $folder holds not one nuperika_*.deb: ${debs[*]}" >&2
  echo "0 passed, 1 failed"
  exit 1
fi
deb=${debs[0]}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
field() { dpkg-deb -f "$deb" "$1"; }

depends=$(field Depends)
check "Depends names no libc6: '$depends'" '[[ ", $depends," =~ ,\ libc6[\ ,] ]]'
label=$("$tree/usr/bin/nuperika" --version | sed -n 's/.*Ver：//p')
check "Version is $(field Version), the program says Ver：$label" '[ "$(field Version)" = "0~$label" ]'
check "Maintainer is $(field Maintainer)" \
  '[ "$(field Maintainer)" = "ヌペリカ developers <nuperika@example.org>" ]'
check "the Description has no long part" '[ "$(field Description | wc -l)" -ge 3 ]'

doc=./usr/share/doc/nuperika
expected=$( (printf '%s\n' ./usr/bin/nuperika ./usr/share/man/man1/nuperika.1.gz \
  ./usr/share/bash-completion/completions/nuperika \
  $doc/README.md $doc/copyright $doc/changelog.gz $doc/examples/Solq.txt
  (cd "$source_dir" && find docs -type f | sed "s|^|$doc/|")) | sort)
listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
check "the package holds: ${listed//$'\n'/ }" '[ "$listed" = "$expected" ]'

check "the program is not stripped" '! readelf -S "$tree/usr/bin/nuperika" | grep -q "\.symtab"'
cmp -s "$source_dir/README.md" "$tree/$doc/README.md"
check "README.md is not the source's" '[ $? = 0 ]'
check "changelog.gz is not packaging/debian/changelog" \
  'gzip -dc "$tree/$doc/changelog.gz" | cmp -s - "$source_dir/packaging/debian/changelog"'
# gzip -n: no file name and no time in the header (flags and mtime all 0).
for gz in "$doc/changelog.gz" ./usr/share/man/man1/nuperika.1.gz; do
  check "$gz has a name or a time in its header" \
    '[ "$(od -An -tu1 -j3 -N5 "$tree/$gz" | tr -s " ")" = " 0 0 0 0 0" ]'
done
licence=$(sed -n '/^License: Expat$/,$p' "$tree/$doc/copyright" | tail -n +2 | sed 's/^ //; s/^\.$//')
check "copyright's licence text is not LICENSE's grant" \
  '[ "$licence" = "$(sed -n "/^Permission/,\$p" "$source_dir/LICENSE")" ]'
check "copyright names not LICENSE's holder" \
  'grep -qx "Copyright: $(sed -n "s/^Copyright (c) //p" "$source_dir/LICENSE")" "$tree/$doc/copyright"'

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
