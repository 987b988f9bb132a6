# Sourced by scripts/package.sh, tests/Package_test.sh and scripts/bench.sh: what a release's
# version, time and size limit are, written once, so that the test checks the package against
# the rules the script used.

# release_version ROOT: the program's version, set in one place, the project's VERSION.
release_version() {
  sed -n 's/^project(Varnhold VERSION \([0-9][0-9.]*\) .*/\1/p' "$1/CMakeLists.txt"
}

# release_epoch ROOT: the time every entry of the package carries, in seconds since 1970: the
# time of the commit packaged; outside a git clone SOURCE_DATE_EPOCH gives it.
release_epoch() {
  echo "${SOURCE_DATE_EPOCH:-$(git -C "$1" log -1 --format=%ct)}"
}

# The time zone the entries' times are written in: zip stores local time, so it is fixed.
release_time_zone=UTC

# The most bytes either program in the package may have: 300 KiB. A program that downloads
# and starts at once, as a small tool should; the package test holds the release to it.
release_exe_limit=307200
