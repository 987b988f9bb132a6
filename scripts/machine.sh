# Sourced by the scripts and the Wine tests: what this machine can run, and so which loader
# starts which program and which of the 32-bit setups can run at all.
#
# Some Linux kernels refuse every 32-bit program ("Exec format error": containers, some
# virtual machines). There Wine's 32-bit loader cannot start, and Debian's `wine`, once its
# 32-bit part is installed, picks that loader and fails too. So nothing here starts a program
# through `wine`: 64-bit programs and Wine's own tools go through the 64-bit loader, 32-bit
# programs through the 32-bit one, and the latter only where the kernel runs 32-bit programs.
# That is found out by running one, never taken from a setting, so that a machine that can
# run them always does.

WINE64_LOADER=/usr/lib/wine/wine64
WINE32_LOADER=/usr/lib/wine/wine

# The smallest programs of each kind: an ELF header, one loadable segment and an exit with
# status 42, through int 0x80 (32-bit x86) and through syscall (x86-64).
machine_tiny_32bit=7f454c460101010000000000000000000200030001000000548004083400000000000000000000003400200001000000000000000100000000000000008004080080040860000000600000000500000000100000bb2a000000b801000000cd80
machine_tiny_64bit=7f454c4602010100000000000000000002003e0001000000780040000000000040000000000000000000000000000000000000004000380001000000000000000100000005000000000000000000000000004000000000000000400000000000840000000000000084000000000000000010000000000000bf2a000000b83c0000000f05

# machine_write_program HEX FILE: FILE made an executable holding the bytes HEX spells.
machine_write_program() {
  # shellcheck disable=SC2059 # the format is the bytes, written as \xNN escapes
  printf "$(sed 's/\(..\)/\\x\1/g' <<<"$1")" >"$2" && chmod +x "$2"
}

# machine_exits_42 PROGRAM: true when PROGRAM runs and exits with status 42, within 5 s.
machine_exits_42() {
  local status=0
  timeout -k 1 5 "$1" >/dev/null 2>&1 </dev/null || status=$?
  [ $status -eq 42 ]
}

# machine_runs_32bit [PROGRAM]: prints "yes" when the kernel runs 32-bit programs, "no" when
# it does not, and fails, saying why, when it cannot tell. The 32-bit program run is
# PROGRAM (a test points it at one that cannot run), by default the tiny one above; a 64-bit
# one is run from the same folder first, so that a folder where nothing may run (mounted
# noexec) is not taken for a kernel without 32-bit programs.
machine_runs_32bit() {
  local dir answer
  dir=$(mktemp -d) || return 1
  machine_write_program "$machine_tiny_64bit" "$dir/tiny64"
  if [ -n "${1:-}" ]; then
    cp "$1" "$dir/tiny32"
  else
    machine_write_program "$machine_tiny_32bit" "$dir/tiny32"
  fi
  if ! machine_exits_42 "$dir/tiny64"; then
    echo "cannot tell whether this machine runs 32-bit programs: not even a 64-bit one runs from $dir" >&2
    rm -rf "$dir"
    return 1
  fi
  answer=no
  machine_exits_42 "$dir/tiny32" && answer=yes
  rm -rf "$dir"
  echo $answer
}

# machine_loader KIND RUNS32: the loader that starts a program of KIND ("PE32+" a 64-bit
# Windows program, "PE32" a 32-bit one, anything else one of Wine's own tools), where the
# probe answered RUNS32; nothing, and false, where that program cannot run here.
machine_loader() {
  case $1 in
    PE32)
      [ "$2" = yes ] || return 1
      echo "$WINE32_LOADER" ;;
    *) echo "$WINE64_LOADER" ;;
  esac
}

# machine_summary RUNS32: the one line the scripts start with.
machine_summary() {
  if [ "$1" = yes ]; then
    echo "32-bit programs: yes"
  else
    echo "32-bit programs: no: the 32-bit build, the DirectDraw table and the wrapper are built but not run"
  fi
}

# machine_cannot_run_32bit WHAT: the sentence a 32-bit setup that cannot run here ends with.
machine_cannot_run_32bit() {
  echo "$1 needs 32-bit programs, and this machine's kernel refuses them (\"Exec format error\"):" \
    "it runs the 32-bit practice screen, as the game is 32-bit. Run it on a machine (or virtual" \
    "machine) whose Linux kernel runs 32-bit programs (CONFIG_IA32_EMULATION, not turned off by" \
    "ia32_emulation=0)."
}

# machine_row ROW RUNS32: whether a row that runs 32-bit programs runs where the probe
# answered RUNS32: true where it does; elsewhere prints the row's one line and returns 77,
# which CTest counts as skipped.
machine_row() {
  [ "$2" = yes ] && return 0
  echo "not run on this machine: $1 needs 32-bit programs, which its kernel refuses"
  return 77
}
