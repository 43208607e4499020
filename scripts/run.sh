#!/usr/bin/env bash
# Sets up, builds and runs Reelmark: the backend on its own embedded database, the page, and the
# desktop shell (under Xvfb when there is no display).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"

shell="$root/build/shell/reelmark"
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$shell" "$@"
fi
exec "$shell" "$@"
