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

# npm folders: reinstall only when the lock file changed since the last install.
for dir in backend/tests backend/fonts web web/checks e2e sync; do
  [[ -f "$root/$dir/package.json" ]] || continue
  stamp="$root/$dir/node_modules/.package-lock.json"
  lock="$root/$dir/package-lock.json"
  if [[ ! -f "$stamp" || ( -f "$lock" && "$lock" -nt "$stamp" ) ]]; then
    echo "setup: npm packages for $dir"
    if [[ -f "$lock" ]]; then
      (cd "$root/$dir" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    else
      (cd "$root/$dir" && npm install --no-audit --no-fund --loglevel=error >/dev/null)
    fi
  fi
done
