#!/usr/bin/env bash
# Runs the README's test command as a new user's machine meets it: makes a fresh root of a Debian
# release with mmdebstrap (apt, git, ca-certificates and sudo, nothing else, no LANG), clones this
# checkout's HEAD into it and runs scripts/test.sh there as root. Then, as a user without sudo
# rights, it checks that nothing more is installed and that the run command builds and starts the
# window.
#   scripts/try-tests.sh SUITE      (trixie, bookworm, testing, ...)
# Needs root (mmdebstrap and the mounts) and Debian's package mirror; MIRROR names another one.
# The root lives in its own mount and process namespaces, so whatever the tests leave running or
# mounted ends with it; it shares this machine's network, which apt needs.
set -euo pipefail
suite=${1:?usage: scripts/try-tests.sh SUITE}
cd "$(dirname "$0")/.."
source=$(pwd)
[ "$(id -u)" -eq 0 ] || { echo "try-tests.sh: run it as root (mmdebstrap makes the root)" >&2; exit 1; }
scripts/install-deps.sh try

work=$(mktemp -d "${TRY_TESTS_DIR:-/var/tmp}/quintell-$suite.XXXXXX")
trap 'rm -rf --one-file-system "$work"' EXIT
root=$work/root
log=$work/mmdebstrap.log
start=$(date +%s)
elapsed() { echo "$(($(date +%s) - start)) s"; }

source scripts/fresh-root-options.sh
env -u LANG -u LC_ALL -u LANGUAGE mmdebstrap --variant=apt --include=git,ca-certificates,sudo \
    "${fresh_root_options[@]}" --quiet "$suite" "$root" ${MIRROR:+"$MIRROR"} >"$log" 2>&1 || { tail -n 40 "$log"; exit 1; }
echo "try-tests $suite: fresh root made ($(elapsed))"
git clone -q --no-hardlinks "$source" "$root/srv/quintell"
cp /etc/resolv.conf "$root/etc/resolv.conf"
echo "127.0.1.1 $(hostname)" >>"$root/etc/hosts" # sudo looks its host up

# What runs inside the root, as root and then as a user without sudo rights.
cat >"$root/srv/session.sh" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
cd /srv/quintell
scripts/test.sh </dev/null
echo "try-tests: the test command passed"

# A user with no sudo rights, with a clone of their own. Making the user is this check's own need,
# after the test command: a release whose minimal root lacks useradd gets it here.
command -v useradd >/dev/null || apt-get install -y -q passwd >/dev/null
useradd --create-home --shell /bin/bash clerk
git clone -q /srv/quintell /home/clerk/quintell
chown -R clerk: /home/clerk/quintell
as_clerk() { sudo -u clerk -H bash -c "$1" </dev/null; }
# Everything is installed now: a user who may not install anything runs both commands' set-up.
out=$(as_clerk '~/quintell/scripts/install-deps.sh test 2>&1') ||
    { echo "install-deps.sh as a user without sudo failed: $out"; exit 1; }
[ -z "$out" ] || { echo "install-deps.sh had more to do on a second run: $out"; exit 1; }
# The run command builds the program and starts the window, on a private X server.
as_clerk 'cd ~/quintell && tests/ui/with_xvfb.sh bash -c "scripts/run.sh >run.log 2>&1 & program=\$!
    trap \"kill \$program 2>/dev/null\" EXIT
    timeout 300 xdotool search --sync --onlyvisible --name \"^Quintell\$\" >/dev/null ||
        { cat run.log; exit 1; }"' ||
    { echo "the run command did not start the window for a user without sudo"; exit 1; }
echo "try-tests: as a user without sudo, nothing more to install and the run command starts the window"
EOF
chmod +x "$root/srv/session.sh"

# The tests' X servers pick their display numbers under one lock in /tmp, and the root shares this
# machine's abstract sockets: so it shares the lock too.
lock=/tmp/quintell-xvfb-start.lock
touch "$lock" "$root/tmp/quintell-xvfb-start.lock"
chmod 666 "$lock"
status=0
unshare --mount --pid --fork --kill-child --propagation private bash -c '
    set -e
    root=$1 lock=$2
    mount --rbind /dev "$root/dev"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --bind "$lock" "$root/tmp/quintell-xvfb-start.lock"
    exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb \
        ${CI:+CI=$CI} /srv/session.sh' try-tests "$root" "$lock" </dev/null || status=$?
if [ "$status" -ne 0 ]; then
    echo "try-tests $suite: FAILED with status $status ($(elapsed))"
    exit "$status"
fi
echo "try-tests $suite: the README's commands pass in a fresh root ($(elapsed))"
