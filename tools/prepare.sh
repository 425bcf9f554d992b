# Shared by ./play and ./check, which source it from the project's root: installing and building.

say() { printf '\033[1m%s\033[0m\n' "$*" >&2; }
die() { say "$*"; exit 1; }

# install_missing LIST...: the packages of tools/packages/LIST.txt that are missing.
install_missing() { tools/install "$@"; }

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset" >/dev/null
  ninja -C "$folder" "$@"
}
