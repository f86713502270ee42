#!/usr/bin/env bash
# Cross-builds the program for 64-bit Windows and makes its installer,
# build/windows/qovinfc-<version>-setup.exe, from the same install rules as the
# Debian package. Qt base, OpenSSL, libzip, SQLCipher and googletest are built
# once from Debian's source packages into a cache outside the clone
# (QOV_WINDOWS_CACHE, by default ~/.cache/qovinfc-windows), keyed by their
# versions; so is the POSIX threads runtime, mended (scripts/windows/winpthreads.sh).
# With --test, every test program then runs under Wine, and so does the
# installed program (scripts/windows/smoke.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
case "${1:-}" in
--test) tests=ON ;;
"") tests=OFF ;;
*)
    echo "usage: scripts/windows.sh [--test]" >&2
    exit 64
    ;;
esac
jobs=${QOV_WINDOWS_JOBS:-8}

packages=(cmake ninja-build pkg-config dpkg-dev ccache
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix libz-mingw-w64-dev
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n librsvg2-bin icoutils nsis wine wine64
    xvfb xauth xdotool poppler-utils fonts-dejavu-core sqlcipher procps)
bash scripts/install-deps.sh "${packages[@]}"

WIN_SCRIPTS=${root}/scripts/windows
WIN_CACHE_ROOT=${QOV_WINDOWS_CACHE:-${HOME}/.cache/qovinfc-windows}
source "${WIN_SCRIPTS}/sources.sh"
cache=${WIN_CACHE_ROOT}/${WIN_VERSIONS_KEY}
deps=${cache}/prefix
if [[ ! -e ${cache}/complete ]]; then
    echo "windows: building the libraries into ${cache} (once)"
    rm -rf "${cache}"
    QOV_WINDOWS_JOBS=${jobs} bash "${WIN_SCRIPTS}/dependencies.sh" "${deps}" "${cache}/work" \
        "${WIN_SOURCE_APT[@]}"
    rm -rf "${cache}/work"
    touch "${cache}/complete"
fi

# The POSIX threads runtime the programs load, mended (see winpthreads.sh).
runtime=$(bash "${WIN_SCRIPTS}/winpthreads.sh" "${WIN_CACHE_ROOT}" "${WIN_SOURCE_APT[@]}")

# Qt's Portuguese texts where the build tree's programs look for them, beside Qt.
install -D -m 644 /usr/share/qt6/translations/qtbase_pt_BR.qm "${deps}/translations/qtbase_pt_BR.qm"

build=${root}/build/windows
mkdir -p "${build}"
source "${WIN_SCRIPTS}/wine-env.sh"
wine_environment "${build}/wine" "${deps}" "${runtime}"
trap wine_stop EXIT

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
export PKG_CONFIG_LIBDIR=${deps}/lib/pkgconfig PKG_CONFIG_PATH=
nice -n 10 cmake -S . -B "${build}" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="${WIN_SCRIPTS}/toolchain.cmake" -DQOV_WINDOWS_DEPS="${deps}" \
    -DQOV_WINDOWS_RUNTIME="${runtime}" \
    -DCMAKE_PREFIX_PATH="${deps}" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
    -DQOV_TESTS=${tests} -DQOV_BENCH=OFF "${launcher[@]}" >/dev/null
nice -n 10 cmake --build "${build}" -j "${jobs}"
(cd "${build}" && nice -n 10 cpack -G NSIS >/dev/null)
installer=$(ls "${build}"/qovinfc-*-setup.exe)
echo "windows: ${installer#"${root}"/}"

if [[ ${tests} == ON ]]; then
    # A test program that stays in its exit is tried again, a belt only: the
    # exit hang it was seen for came from Debian's threads runtime, now mended.
    ctest --test-dir "${build}" --output-on-failure -j "${QOV_WINDOWS_TEST_JOBS:-4}" \
        --repeat after-timeout:3
    bash "${WIN_SCRIPTS}/smoke.sh" "${installer}" "${deps}"
fi
