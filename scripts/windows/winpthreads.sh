#!/usr/bin/env bash
# Builds libwinpthread-1.dll, the POSIX threads runtime every program and Qt
# library of the Windows build loads, from Debian's mingw-w64 source package,
# with one change: a thread's key destructors run newest key first. Debian's
# runs them oldest first, so the thread's emulated TLS block (the first key) is
# freed before the C++ thread_local destructors (a later key) run on it: a
# worker thread that used a regular expression ends with a fault inside its
# exit, holding the key lock, and the process then hangs in its own exit.
# Later winpthreads releases run them newest first too.
# Usage: winpthreads.sh CACHE_ROOT [apt options for the source list...]
# Prints the folder that holds the DLL; built once per source version.
set -euo pipefail
root=$1
shift
apt_options=("$@")
script=$(cd "$(dirname "$0")" && pwd)/winpthreads.sh
key=$({
    apt-get "${apt_options[@]}" source --print-uris mingw-w64 | grep -o "[^/ ']*\.dsc" | head -1
    x86_64-w64-mingw32-gcc-posix --version | head -1
    cat "${script}"
} | sha256sum | cut -c1-16)
out=${root}/winpthreads-${key}
if [[ ! -e ${out}/complete ]]; then
    echo "windows: building winpthreads into ${out} (once)" >&2
    rm -rf "${out}"
    mkdir -p "${out}/work"
    cd "${out}/work"
    apt-get "${apt_options[@]}" -o APT::Sandbox::User=root source -qq mingw-w64 >/dev/null 2>&1
    cd mingw-w64-*/mingw-w64-libraries/winpthreads
    sed -i 's|^\t\tfor (i = 0; i < tv->keymax; i++)$|\t\tfor (i = tv->keymax; i-- > 0;)|' src/thread.c
    grep -q 'for (i = tv->keymax; i-- > 0;)' src/thread.c || {
        echo "windows: the winpthreads source changed; its key destructor loop was not found" >&2
        exit 1
    }
    {
        ./configure --host=x86_64-w64-mingw32 --prefix="${out}/prefix" \
            CC=x86_64-w64-mingw32-gcc-posix
        make -j "${QOV_WINDOWS_JOBS:-8}"
        make install
    } >"${out}/build.log" 2>&1 || {
        tail -40 "${out}/build.log" >&2
        exit 1
    }
    install -D -m 644 "${out}/prefix/bin/libwinpthread-1.dll" "${out}/bin/libwinpthread-1.dll"
    rm -rf "${out}/work" "${out}/prefix"
    touch "${out}/complete"
fi
echo "${out}/bin"
