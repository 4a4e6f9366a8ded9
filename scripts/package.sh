#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package
# build/tavelin_<version>_<arch>.deb, installing under /usr; prints its path last.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh package
package=$(cd build && cpack -G DEB | sed -n 's|^CPack: - package: .*/\([^/]*\.deb\) generated\.$|\1|p')
[ -n "$package" ] || { echo "package.sh: cpack made no package" >&2; exit 1; }
echo "build/$package"
