# Shared by ./play and ./check, which source it from the project's root: installing and building.

say() { printf '\033[1m%s\033[0m\n' "$*" >&2; }
die() { say "$*"; exit 1; }

# Prints the packages of tools/packages.txt that no installed package is or provides.
missing_packages() {
  comm -23 \
    <(sed 's/#.*//' tools/packages.txt | tr -s ' \n' '\n' | grep . | sort -u) \
    <(dpkg-query -W -f='${db:Status-Status} ${Package},${Provides}\n' |
      sed -n 's/([^)]*)//g; s/^installed //p' | tr -s ', ' '\n' | sort -u)
}

install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    say "This is not Debian: see that the equivalents of tools/packages.txt are installed."
    return
  fi
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]})) || return 0
  say "Installing: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || die "That takes root, and there is no sudo."
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset" >/dev/null
  ninja -C "$folder" "$@"
}
