#!/usr/bin/env bash
# Tries the Debian package as a user meets it: makes a fresh root with mmdebstrap of the Debian
# release it was built for (this machine's, or SUITE),
# installs the package there with apt, as a user would, and starts the installed program in it
# under Xvfb. There it checks --version without a display, types a bonus calculation with real X
# input, saves a screenshot of the window, reads the bonus back from it and quits with Ctrl+Q.
#   [SUITE=trixie] scripts/try-install.sh [DEB [SCREENSHOT.png]]
# A package depends on its release's names (libcups2t64 on Debian 13, libcups2 on 12), so it is
# tried on the release this machine runs unless SUITE names another. Without DEB it builds the package first (scripts/package.sh). The screenshot goes to
# try-install.png unless named. Needs root (mmdebstrap mounts /proc and /dev in the new root)
# and Debian's package mirror; MIRROR names another one.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$(pwd)

[ "$(id -u)" -eq 0 ] || { echo "try-install.sh: run it as root (mmdebstrap makes the root)" >&2; exit 1; }
if [ $# -ge 1 ]; then
    deb=$(realpath "$1")
else
    scripts/package.sh >/dev/null
    deb=$(ls "$source"/build-package/quintell_*_amd64.deb)
fi
screenshot=$(realpath -m "${2:-try-install.png}")
for tool in mmdebstrap convert tesseract; do
    command -v "$tool" >/dev/null || { echo "try-install.sh: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
version=$(dpkg-deb -f "$deb" Version)
# VERSION_CODENAME names testing's next release too, which its mirror serves under that name.
suite=${SUITE:-$(. /etc/os-release && echo "${VERSION_CODENAME:-}")}
[ -n "$suite" ] || { echo "try-install.sh: this is no Debian release I can name; set SUITE" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$deb" "$work/"
debname=$(basename "$deb")

# Runs on this machine with the new root as $1, mounted: everything inside it goes through chroot,
# and what was started there is stopped by its process id.
cat >"$work/session.sh" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
root=$1 version=$2 work=$3
# chroot and env replace themselves with the command, so a process started in the background
# has the command's own process id.
in_root=(chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=en_US.UTF-8)

out=$("${in_root[@]}" quintell --version </dev/null)
[ "$out" = "Quintell $version" ] || { echo "quintell --version printed: $out"; exit 1; }

mkdir -p "$root/tmp/fb"
# -displayfd picks a display number free here too: the server's abstract socket is shared with
# this machine's own X servers. It takes no lock on the number, so it starts while no other X
# server of the tests is starting (the lock tests/ui/with_xvfb.sh takes).
# The lock is every user's: made writable by all, and opened for reading, which flock needs
# no more than and which a file of another user's in /tmp allows.
(umask 0; [ -e /tmp/quintell-xvfb-start.lock ] || : >/tmp/quintell-xvfb-start.lock) 2>/dev/null || true
exec 4</tmp/quintell-xvfb-start.lock
flock -w 60 4
"${in_root[@]}" sh -c 'exec Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir /tmp/fb -nolisten tcp \
    3>/tmp/display' >"$work/xvfb.log" 2>&1 4>&- &
xvfb=$!
pids=("$xvfb")
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$root/tmp/display" ] && break; sleep 0.1; done
[ -s "$root/tmp/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
exec 4>&-
display=":$(head -n1 "$root/tmp/display")"

x=("${in_root[@]}" DISPLAY="$display")
"${x[@]}" quintell >"$work/quintell.log" 2>&1 </dev/null &
program=$!
pids=("$program" "$xvfb")
window=$("${x[@]}" timeout 30 xdotool search --sync --onlyvisible --name '^Quintell$' | head -n1) ||
    { echo "no Quintell window appeared:"; cat "$work/quintell.log"; exit 1; }
"${x[@]}" xdotool windowfocus --sync "$window"
"${x[@]}" xdotool type --delay 20 'Wilhelmina'
"${x[@]}" xdotool key Tab
"${x[@]}" xdotool type --delay 20 '37'
"${x[@]}" xdotool key Tab
"${x[@]}" xdotool type --delay 20 '12345.67'
"${x[@]}" xdotool key Return

# Reads the screen until the bonus shows, for ten seconds at most.
eval "$("${x[@]}" xdotool getwindowgeometry --shell "$window")"
found=
for _ in $(seq 20); do
    sleep 0.5
    convert "xwd:$root/tmp/fb/Xvfb_screen0" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
        "$work/window.png"
    # Tesseract reads the small window better at twice its size.
    convert "$work/window.png" -resize 200% "$work/large.png"
    text=$(tesseract "$work/large.png" - 2>/dev/null)
    if grep -qF '$57.10' <<<"$text"; then found=yes; break; fi
done
[ -n "$found" ] || { printf 'the bonus $57.10 was not on the screen; it read:\n%s\n' "$text"; exit 1; }

"${x[@]}" xdotool key ctrl+q
status=0
for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program" 2>/dev/null; then echo "Ctrl+Q did not end the program"; exit 1; fi
wait "$program" || status=$?
[ "$status" -eq 0 ] || { echo "the program ended with status $status:"; cat "$work/quintell.log"; exit 1; }
EOF
chmod +x "$work/session.sh"

start=$(date +%s)
# The package goes in first and alone, so what it pulls in is what a user's apt pulls in; the
# X server and the input tool come after it, for the try only. The locale is the one a user in
# the United States has generated.
# apt in the root installs Recommends, as on a freshly installed system (mmdebstrap's own default
# is not to), and its commands run without the hooks' environment.
clean='env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive'
source "$source/scripts/fresh-root-options.sh"
env -u LANG -u LC_ALL mmdebstrap --variant=apt --quiet --aptopt='APT::Install-Recommends "true"' \
    "${fresh_root_options[@]}" \
    --customize-hook="copy-in '$work/$debname' /tmp" \
    --customize-hook='chroot "$1" '"$clean"' sh -c "cd /tmp && apt-get install -y -q ./'"$debname"'"' \
    --customize-hook='chroot "$1" '"$clean"' sh -c "sed -i \"s/^# *en_US.UTF-8/en_US.UTF-8/\" /etc/locale.gen && locale-gen"' \
    --customize-hook='chroot "$1" '"$clean"' apt-get install -y -q --no-install-recommends xvfb xdotool' \
    --customize-hook="'$work/session.sh' \"\$1\" '$version' '$work'" \
    "$suite" /dev/null ${MIRROR:+"$MIRROR"} >"$work/mmdebstrap.log" 2>&1 ||
    { tail -n 40 "$work/mmdebstrap.log"; exit 1; }
cp "$work/window.png" "$screenshot"
echo "$(basename "$deb") installs in a fresh Debian root ($suite) and calculates there" \
    "($(($(date +%s) - start)) s); screenshot: $screenshot"
