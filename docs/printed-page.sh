#!/usr/bin/env bash
# Makes docs/printed-page.png, the whole page as Print sends it: starts the built program on a
# private X server, types a typical calculation with real X input, presses Alt+P, takes the job
# that a private CUPS scheduler's queue wrote to its file and renders the whole page.
#   docs/printed-page.sh [BUILD_DIR [OUT.png]]     (BUILD_DIR: build; OUT.png: docs/printed-page.png)
# Needs the test command's packages (Xvfb, CUPS, xdotool, ImageMagick) and pdftoppm
# (poppler-utils).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$here/build}")
out=$(realpath -m "${2:-$here/docs/printed-page.png}")
cd "$here"
program=$build/ui/quintell
[ -x "$program" ] || { echo "printed-page.sh: no program at $program (build it first)" >&2; exit 1; }
for tool in pdftoppm pdfinfo convert xdotool Xvfb lpstat /usr/sbin/cupsd; do
    command -v "$tool" >/dev/null || { echo "printed-page.sh: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/print.sh" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
program=$1 work=$2
LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$program" >"$work/quintell.log" 2>&1 </dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quintell$' | head -n1) ||
    { echo "no Quintell window appeared:"; cat "$work/quintell.log"; exit 1; }
xdotool windowfocus --sync "$window"
xdotool type --delay 20 'Wilhelmina'
xdotool key Tab
xdotool type --delay 20 '37'
xdotool key Tab
xdotool type --delay 20 '12345.67'
xdotool key Return
sleep 0.5
xdotool key alt+p
# The queue's device is the file QUINTELL_TEST_JOB; the job is whole once the scheduler calls it
# completed.
for _ in $(seq 300); do
    lpstat -W completed -o 2>/dev/null | grep -q . && break
    sleep 0.1
done
lpstat -W completed -o | grep -q . || { echo "the job did not complete:"; lpstat -W all -o; exit 1; }
cp "$QUINTELL_TEST_JOB" "$work/job.pdf"
EOF
chmod +x "$work/print.sh"
tests/ui/with_xvfb.sh tests/ui/with_cups.sh "$work/print.sh" "$program" "$work"

# The whole page at 100 dots per inch, with a thin grey edge so the white page shows on a white
# background.
pdftoppm -r 100 -png -singlefile "$work/job.pdf" "$work/page"
convert "$work/page.png" -bordercolor '#b0b0b0' -border 1 "$out"
echo "printed-page.sh: $out ($(pdfinfo "$work/job.pdf" 2>/dev/null | sed -n 's/^Page size: *//p'))"
