#!/usr/bin/env bash
# Builds the game and makes the Debian package build/quintaro_2.0.1_<arch>.deb from its install
# rules (program, help file, readme, .desktop entry, MIME package, AppStream metainfo, icons,
# manual page, copyright and changelog), then checks it as distributions do: the metainfo with
# appstreamcli (no network), the package with lintian. An error from either fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh package
bash scripts/build.sh
(cd build && cpack -G DEB)
deb=$(ls build/quintaro_*.deb)
appstreamcli validate --no-net build/share-files/metainfo/*.metainfo.xml
lintian --fail-on error "$deb"
echo "$deb"
