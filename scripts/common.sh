# Shared by scripts/demo and scripts/test: build and server helpers.
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${B2B_BUILD_DIR:-$repo/build}

build_project() {
  local generator=()
  # The generator of an existing build folder cannot change.
  if [[ ! -f "$build_dir/CMakeCache.txt" ]] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
  cmake -S "$repo" -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build_dir" -j2
}

# Exports PGHOST/PGPORT/PGUSER and B2B_DB_* (the administrator) for the given instance, and
# B2B_ISTEMCI_USER/B2B_ISTEMCI_PASSWORD: the role installations log in as. The passwords'
# defaults are for the private demo and test servers only.
use_dbserver() {
  local line
  while IFS= read -r line; do export "${line?}"; done < <("$repo/scripts/dbserver" env "$1")
  export PGHOST=$B2B_DB_HOST PGPORT=$B2B_DB_PORT PGUSER=$B2B_DB_USER
  export B2B_ISTEMCI_USER=b2b_istemci B2B_ISTEMCI_PASSWORD=${B2B_ISTEMCI_PASSWORD:-b2b}
}

database_exists() {
  [[ $(psql -X -tA -d postgres -v db="$1" <<<"SELECT count(*) FROM pg_database WHERE datname = :'db'") == 1 ]]
}
