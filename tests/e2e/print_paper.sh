#!/usr/bin/env bash
# End to end: the paper output through a real print queue. The script starts its own CUPS server
# (private configuration, spool and socket; the machine's printers are never seen) and drives the
# installed program under Xvfb:
#   1. no printer installed: Print on paper says so and the print dialog stays open;
#   2. a cups-pdf queue: the grid is printed, the dialog closes, and the page that comes out of the
#      queue has its ink where the command line's PDF has it;
#   3. the queue stopped: Print on paper says so, the dialog stays open, and no job is queued.
# Needs root, as cupsd runs the cups-pdf backend as root; other users skip it (status 77).
# SCREENSHOT=<file.png> keeps a picture of the screen when a step fails.
#   print_paper.sh <build folder>
set -euo pipefail

build=$(cd "$1" && pwd)
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: a private cupsd with the cups-pdf backend needs root" >&2
    exit 77
fi
source "$(dirname "$0")/session.sh"
e2e_require Xvfb xdotool cmake pdftotext python3 lpadmin lpstat cupsdisable
cupsd=/usr/sbin/cupsd
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
for file in "$cupsd" /usr/lib/cups/backend/cups-pdf "$ppd"; do
    [ -e "$file" ] || { echo "missing $file (tools/setup test installs cups-daemon and printer-driver-cups-pdf)" >&2; exit 1; }
done

e2e_work
queue=QuorvelTest$$
# cups-pdf keeps a log per queue; a job of a user unknown to the system lands in its anonymous folder.
queue_log=/var/log/cups/cups-pdf-${queue}_log
printed=
cupsd_pid=
e2e_on_exit 'if [ -n "$cupsd_pid" ]; then kill "$cupsd_pid" 2>/dev/null; wait "$cupsd_pid" 2>/dev/null; fi'
e2e_on_exit '[ -z "$printed" ] || rm -f "$printed"; rm -f "$queue_log"'
e2e_install "$build"

# The print server: filters run as lp, which must reach the spool inside the work folder.
chmod 755 "$work"
cups=$work/cups
mkdir -p "$cups/etc" "$cups/spool/tmp" "$cups/cache" "$cups/state" "$cups/log"
chmod 1777 "$cups/spool/tmp"
cat >"$cups/etc/cupsd.conf" <<EOF
Listen $cups/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$cups/etc/cups-files.conf" <<EOF
ServerRoot $cups/etc
RequestRoot $cups/spool
TempDir $cups/spool/tmp
CacheDir $cups/cache
StateDir $cups/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
Sandboxing Relaxed
SystemGroup root
EOF
"$cupsd" -f -c "$cups/etc/cupsd.conf" -s "$cups/etc/cups-files.conf" >"$cups/log/cupsd.out" 2>&1 &
cupsd_pid=$!
export CUPS_SERVER=$cups/cups.sock CUPS_USER=quorvel-print-test
for _ in $(seq 50); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
done
lpstat -r >/dev/null 2>&1 || { echo "cupsd did not start" >&2; cat "$cups/log/"* >&2; exit 1; }

e2e_home
mkdir -p "$sys"
printf '[GLOBAL]\r\nLanguage=en\r\n[SON]\r\nBouton=0\r\n' >"$sys/multable.ini"
printf '3\r\n' >"$sys/choices.txt"
e2e_display

"$work/prefix/bin/quorvel" >"$work/program.log" 2>&1 &
program_pid=$!

