#!/usr/bin/env bash
# Sets up, builds and runs Reelmark: the backend on its own embedded database, the page, and the
# desktop shell (under Xvfb when there is no display). One line per stage; every step whose inputs
# did not change is skipped, so a run with everything in place goes straight to the window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
stage() { printf 'run: %s\n' "$*"; }

stage "packages (a fresh machine installs the Debian and npm packages first: several minutes)"
bash "$root/scripts/setup.sh"
# A release build: never the test build with its design lab.
unset REELMARK_PAGE_BUILD

stage "building the backend (the first build compiles it: a few minutes)"
bash "$root/scripts/build-native.sh" reelmark-backend

# The backend keeps its database and keys in its data directory, and makes them on its first start;
# the page is built once it has, against its address and public key.
data="${REELMARK_DATA_DIR:-$root/.data/backend}"
port="${REELMARK_BACKEND_PORT:-54321}"
keys="$data/keys.json"
# The canvas sync service listens on the loopback port of the page's sync setting; the backend asks
# it there to purge the canvas files of workspaces it removes for good.
export VITE_SYNC_URL="${VITE_SYNC_URL:-http://127.0.0.1:54330}"
stage "starting the backend on http://127.0.0.1:$port (log: $data/backend.log)"
mkdir -p "$data"
"$root/build/backend/reelmark-backend" serve --data-dir "$data" --port "$port" --sync-url "$VITE_SYNC_URL" >"$data/backend.log" 2>&1 &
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
# Without an SMTP server in auth.json the backend only writes mail to its outbox and logs one line
# for each (recipient, subject, file, code or link); they show here so a new account can confirm.
tail --pid="$backend" -n +1 -F "$data/backend.log" 2>/dev/null |
  sed -un 's/^.*\] mail to /run: mail to /p' &

stage "starting the canvas sync service on $VITE_SYNC_URL (log: $data/sync.log)"
# It keeps its files in the backend's data directory and its rooms in its database.
node "$root/sync/src/main.mjs" --data-dir "$data" --sync-url "$VITE_SYNC_URL" >"$data/sync.log" 2>&1 &
sync=$!

stage "building the page and the shell (the first build takes a few minutes; later runs only what changed)"
export VITE_BACKEND_URL="http://127.0.0.1:$port"
VITE_BACKEND_ANON_KEY="$(node -e 'process.stdout.write(JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).anon_key)' "$keys")"
export VITE_BACKEND_ANON_KEY
bash "$root/scripts/build-page.sh" app
bash "$root/scripts/build-native.sh" reelmark

stage "starting the window; the page is also served at http://localhost:17421 while it runs"
shell="$root/build/shell/reelmark"
status=0
if [[ -z "${DISPLAY:-}" ]]; then
  xvfb-run -a -s "-screen 0 1920x1080x24" "$shell" "$@" || status=$?
else
  "$shell" "$@" || status=$?
fi
exit "$status"
