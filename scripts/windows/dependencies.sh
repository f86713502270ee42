#!/usr/bin/env bash
# Cross-builds the libraries the Windows program needs from Debian's source
# packages into PREFIX: OpenSSL, libzip, SQLCipher, googletest and Qt base.
# Usage: dependencies.sh PREFIX WORK [apt options for the source list...]
set -euo pipefail
prefix=$1 work=$2
shift 2
apt_options=("$@")
toolchain=$(cd "$(dirname "$0")" && pwd)/toolchain.cmake
jobs=${QOV_WINDOWS_JOBS:-8}
host=x86_64-w64-mingw32
mkdir -p "${work}" "${prefix}"
cd "${work}"

# Each step's output goes to its log; a failure shows the log's end.
step() {
    local log=$1
    shift
    if ! nice -n 10 "$@" >>"${work}/${log}.log" 2>&1; then
        tail -40 "${work}/${log}.log" >&2
        echo "windows: failed, see ${work}/${log}.log" >&2
        exit 1
    fi
}
# The unpacked, patched source folder of a Debian source package.
fetch() {
    local package=$1
    if ! compgen -G "${package}-*/" >/dev/null; then
        apt-get "${apt_options[@]}" -o APT::Sandbox::User=root source -qq "${package}" >/dev/null
    fi
    compgen -G "${work}/${package}-*/" | head -1
}
# A CMake project built with the toolchain file: NAME SOURCE options...
cmake_cross() {
    local name=$1 source=$2
    shift 2
    step "${name}" cmake -S "${source}" -B "${name}-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="${toolchain}" -DQOV_WINDOWS_DEPS="${prefix}" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="${prefix}" -DCMAKE_INSTALL_LIBDIR=lib "$@"
    step "${name}" cmake --build "${name}-build" -j "${jobs}"
    step "${name}" cmake --install "${name}-build"
}

openssl() {
    cd "$(fetch openssl)"
    step openssl env CC=gcc-posix ./Configure mingw64 --cross-compile-prefix=${host}- shared \
        no-tests --prefix="${prefix}" --libdir=lib
    step openssl make -j "${jobs}" build_sw
    step openssl make install_sw
    cd "${work}"
}

libzip() {
    cmake_cross libzip "$(fetch libzip)" -DBUILD_SHARED_LIBS=ON -DBUILD_TOOLS=OFF \
        -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF -DENABLE_BZIP2=OFF \
        -DENABLE_LZMA=OFF -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF \
        -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF
}

# Debian's defines; the build-time helpers (lemon, mkkeywordhash) stay
# programs of this machine.
sqlcipher() {
    cd "$(fetch sqlcipher)"
    local flags="-O2 -DSQLITE_HAS_CODEC -DSQLITE_TEMP_STORE=2 -DSQLITE_SECURE_DELETE
        -DSQLITE_ENABLE_COLUMN_METADATA -DSQLITE_ENABLE_FTS3 -DSQLITE_ENABLE_FTS3_PARENTHESIS
        -DSQLITE_ENABLE_RTREE=1 -DSQLITE_ENABLE_UNLOCK_NOTIFY -DSQLITE_ENABLE_DBSTAT_VTAB
        -DSQLITE_MAX_SCHEMA_RETRY=25 -I${prefix}/include"
    step sqlcipher ./configure --build=x86_64-pc-linux-gnu --host=${host} --prefix="${prefix}" \
        --disable-tcl --disable-readline --disable-static --enable-tempstore=yes \
        CC=${host}-gcc-posix BUILD_CC=gcc config_BUILD_EXEEXT= config_TARGET_EXEEXT=.exe \
        CFLAGS="${flags//$'\n'/ }" LDFLAGS="-L${prefix}/lib" LIBS=-lcrypto
    step sqlcipher make -j "${jobs}" BEXE=
    step sqlcipher make install BEXE=
    cd "${work}"
}

googletest() {
    cmake_cross googletest "$(fetch googletest)" -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON
}

# Only the modules the program uses. Tablet events need the wintab header that
# Debian's source leaves out; Direct2D and OpenGL stay (6.4's print support
# and windows platform build only with them);
# TLS is the system's own (Schannel).
qtbase() {
    local off=(sql dbus xml concurrent vulkan icu zstd brotli glib openssl pkg_config
        androiddeployqt tabletevent system_png system_jpeg system_freetype system_harfbuzz
        system_pcre2 system_doubleconversion system_textmarkdownreader)
    cmake_cross qtbase "$(fetch qt6-base)" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_testlib=ON -DFEATURE_system_zlib=ON $(printf -- "-DFEATURE_%s=OFF " "${off[@]}")
}

for library in ${QOV_WINDOWS_LIBRARIES:-openssl libzip sqlcipher googletest qtbase}; do
    echo "windows: building ${library}"
    ${library}
done