fail() { echo "FAIL: $*" >&2; cat "$work/program.log" >&2; [ -z "${SCREENSHOT:-}" ] || import -window root "$SCREENSHOT"; exit 1; }
wait_for() { # wait_for <window name pattern>: prints the window's id
    timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
start=$(wait_for '^Quorvel$') || true
[ -n "$start" ] || fail "the start window did not appear"

# Print in the start window; in the dialog the grid and paper, then the print button.
dialog_name='^What should be printed\?$'
open_dialog() {
    xdotool windowfocus --sync "$start"
    sleep 0.3
    xdotool mousemove --window "$start" 488 358 click 1 # Print, whichever button has the focus
    dialog=$(wait_for "$dialog_name") || true
    [ -n "$dialog" ] || fail "the print dialog did not appear"
    xdotool windowfocus --sync "$dialog"
    sleep 0.3
}
print_grid_on_paper() {
    xdotool mousemove --window "$dialog" 40 125 click 1 # the grid
    xdotool mousemove --window "$dialog" 48 209 click 1 # paper
    sleep 0.2
    xdotool key Return
}
# The message box stands over the still open dialog; Return closes it.
expect_message_over_open_dialog() {
    local what=$1
    for _ in $(seq 50); do
        [ "$(visible '^Quorvel$')" -ge 2 ] && break
        sleep 0.1
    done
    [ "$(visible '^Quorvel$')" -ge 2 ] || fail "$what: no message"
    [ "$(visible "$dialog_name")" -eq 1 ] || fail "$what: the print dialog closed as if the sheet was printed"
    xdotool key Return
    sleep 0.3
    [ "$(visible '^Quorvel$')" -eq 1 ] || fail "$what: the message did not close"
    xdotool windowfocus --sync "$dialog"
    xdotool key Escape
    sleep 0.3
}

# 1. No printer installed.
open_dialog
print_grid_on_paper
expect_message_over_open_dialog "no printer"

# 2. A queue that prints into PDF files: the grid goes through it and the dialog closes.
lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" -o PageSize=A4 2>/dev/null
lpadmin -d "$queue"
open_dialog
print_grid_on_paper
for _ in $(seq 100); do
    [ "$(visible "$dialog_name")" -eq 0 ] && break
    sleep 0.1
done
[ "$(visible "$dialog_name")" -eq 0 ] || fail "the dialog stayed open after printing"
for _ in $(seq 300); do
    grep -q 'PDF creation successfully finished' "$queue_log" 2>/dev/null && break
    sleep 0.1
done
printed=$(sed -n 's/.*output filename created: //p' "$queue_log" 2>/dev/null | tail -n 1)
[ -n "$printed" ] && [ -s "$printed" ] || { cat "$cups/log/error_log" >&2; fail "nothing came out of the queue"; }
[ "$(visible '^Quorvel$')" -eq 1 ] || fail "a message after a print that went through"

"$work/prefix/bin/quorvel" --worksheet grid --language en --pdf "$work/grid.pdf" 2>/dev/null
# The queue's PDF holds the page redrawn through PostScript, its text without a Unicode map: the
# two pages are compared as pictures, where the ink lies.
python3 - "$printed" "$work/grid.pdf" <<'EOF' || fail "the printed page differs from the command line's PDF"
import subprocess, sys, tempfile
DPI = 100
def page(pdf):
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["pdftoppm", "-r", str(DPI), "-gray", "-singlefile", "-f", "1", "-l", "1", pdf, folder + "/p"],
                       check=True, capture_output=True)
        data = open(folder + "/p.pgm", "rb").read()
    fields = data.split(maxsplit=4)  # P5, width, height, largest value, the dots
    width, height = int(fields[1]), int(fields[2])
    return width, height, fields[4][-width * height:]
def ink(width, dots):
    mm = 25.4 / DPI
    dark = [(i % width, i // width) for i, value in enumerate(dots) if value < 128]
    xs, ys = [x for x, _ in dark], [y for _, y in dark]
    bounds = (min(xs) * mm, min(ys) * mm, (max(xs) + 1) * mm, (max(ys) + 1) * mm)
    return bounds, len(dark), {(x * mm // 5, y * mm // 5) for x, y in dark}
paper, pdf = page(sys.argv[1]), page(sys.argv[2])
if paper[:2] != pdf[:2]:
    sys.exit(f"a page of {paper[0]}x{paper[1]} dots on paper, {pdf[0]}x{pdf[1]} in the PDF")
(paper_box, paper_dots, paper_squares), (pdf_box, pdf_dots, pdf_squares) = ink(paper[0], paper[2]), ink(pdf[0], pdf[2])
for edge, a, b in zip(("left", "top", "right", "bottom"), paper_box, pdf_box):
    if abs(a - b) > 0.5:
        sys.exit(f"the ink's {edge} edge at {a:.1f} mm on paper, {b:.1f} mm in the PDF")
if abs(paper_dots - pdf_dots) > 0.03 * pdf_dots:
    sys.exit(f"{paper_dots} dark dots on paper, {pdf_dots} in the PDF")
if len(paper_squares ^ pdf_squares) > 0.02 * len(pdf_squares):
    sys.exit(f"{len(paper_squares ^ pdf_squares)} of {len(pdf_squares)} 5 mm squares inked on one page only")
print(f"printed: ink from {pdf_box[0]:.1f}, {pdf_box[1]:.1f} to {pdf_box[2]:.1f}, {pdf_box[3]:.1f} mm, as in the PDF")
EOF

# 3. The queue stopped (printer offline): nothing is sent, and the user is told.
cupsdisable "$queue"
open_dialog
print_grid_on_paper
expect_message_over_open_dialog "stopped queue"
[ -z "$(lpstat -o "$queue")" ] || fail "a job was queued on the stopped printer"

kill -0 "$program_pid" || fail "the program ended"
echo "no printer, a real print and a stopped printer went as the user was told"
