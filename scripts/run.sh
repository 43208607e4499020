#!/usr/bin/env bash
# Sets up, builds and runs Reelmark: the backend on its own embedded database, the page, and the
# desktop shell (under Xvfb when there is no display).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
# A release build: never the test build with its design lab.
unset REELMARK_PAGE_BUILD

# The backend keeps its database and keys in its data directory; the page is built against it.
data="${REELMARK_DATA_DIR:-$root/.data/backend}"
port="${REELMARK_BACKEND_PORT:-54321}"
# The canvas sync service listens on the loopback port of the page's sync setting.
export VITE_SYNC_URL="${VITE_SYNC_URL:-http://127.0.0.1:54330}"
keys="$data/keys.json"
page_settings() {
  export VITE_BACKEND_URL="http://127.0.0.1:$port"
  VITE_BACKEND_ANON_KEY="$(node -e 'process.stdout.write(JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).anon_key)' "$keys")"
  export VITE_BACKEND_ANON_KEY
}
had_keys=false
if [[ -f "$keys" ]]; then
  had_keys=true
  page_settings
fi
bash "$root/scripts/build.sh"

mkdir -p "$data"
"$root/build/backend/reelmark-backend" serve --data-dir "$data" --port "$port" >"$data/backend.log" 2>&1 &
backend=$!
sync=""
trap 'kill $sync "$backend" 2>/dev/null; wait $sync "$backend" 2>/dev/null || true' EXIT
for _ in $(seq 600); do
  grep -q "listening on" "$data/backend.log" && break
  if ! kill -0 "$backend" 2>/dev/null; then
    echo "run: the backend did not start (log: $data/backend.log)" >&2
    tail -n 20 "$data/backend.log" >&2
    exit 1
  fi
  sleep 0.1
done
grep -q "listening on" "$data/backend.log" || { echo "run: the backend did not answer within 60 s" >&2; exit 1; }
# The sync service keeps its files in the backend's data directory and its rooms in its database.
node "$root/sync/src/main.mjs" --data-dir "$data" --sync-url "$VITE_SYNC_URL" >"$data/sync.log" 2>&1 &
sync=$!
if [[ "$had_keys" == false ]]; then
  page_settings
  bash "$root/scripts/build.sh"
fi
echo "run: backend on http://127.0.0.1:$port, canvas sync on $VITE_SYNC_URL; the page is also served at http://localhost:17421 while the shell runs"

shell="$root/build/shell/reelmark"
status=0
if [[ -z "${DISPLAY:-}" ]]; then
  xvfb-run -a -s "-screen 0 1920x1080x24" "$shell" "$@" || status=$?
else
  "$shell" "$@" || status=$?
fi
exit "$status"
