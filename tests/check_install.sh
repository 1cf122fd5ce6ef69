#!/bin/bash
# Installs the build into a scratch root, lists what landed, and validates the desktop entry and the
# AppStream metadata. Usage: tests/check_install.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
(cd "$root" && find . -type f | sort)
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net --explain "$root"/usr/share/metainfo/*.metainfo.xml
test -x "$root/usr/bin/taktzeit"
for helper in window clipboard keyboard; do test -x "$root/usr/libexec/taktzeit/taktzeit-$helper"; done
[ "$(grep -c '^Exec=taktzeit --kopieren' "$root"/usr/share/applications/*.desktop)" = 2 ]
[ "$(sed -n '/^Name=.* in UTC /,/^Exec=/s/^Exec=//p' "$root"/usr/share/applications/*.desktop)" = "taktzeit --kopieren --zone=Z" ]
# Installed, the program finds its helpers and answers as in the build.
env -u DISPLAY -u WAYLAND_DISPLAY "$(dirname "$0")/check_command_line.sh" "$root/usr/bin/taktzeit" >/dev/null
# bash loads a completion by the command's own name.
test -s "$root/usr/share/bash-completion/completions/taktzeit"
for size in 16 22 24 32 48 64 128 256; do
    test -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/$(basename "$root"/usr/share/applications/*.desktop .desktop).png"
done
echo "ok: installed tree complete, desktop entry and metainfo valid"
