#!/usr/bin/env bash
# Checks a Debian package of the program: lintian finds no error, the desktop
# entry and the AppStream metadata are valid, and the programs run from the
# package's files by a user with an empty home lay out that user's store.
# usage: check-package.sh PACKAGE.deb
set -euo pipefail
package=$1
echo "checking $package"
lintian --fail-on error "$package"

work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
dpkg-deb -x "$package" "$work/root"
for f in usr/bin/qovinfc usr/bin/qovinfc-cli usr/share/qovinfc/qovcom.ini usr/share/qovinfc/db/InfCadc.dat \
    usr/share/qovinfc/help.pdf usr/share/applications/qovinfc.desktop usr/share/icons/hicolor/scalable/apps/qovinfc.svg \
    usr/share/icons/hicolor/48x48/apps/qovinfc.png usr/share/man/man1/qovinfc.1.gz usr/share/man/man1/qovinfc-cli.1.gz; do
    [ -f "$work/root/$f" ] || { echo "missing from the package: /$f" >&2; exit 1; }
done
desktop-file-validate "$work/root/usr/share/applications/qovinfc.desktop"
appstreamcli validate --no-net "$work/root"/usr/share/metainfo/*.metainfo.xml

# The installed files are the system's: the user can read them, not write them.
chmod -R a+rX,a-w "$work/root"
chmod 755 "$work"
home="$work/home"
mkdir -p "$home"
as_user=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
    chown 65534:65534 "$home"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
before="$(cd "$work/root" && find . | sort)"
status=0
env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    "${as_user[@]}" "$work/root/usr/bin/qovinfc-cli" critique 99999999 || status=$?
if [ "$status" -ne 1 ]; then
    echo "qovinfc-cli critique of an unregistered company exited $status, not 1" >&2
    exit 1
fi
for f in .local/share/qovinfc/db/InfCadc.dat .local/share/qovinfc/db/Referencia.dat .config/qovinfc/qovcom.ini; do
    [ -f "$home/$f" ] || { echo "not laid out in the user's folders: ~/$f" >&2; exit 1; }
done
[ "$(cd "$work/root" && find . | sort)" = "$before" ] || { echo "files were written beside the program" >&2; exit 1; }
"$work/root/usr/bin/qovinfc-cli" --version
echo "package checked: $package"
