#!/usr/bin/env bash
# Checks a Debian package of the program: lintian finds no error, the desktop
# entry and the AppStream metadata are valid, and the programs run from the
# package's files by a user with an empty home lay out that user's store.
# Then, where it may (as root, or with sudo), it installs the package with apt
# as an office would, without recommended packages, and runs it for two new
# users at once: each gets a private store of their own, neither copy refuses
# the other, and the package's file types reach the desktop's databases. The
# package, the users and whatever apt installed for it are removed again.
# usage: check-package.sh PACKAGE.deb
set -euo pipefail
package="$(realpath "$1")"
started=$SECONDS
echo "checking $package"
lintian --fail-on error,warning "$package"

work="$(mktemp -d)"
cleanups=()
cleanup() {
    local i
    for ((i = ${#cleanups[@]} - 1; i >= 0; i--)); do eval "${cleanups[i]}" || true; done
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
dpkg-deb -x "$package" "$work/root"
for f in usr/bin/qovinfc usr/bin/qovinfc-cli usr/share/qovinfc/qovcom.ini usr/share/qovinfc/db/InfCadc.dat \
    usr/share/qovinfc/help.pdf usr/share/applications/qovinfc.desktop usr/share/icons/hicolor/scalable/apps/qovinfc.svg \
    usr/share/icons/hicolor/48x48/apps/qovinfc.png usr/share/man/man1/qovinfc.1.gz usr/share/man/man1/qovinfc-cli.1.gz \
    usr/share/mime/packages/qovinfc.xml etc/qovinfc/qovcom.ini; do
    [ -f "$work/root/$f" ] || { echo "missing from the package: /$f" >&2; exit 1; }
done
dpkg-deb -f "$package" Recommends | grep -q qt6-translations-l10n ||
    { echo "the package does not recommend qt6-translations-l10n" >&2; exit 1; }
desktop-file-validate "$work/root/usr/share/applications/qovinfc.desktop"
appstreamcli validate --no-net "$work/root"/usr/share/metainfo/*.metainfo.xml

# The installed files are the system's: the user can read them, not write them.
chmod -R a+rX,a-w "$work/root"
chmod 755 "$work"
home="$work/home"
mkdir -p "$home"
as_nobody=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
    chown 65534:65534 "$home"
    as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
before="$(cd "$work/root" && find . | sort)"
status=0
env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    "${as_nobody[@]}" "$work/root/usr/bin/qovinfc-cli" critique 99999999 || status=$?
if [ "$status" -ne 1 ]; then
    echo "qovinfc-cli critique of an unregistered company exited $status, not 1" >&2
    exit 1
fi
for f in .local/share/qovinfc/db/InfCadc.dat .local/share/qovinfc/db/Referencia.dat; do
    [ -f "$home/$f" ] || { echo "not laid out in the user's folders: ~/$f" >&2; exit 1; }
done
[ "$(cd "$work/root" && find . | sort)" = "$before" ] || { echo "files were written beside the program" >&2; exit 1; }
"$work/root/usr/bin/qovinfc-cli" --version

# Installed with apt, for two users at once.
root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null || ! sudo -n true 2>/dev/null; then
        echo "not root and no sudo: the installed package is not run ($((SECONDS - started)) s)"
        echo "package checked: $package"
        exit 0
    fi
    root=(sudo -n)
fi
if dpkg-query -W -f='${Status}' qovinfc 2>/dev/null | grep -q "install ok installed"; then
    echo "qovinfc is installed on this machine already: the installed package is not run"
    echo "package checked: $package"
    exit 0
fi
installed_before="$work/installed-before"
dpkg-query -W -f='${Package}\n' | sort >"$installed_before"
# Whatever apt brought for the package goes with it, and nothing else.
cleanups+=('"${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq qovinfc >/dev/null;
    brought="$(dpkg-query -W -f="\${Package}\n" | sort | comm -13 "$installed_before" -)";
    [ -z "$brought" ] || "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq $brought >/dev/null')
chmod 644 "$package" 2>/dev/null || true
cp "$package" "$work/qovinfc.deb"
chmod 644 "$work/qovinfc.deb"
"${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$work/qovinfc.deb" >/dev/null
echo "installed with apt, without recommended packages"

# Two new users; where none can be made, two homes of the current user stand for them.
users=("qovcheck$$-1" "qovcheck$$-2")
homes=()
run_as=()
mkdir -p "$work/users"
chmod 755 "$work/users"
if command -v useradd >/dev/null && "${root[@]}" useradd --help >/dev/null 2>&1; then
    for user in "${users[@]}"; do
        "${root[@]}" useradd --create-home --home-dir "$work/users/$user" --shell /bin/sh "$user"
        cleanups+=("\"\${root[@]}\" userdel --remove $user 2>/dev/null")
        homes+=("$work/users/$user")
    done
else
    users=(current current)
    homes=("$work/users/1" "$work/users/2")
    mkdir -p "${homes[@]}"
fi
as() { # USER HOME COMMAND...: the command as that user, in a clean session of theirs
    local user=$1 home=$2
    shift 2
    local prefix=()
    if [ "$user" != current ]; then
        if [ "$(id -u)" -eq 0 ]; then
            prefix=(setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --init-groups)
        else
            prefix=(sudo -n -u "$user")
        fi
    fi
    # exec: a copy started in the background is the process whose id we keep.
    exec "${prefix[@]}" env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen "$@"
}

# Both windows at once; sudo passes the signal on to the program.
pids=()
cleanups+=('for pid in "${pids[@]}"; do "${root[@]}" kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done')
for i in 0 1; do
    as "${users[i]}" "${homes[i]}" /usr/bin/qovinfc >"$work/window$i.log" 2>&1 &
    pids+=($!)
done
for i in 0 1; do
    lock="${homes[i]}/.local/share/qovinfc/QovInfC23.lock"
    for _ in $(seq 100); do
        { "${root[@]}" test -f "$lock" && "${root[@]}" test -d "${homes[i]}/.local/share/qovinfc/db"; } && break
        sleep 0.2
    done
    "${root[@]}" test -f "$lock" || { echo "user $((i + 1))'s copy holds no lock of its own" >&2; cat "$work/window$i.log" >&2; exit 1; }
done
sleep 1
for i in 0 1; do
    "${root[@]}" kill -0 "${pids[i]}" 2>/dev/null || { echo "user $((i + 1))'s copy ended" >&2; cat "$work/window$i.log" >&2; exit 1; }
done
echo "two users' windows run at once, each holding its own lock (${users[*]})"

# Each copy holds the lock in its own user's folder, so neither refused the
# other; each user's data are theirs alone.
for i in 0 1; do
    data="${homes[i]}/.local/share/qovinfc"
    open="$("${root[@]}" find "$data" \( -type d -perm /077 \) -o \( -type f -perm /066 \) -print)"
    [ -z "$open" ] || { echo "reachable by other users:" >&2; echo "$open" >&2; exit 1; }
done
if [ "${users[0]}" != current ]; then
    status=0
    (as "${users[1]}" "${homes[1]}" /usr/bin/qovinfc-cli critique --db "${homes[0]}/.local/share/qovinfc/db" 99999999) \
        >/dev/null 2>&1 || status=$?
    [ "$status" -eq 2 ] || { echo "user 2 read user 1's store (exit $status)" >&2; exit 1; }
fi
echo "each user's store is private to that user"

# The program's files reach the desktop's MIME and application databases.
for type in application/x-qovinfc-package application/x-qovinfc-backup; do
    [ -f "/usr/share/mime/$type.xml" ] || [ ! -x /usr/bin/update-mime-database ] ||
        { echo "the MIME database lacks $type" >&2; exit 1; }
    grep -q "^MimeType=.*$type;" /usr/share/applications/qovinfc.desktop ||
        { echo "the desktop entry does not open $type" >&2; exit 1; }
    [ ! -f /usr/share/applications/mimeinfo.cache ] ||
        grep -q "^$type=.*qovinfc.desktop" /usr/share/applications/mimeinfo.cache ||
        { echo "the desktop database does not open $type with the program" >&2; exit 1; }
done
echo "the package and backup file types reach the MIME and desktop databases"

cleanup
trap - EXIT
echo "package checked, installed and run for two users in $((SECONDS - started)) s: $package"
