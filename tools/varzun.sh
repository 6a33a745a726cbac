#!/usr/bin/env bash
# Set up a Debian 12 machine for Varzun and build it.
#   tools/varzun.sh run   install what is missing, build, start the program
#   tools/varzun.sh test  install what is missing, build with sanitizers, run every test
#   tools/varzun.sh package  install what is missing, build for release, make the Debian package
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-run}
jobs=$(nproc 2>/dev/null || echo 2)

packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6svg6 libgl-dev
          libbenchmark-dev poppler-utils qt6-translations-l10n qt6-l10n-tools qt6-tools-dev fonts-dejavu-core fonts-hosny-amiri xvfb xauth
          desktop-file-utils appstream shared-mime-info dpkg-dev file)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Kuruluyor: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

case "$mode" in
run)
    install_missing
    cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
    cmake --build "$here/build" -j"$jobs"
    exec "$here/build/src/varzun"
    ;;
test)
    install_missing
    cmake -S "$here" -B "$here/build-check" -DCMAKE_BUILD_TYPE=Debug -DVARZUN_SANITIZE=ON -DVARZUN_WERROR=ON \
          -DVARZUN_BENCHMARKS=ON
    cmake --build "$here/build-check" -j"$jobs"
    cd "$here/build-check"
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j"$jobs"
    ;;
package)
    install_missing
    cmake -S "$here" -B "$here/build-package" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr
    cmake --build "$here/build-package" -j"$jobs"
    cd "$here/build-package"
    cpack -G DEB
    ls "$here"/build-package/varzun_*.deb
    ;;
*)
    echo "kullanım: $0 run|test|package" >&2
    exit 2
    ;;
esac
