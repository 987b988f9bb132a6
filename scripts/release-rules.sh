# Sourced by scripts/package.sh and tests/Package_test.sh: what a release's version and time
# are, written once, so that the test checks the package against the rules the script used.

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
