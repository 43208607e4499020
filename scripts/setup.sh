#!/usr/bin/env bash
# Installs every Debian and npm package the project needs. Idempotent: when everything is
# already there it asks no registry and prints nothing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

mapfile -t wanted < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$root"/scripts/packages/*.apt | tr -d ' ' | sort -u)
missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# npm folders: reinstall only when the lock file changed since the last install. The folders
# install side by side: an install mostly waits on the disk or the network (one after another on
# two cores, they kept the cores busy a third of the time).
install_npm_folder() {
  cd "$root/$1"
  if [[ -f package-lock.json ]]; then
    # The lock file names every package by its checksum, so a copy in npm's cache is the package:
    # taking it without asking the registry first saved a sixth to a quarter of an install's
    # processor time.
    npm ci --prefer-offline --no-audit --no-fund --loglevel=error >/dev/null
  else
    npm install --no-audit --no-fund --loglevel=error >/dev/null
  fi
}
installs=()
for dir in backend/tests backend/fonts web web/checks e2e sync; do
  [[ -f "$root/$dir/package.json" ]] || continue
  stamp="$root/$dir/node_modules/.package-lock.json"
  lock="$root/$dir/package-lock.json"
  if [[ ! -f "$stamp" || ( -f "$lock" && "$lock" -nt "$stamp" ) ]]; then
    echo "setup: npm packages for $dir"
    install_npm_folder "$dir" &
    installs+=("$!:$dir")
  fi
done
failed=0
for install in "${installs[@]}"; do
  wait "${install%%:*}" || { echo "setup: npm packages for ${install#*:} failed" >&2; failed=1; }
done
exit "$failed"
