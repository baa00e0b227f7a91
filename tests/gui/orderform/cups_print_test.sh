#!/usr/bin/env bash
# Runs a printing test (the order form's, the project window's) against a real CUPS print queue.
#
# Usage: cups_print_test.sh <printing test program> [its arguments...]
#
# Starts a private cupsd (its own configuration, spool and log folders in a temporary folder, its
# own domain socket; a system-wide cupsd is neither used nor touched), adds a cups-pdf queue that
# writes its PDFs into that folder, runs the program with CUPS_SERVER pointing at the private
# server, and stops the server again in every case.
#
# The program gets: CUPS_SERVER (for Qt's CUPS plugin and the CUPS tools), TEST_CUPS_QUEUE (the
# queue), TEST_CUPS_PRINTER_URI (the queue's IPP address through the socket, for ipptool) and
# TEST_CUPS_PDF_FOLDER (where cups-pdf writes each job's PDF).
#
# Exit status: the program's; 77 (skipped) where no private print server can run here, with the
# reason on standard output. CUPS_PRINT_TEST_KEEP=1 keeps the temporary folder (logs, PDFs).
set -uo pipefail

readonly skip_code=77
readonly backend=/usr/lib/cups/backend/cups-pdf
readonly ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
# cups-pdf reads the settings of queue Q from /etc/cups/cups-pdf-Q.conf (a fixed place, whatever
# the server's configuration folder is) when the queue's device is cups-pdf:/Q.
readonly cups_pdf_conf_dir=/etc/cups

skip() {
  echo "SKIPPED: $*"
  exit "$skip_code"
}

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

