#!/usr/bin/env bash
# The programs on a FAT file system mounted through FUSE (fusefat), as on a
# USB stick or an SD card: FAT keeps no modes and no owners, so fchmod and
# fchown fail there, and it ignores the case of names while two spellings of
# one name report different inode numbers. Every program must replace the
# outputs of its earlier run, and Ql2Cmb, QlEngl and QlPrCo must still refuse
# an output whose name differs from their input's only in case.
#
#   RunProgramsOnFatImage.sh <folder of the programs> <deck> <metric deck> <work folder>
#
# Exit status 77 (skipped, with the reason) where the machine cannot mount a
# FUSE file system: no /dev/fuse, no fusefat, no mkfs.fat, or a mount that
# is not permitted.
set -u
bin=$1 deck=$2 metric=$3 work=$4

skip() {
  echo "skipped: $*"
  exit 77
}
fail() {
  echo "FAILED: $*"
  exit 1
}

[ -e /dev/fuse ] || skip "no /dev/fuse on this machine"
command -v fusefat >/dev/null || skip "fusefat is not installed"
mkfs=$(PATH="$PATH:/usr/sbin:/sbin" command -v mkfs.fat || true)
[ -n "$mkfs" ] || skip "mkfs.fat (dosfstools) is not installed"
unmount=$(command -v fusermount || command -v fusermount3 || true)
[ -n "$unmount" ] || skip "no fusermount to unmount with"

"$unmount" -uz "$work/fat" 2>/dev/null  # left mounted by a run that was killed
rm -rf "$work"
mkdir -p "$work/fat" "$work/first"
"$mkfs" -C "$work/fat.img" 8192 >"$work/mkfs.log" 2>&1 || fail "mkfs.fat: $(cat "$work/mkfs.log")"
# fusefat in the foreground of a job of this script, so that its process is
# known, and for 90 seconds at most: a program that hangs on the mount is
# freed when it ends.
timeout -s KILL 90 fusefat -f -o rw+ "$work/fat.img" "$work/fat" >"$work/mount.log" 2>&1 &
fusefat_job=$!
cleanup() {
  cd /
  "$unmount" -u "$work/fat" 2>/dev/null || "$unmount" -uz "$work/fat" 2>/dev/null
  kill "$fusefat_job" 2>/dev/null
  wait "$fusefat_job" 2>/dev/null
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
for _ in $(seq 50); do
  grep -qs " $work/fat fuse" /proc/mounts && break
  kill -0 "$fusefat_job" 2>/dev/null || break
  sleep 0.1
done
grep -qs " $work/fat fuse" /proc/mounts ||
  skip "the FAT image cannot be mounted here: $(tail -n 3 "$work/mount.log")"
cd "$work/fat" || fail "cannot enter the mounted image"
cp "$deck" bridge.dat && cp "$metric" metric.dat || fail "cannot copy the decks onto the image"

# run <expected status> <program> [args...]
run() {
  local expected=$1
  shift
  timeout -k 2 20 "$bin/$@" >"$work/console" 2>&1
  local status=$?
  [ "$status" -eq "$expected" ] ||
    fail "$* exited with $status, expected $expected: $(cat "$work/console")"
}

outputs="bridge.lis bridge.CMB bridge.DQ bridge.DXF bridge.MOSS bridge.pcf bridge.out metric.BIP"
run_all() {
  run 0 QlEngl bridge.dat bridge.lis
  run 1 Ql2Cmb bridge.lis 1-5
  run 1 QlStFi bridge.lis 28
  run 0 QlPrCo bridge.lis bridge.pcf 1000 2000 N 10 0 0 E
  run 0 QlCamb bridge.CMB bridge.out
  run 0 QlM2e metric.dat
}

# The first run makes each output, the second replaces it: the same text,
# less the run's date and time.
run_all
for name in $outputs; do
  [ -s "$name" ] || fail "the first run wrote no $name"
  cp "$name" "$work/first/$name"
done
run_all
for name in $outputs; do
  [ "$(wc -c <"$name")" -eq "$(wc -c <"$work/first/$name")" ] ||
    fail "the second run wrote another $name"
done
leftover=$(ls -a | grep '\.tmp$' || true)
[ -z "$leftover" ] || fail "temporary files left: $leftover"

# Names that differ only in case name one file here: the inputs are refused
# as outputs and stay as they were.
cp bridge.lis u.cmb
run 255 Ql2Cmb u.cmb 1
cmp -s u.cmb bridge.lis || fail "Ql2Cmb replaced its listing u.cmb with u.CMB"
cp bridge.dat deck.dat
run 4 QlEngl deck.dat DECK.DAT
cmp -s deck.dat bridge.dat || fail "QlEngl replaced its deck deck.dat with DECK.DAT"
mkdir sub && cp bridge.lis sub/job.lis || fail "cannot make a folder on the image"
run 255 QlPrCo sub/job.lis SUB/Job.Lis 1000 2000 N 10 0 0 E
cmp -s sub/job.lis bridge.lis || fail "QlPrCo replaced its listing sub/job.lis with SUB/Job.Lis"
echo "every program replaced its outputs on the FAT image"
