#!/usr/bin/env bash
# The print test on a real printer: starts a CUPS of its own with a PDF
# queue (cups-pdf) as the default printer, prints the telephone list and
# the dialing-code table through the program's print path (tst_print), and
# checks that both jobs completed and that their PDF files have the
# expected number of pages.
#   run_print_test.sh TST_PRINT
set -euo pipefail
TST_PRINT="$1"
QUEUE=LumenoTest

if [ "$(id -u)" -ne 0 ]; then
  echo "The print test starts its own CUPS and needs root; skipped."
  exit 77
fi
for tool in cupsd lpadmin lpstat pdfinfo; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (packages cups, printer-driver-cups-pdf, poppler-utils)"; exit 1; }
done
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$PPD" ] || { echo "missing: $PPD (package printer-driver-cups-pdf)"; exit 1; }

WORK="$(mktemp -d)"
PORT=$((20000 + RANDOM % 20000))
CUPSD_PID=""
cleanup() {
  if [ -n "$CUPSD_PID" ]; then
    kill "$CUPSD_PID" 2>/dev/null || true
    wait "$CUPSD_PID" 2>/dev/null || true
  fi
  rm -rf "$WORK" 2>/dev/null || true
}
trap cleanup EXIT

mkdir -p "$WORK/etc/ppd" "$WORK/spool/tmp" "$WORK/log" "$WORK/cache" "$WORK/state" "$WORK/home"
cat > "$WORK/etc/cupsd.conf" <<CONF
Listen 127.0.0.1:$PORT
LogLevel warn
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$WORK/etc/cups-files.conf" <<CONF
ServerRoot $WORK/etc
RequestRoot $WORK/spool
TempDir $WORK/spool/tmp
CacheDir $WORK/cache
StateDir $WORK/state
AccessLog $WORK/log/access_log
ErrorLog $WORK/log/error_log
PageLog $WORK/log/page_log
User lp
Group lp
SystemGroup root
CONF
chown -R root:lp "$WORK"
chmod -R g+rwX "$WORK"
chmod 755 "$WORK"

cupsd -f -c "$WORK/etc/cupsd.conf" -s "$WORK/etc/cups-files.conf" &
CUPSD_PID=$!
export CUPS_SERVER="127.0.0.1:$PORT"
for _ in $(seq 100); do
  lpstat -r 2>/dev/null | grep -q "is running" && break
  sleep 0.1
done
lpstat -r | grep -q "is running" || { echo "CUPS did not start"; exit 1; }
# lpadmin warns that printer drivers are deprecated; only that line is dropped.
lpadmin -p "$QUEUE" -v cups-pdf:/ -E -P "$PPD" 2> >(grep -v "deprecated" >&2)
lpadmin -d "$QUEUE"

# cups-pdf writes into the home folder of the job's user.
OUT="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
mkdir -p "$OUT"
START="$WORK/start"
touch "$START"
sleep 1

HOME="$WORK/home" LUMENO_TEST_PRINTER="$QUEUE" "$TST_PRINT"

for _ in $(seq 100); do
  [ -z "$(lpstat -o "$QUEUE" 2>/dev/null)" ] && break
  sleep 0.2
done
completed="$(lpstat -W completed -o "$QUEUE")"
echo "$completed"
[ "$(echo "$completed" | grep -c "^$QUEUE-")" -eq 2 ] || { echo "expected 2 completed jobs"; cat "$WORK/log/error_log" 2>/dev/null; exit 1; }

check() {  # title, pages
  local file
  file="$(find "$OUT" -newer "$START" -name "$1*.pdf" | head -1)"
  [ -n "$file" ] || { echo "no PDF for \"$1\" in $OUT"; ls -la "$OUT"; exit 1; }
  local pages
  pages="$(pdfinfo "$file" | awk '/^Pages:/ {print $2}')"
  echo "$file: $pages page(s)"
  [ "$pages" = "$2" ] || { echo "expected $2 page(s)"; exit 1; }
  if [ -n "${LUMENO_KEEP_PRINTS:-}" ]; then mv "$file" "$LUMENO_KEEP_PRINTS/"; else rm -f "$file"; fi
}
check Telefonliste 1
check Internationale 1
echo "Both lists printed."

# Printers, but none the default: the program offers them.
SECOND=LumenoOhneStandard
lpadmin -x "$QUEUE"
lpadmin -p "$SECOND" -v cups-pdf:/ -E -P "$PPD" 2> >(grep -v "deprecated" >&2)
touch "$START"
sleep 1
HOME="$WORK/home" LUMENO_TEST_PRINTER="$SECOND" "$TST_PRINT" withoutDefaultThePrintersAreOffered
for _ in $(seq 100); do
  [ -z "$(lpstat -o "$SECOND" 2>/dev/null)" ] && break
  sleep 0.2
done
[ "$(lpstat -W completed -o "$SECOND" | grep -c "^$SECOND-")" -eq 1 ] || { echo "expected 1 completed job on $SECOND"; exit 1; }
check Telefonliste 1
echo "The list printed on the printer chosen."