[ $# -ge 1 ] || fail "usage: $0 <printing test program> [arguments...]"
program=$1
shift
[ -x "$program" ] || fail "no test program at $program"

# What the private server needs. cupsd starts a backend as root only when it runs as root itself,
# and cups-pdf works only as root.
for tool in cupsd lpadmin lpstat ipptool cupsreject cupsaccept cupsdisable cupsenable pdfinfo pdftotext runuser; do
  command -v "$tool" >/dev/null ||
    skip "$tool is not installed (Debian packages cups, cups-ipp-utils, poppler-utils, util-linux)"
done
[ -e "$backend" ] || skip "the cups-pdf backend is not installed (Debian package printer-driver-cups-pdf)"
[ -f "$ppd" ] || skip "the cups-pdf printer description $ppd is missing"
[ "$(id -u)" -eq 0 ] || skip "needs root: cupsd runs the cups-pdf backend only as root"
! grep -qs '^/usr/sbin/cupsd (enforce)' /sys/kernel/security/apparmor/profiles ||
  skip "AppArmor confines /usr/sbin/cupsd to the system's own print folders"
getent passwd lp >/dev/null && getent group lp >/dev/null || skip "no user and group 'lp' for the print filters"
# The filters run as user lp; where other users cannot enter the root folder (a chroot made in a
# private folder, say), cupsd starts but every job stops at its first filter.
runuser -u lp -- test -x /usr/lib/cups/filter/pdftopdf 2>/dev/null ||
  skip "user lp, which cupsd runs the print filters as, cannot run /usr/lib/cups/filter/pdftopdf" \
    "(is the root folder closed to other users?)"
[ -d "$cups_pdf_conf_dir" ] && [ -w "$cups_pdf_conf_dir" ] ||
  skip "$cups_pdf_conf_dir is not writable, so the cups-pdf queue cannot get its own output folder"

# A short folder name: the domain socket's path must stay within 107 characters.
work=$(mktemp -d /tmp/cups-print.XXXXXX) || skip "cannot make a temporary folder in /tmp"
queue="OrderFormTest-$$"
queue_conf="$cups_pdf_conf_dir/cups-pdf-$queue.conf"
socket="$work/cups.sock"
cupsd_pid=
program_pid=

dump_logs() {
  if [ -s "$work/log/error_log" ]; then
    echo "----- errors and filter ends in $work/log/error_log"
    grep -E '^[EW] | stopped with status |execv failed' "$work/log/error_log" | tail -n 40
  fi
  for log in "$work"/log/cups-pdf-*_log "$work"/log/cupsd.out; do
    [ -s "$log" ] || continue
    echo "----- last lines of $log"
    tail -n 40 "$log"
  done
}

stop_server() {
  local status=$?
  trap - EXIT INT TERM
  [ -z "$program_pid" ] || kill -TERM "$program_pid" 2>/dev/null
  if [ -n "$cupsd_pid" ] && kill -0 "$cupsd_pid" 2>/dev/null; then
    kill -TERM "$cupsd_pid" 2>/dev/null
    for _ in $(seq 50); do
      kill -0 "$cupsd_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
  fi
  [ "$status" -eq 0 ] || [ "$status" -eq "$skip_code" ] || dump_logs
  rm -f "$queue_conf"
  if [ -n "${CUPS_PRINT_TEST_KEEP:-}" ]; then echo "Kept $work"; else rm -rf "$work"; fi
  exit "$status"
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The filters run as user lp: they must reach the spool and write their temporary files.
chmod 0755 "$work"
mkdir -p "$work/etc/ppd" "$work/log" "$work/pdf"
install -d -m 1770 -o root -g lp "$work/tmp"

cat >"$work/etc/cups-files.conf" <<EOF
ServerRoot $work/etc
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
Printcap $work/printcap
User lp
Group lp
SystemGroup root
FileDevice No
EOF

# Only this test talks to the socket: every operation is allowed without authentication, and the
# job attributes (the job title among them) are visible to every user.
cat >"$work/etc/cupsd.conf" <<EOF
LogLevel debug
Listen $socket
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

cat >"$queue_conf" <<EOF
Out $work/pdf
AnonDirName $work/pdf
Spool $work/cups-pdf-spool
GSTmp $work/tmp
Log $work/log
LogType 7
Grp lp
TitlePref 1
Label 1
EOF
[ -f "$queue_conf" ] || skip "cannot write $queue_conf"

cupsd_args=(-c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf")
cupsd -t "${cupsd_args[@]}" >"$work/log/cupsd-test.out" 2>&1 || {
  cat "$work/log/cupsd-test.out"
  fail "cupsd does not accept the test's configuration"
}

export CUPS_SERVER=$socket
cupsd -f "${cupsd_args[@]}" </dev/null >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!

server_up=false
for _ in $(seq 100); do
  kill -0 "$cupsd_pid" 2>/dev/null || break
  if [ -S "$socket" ] && lpstat -r >/dev/null 2>&1; then
    server_up=true
    break
  fi
  sleep 0.2
done
if ! $server_up; then
  reason=$(tail -n 5 "$work/log/error_log" "$work/log/cupsd.out" 2>/dev/null)
  skip "the private cupsd did not come up within 20 s: $reason"
fi

# pdftocairo turns the job's PDF into PostScript that keeps the fonts as fonts, so that the text of
# the PDF cups-pdf writes can be read back (ghostscript's PostScript makes them bare glyphs).
lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" -o pdftops-renderer-default=pdftocairo 2>&1 |
  grep -v 'drivers are deprecated' >&2
lpstat -p "$queue" >/dev/null 2>&1 || fail "lpadmin could not add the cups-pdf queue $queue"

export TEST_CUPS_QUEUE=$queue
export TEST_CUPS_PRINTER_URI="ipp://${socket//\//%2F}/printers/$queue"
export TEST_CUPS_PDF_FOLDER=$work/pdf
echo "Private cupsd (pid $cupsd_pid) on $socket, queue $queue, PDFs in $TEST_CUPS_PDF_FOLDER"
# In the background, so that an interrupt stops the program and the server at once.
"$program" "$@" &
program_pid=$!
wait "$program_pid"
