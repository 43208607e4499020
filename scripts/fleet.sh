#!/usr/bin/env bash
# Runs Reelmark as a fleet on this machine, each node on loopback ports of its own: PostgreSQL
# under pg_auto_failover (a monitor, a primary and a synchronous standby), several backends on
# that database, two canvas sync services, and nginx in front of them.
#
#   bash scripts/fleet.sh start    # starts every part that is not running (makes them the first time)
#   bash scripts/fleet.sh stop     # stops every part
#   bash scripts/fleet.sh status   # which parts run, and the database nodes' states
#
# Settings (environment): REELMARK_FLEET_DIR, the state folder (default .data/fleet);
# REELMARK_FLEET_PORT, the first of the ports it takes (default 55400: the API on it, the sync
# services one above, the database from two above, backends from ten above, sync processes from
# thirty above); REELMARK_FLEET_BACKENDS, how many backends (default 2, at most 16);
# REELMARK_BACKEND_BIN, the backend binary (default: built into build/ first).
# The start writes <state>/fleet.json: the public addresses, the API keys and every node.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
state="$(realpath -m "${REELMARK_FLEET_DIR:-$root/.data/fleet}")"
base_port="${REELMARK_FLEET_PORT:-55400}"
backend_count="${REELMARK_FLEET_BACKENDS:-2}"
sync_count=2

usage() {
  echo "usage: bash scripts/fleet.sh start|stop|status" >&2
  exit 2
}
[[ $# -eq 1 ]] || usage
if ! [[ "$base_port" =~ ^[0-9]+$ ]] || ((base_port < 1024 || base_port > 65000)); then
  echo "fleet: REELMARK_FLEET_PORT must be a port from 1024 to 65000, not \"$base_port\"" >&2
  exit 2
fi
if ! [[ "$backend_count" =~ ^[0-9]+$ ]] || ((backend_count < 1 || backend_count > 16)); then
  echo "fleet: REELMARK_FLEET_BACKENDS must be a number from 1 to 16, not \"$backend_count\"" >&2
  exit 2
fi

api_port="$base_port"
sync_port=$((base_port + 1))
monitor_port=$((base_port + 2))
node_ports=($((base_port + 3)) $((base_port + 4)))
backend_port() { echo $((base_port + 10 + $1)); }
sync_process_port() { echo $((base_port + 30 + $1)); }
shared="$state/shared"

# Each part runs in a session of its own, so stopping it ends its children (a node's Postgres).
start_process() {
  local name="$1"
  shift
  : >"$state/log/$name.log"
  # Nothing of this script's own output stays open in the part: a caller reading it to the end
  # would wait for the part to stop.
  setsid "$@" >>"$state/log/$name.log" 2>&1 </dev/null 4>&- &
  echo "$!" >"$state/run/$name.pid"
}

pid_of() {
  cat "$state/run/$1.pid" 2>/dev/null || true
}

running() {
  local pid
  pid="$(pid_of "$1")"
  [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null
}

# wait_for <seconds> <what> <command...>: until the command succeeds, or fails naming what.
wait_for() {
  local seconds="$1" what="$2"
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS >= deadline)); then
      echo "fleet: gave up waiting for $what after $seconds s (logs: $state/log)" >&2
      exit 1
    fi
    sleep 0.2
  done
}

# Ends a part: SIGTERM to its session, SIGKILL after the grace period.
stop_process() {
  local name="$1" pid
  pid="$(pid_of "$name")"
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null || true
    local deadline=$((SECONDS + 30))
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.2; done
    kill -KILL -- "-$pid" 2>/dev/null || true
  fi
  rm -f "$state/run/$name.pid"
}

# "<part> <port>" for every port a part listens on.
part_ports() {
  local i
  echo "nginx $api_port"
  echo "nginx $sync_port"
  echo "monitor $monitor_port"
  echo "node1 ${node_ports[0]}"
  echo "node2 ${node_ports[1]}"
  for ((i = 0; i < backend_count; i++)); do echo "backend$((i + 1)) $(backend_port "$i")"; done
  for ((i = 0; i < sync_count; i++)); do echo "sync$((i + 1)) $(sync_process_port "$i")"; done
}

# A part whose port another program holds (a listener, or an outgoing connection that was given
# it as its local port) fails only after its own retries, with the reason deep in its log: the
# ports of the parts that are not running are tried first, and the start stops naming them.
check_ports() {
  local name port wanted=()
  while read -r name port; do
    running "$name" || wanted+=("$name:$port")
  done < <(part_ports)
  ((${#wanted[@]})) || return 0
  node - "${wanted[@]}" <<'JS'
const { createServer } = require('node:net');
const tryPort = (entry) => new Promise((answer) => {
  const [part, port] = entry.split(':');
  const server = createServer();
  server.once('error', (error) => answer(`port ${port}, which ${part} needs, is in use by another program (${error.code})`));
  server.listen({ port: Number(port), host: '127.0.0.1', exclusive: true }, () => server.close(() => answer(null)));
});
Promise.all(process.argv.slice(2).map(tryPort)).then((taken) => {
  const problems = taken.filter(Boolean);
  for (const problem of problems) console.error(`fleet: ${problem}`);
  if (problems.length) {
    console.error('fleet: stop that program, or choose other ports with REELMARK_FLEET_PORT');
    process.exit(1);
  }
});
JS
}

# shellcheck source=fleet/database.sh
source "$root/scripts/fleet/database.sh"

listening_in_log() {
  grep -q "listening on" "$state/log/$1.log"
}

# wait_for silences what it runs; the reason a part did not start goes to the script's stderr.
exec 4>&2
alive_and_listening() {
  running "$1" || {
    echo "fleet: $1 exited while starting:" >&4
    tail -n 20 "$state/log/$1.log" >&4
    exit 1
  }
  listening_in_log "$1"
}

backend_binary() {
  if [[ -n "${REELMARK_BACKEND_BIN:-}" ]]; then
    echo "$REELMARK_BACKEND_BIN"
    return
  fi
  bash "$root/scripts/build-native.sh" reelmark-backend >&2
  echo "$root/build/backend/reelmark-backend"
}

# One token secret and one pair of API keys for every backend and sync service: a session
# started on one backend is valid on all of them.
prepare_shared() {
  mkdir -p "$shared/storage" "$shared/outbox"
  if [[ ! -s "$shared/jwt_secret" ]]; then
    (umask 077 && od -An -N32 -tx1 /dev/urandom | tr -d ' \n' >"$shared/jwt_secret.new" &&
      mv "$shared/jwt_secret.new" "$shared/jwt_secret")
  fi
  # Every backend names the fleet's address in mail links and as the token issuer.
  if [[ ! -f "$shared/auth.json" ]]; then
    printf '{ "external_url": "http://127.0.0.1:%s", "outbox": "%s" }\n' "$api_port" "$shared/outbox" \
      >"$shared/auth.json.new"
    mv "$shared/auth.json.new" "$shared/auth.json"
  fi
}

start_backend() {
  local index="$1" binary="$2" name="backend$(($1 + 1))" dir="$state/backend$(($1 + 1))"
  running "$name" && return
  mkdir -p "$dir"
  cp "$shared/jwt_secret" "$dir/jwt_secret"
  if [[ -f "$shared/keys.json" ]]; then cp "$shared/keys.json" "$dir/keys.json"; fi
  REELMARK_AUTH_SETTINGS="$shared/auth.json" start_process "$name" "$binary" serve --data-dir "$dir" \
    --port "$(backend_port "$index")" --database-url "$(database_url)" --storage-dir "$shared/storage" \
    --sync-url "http://127.0.0.1:$sync_port"
  # The first start applies every migration to the new database.
  wait_for 300 "$name listening" alive_and_listening "$name"
  if [[ ! -f "$shared/keys.json" ]]; then
    cp "$dir/keys.json" "$shared/keys.json.new"
    mv "$shared/keys.json.new" "$shared/keys.json"
  fi
}

start_sync() {
  local index="$1" name="sync$(($1 + 1))"
  running "$name" && return
  # Both share the data folder (the token secret and the canvas files) and take every database
  # node, as the backends do; asset addresses are made from nginx's public one.
  start_process "$name" node "$root/sync/src/main.mjs" --data-dir "$shared" \
    --sync-url "http://127.0.0.1:$sync_port" --port "$(sync_process_port "$index")" \
    --database-url "$(database_url)"
  wait_for 60 "$name listening" alive_and_listening "$name"
}

# Fails when the configuration is the one nginx has already.
write_nginx_config() {
  mkdir -p "$state/nginx/tmp"
  local user="" backends="" syncs="" i
  if ((EUID == 0)); then
    user="user www-data;"
    chown www-data: "$state/nginx/tmp"
  fi
  for ((i = 0; i < backend_count; i++)); do
    backends+="    server 127.0.0.1:$(backend_port "$i") max_fails=1 fail_timeout=5s;"$'\n'
  done
  for ((i = 0; i < sync_count; i++)); do
    syncs+="    server 127.0.0.1:$(sync_process_port "$i") max_fails=1 fail_timeout=5s;"$'\n'
  done
  local template
  template="$(<"$root/scripts/fleet/nginx.conf.template")"
  template="${template//@USER@/$user}"
  template="${template//@STATE@/$state}"
  template="${template//@API_PORT@/$api_port}"
  template="${template//@SYNC_PORT@/$sync_port}"
  template="${template//@BACKEND_SERVERS@/${backends%$'\n'}}"
  template="${template//@SYNC_SERVERS@/${syncs%$'\n'}}"
  printf '%s\n' "$template" >"$state/nginx/nginx.conf.new"
  if cmp -s "$state/nginx/nginx.conf.new" "$state/nginx/nginx.conf"; then
    rm "$state/nginx/nginx.conf.new"
    return 1
  fi
  mv "$state/nginx/nginx.conf.new" "$state/nginx/nginx.conf"
}

nginx_answers() {
  (exec 3<>"/dev/tcp/127.0.0.1/$api_port") 2>/dev/null
}

# A reload closes the clients' idle connections, so nginx reloads only for a changed configuration.
start_nginx() {
  local changed=0
  write_nginx_config && changed=1
  local args=(-p "$state/nginx" -c "$state/nginx/nginx.conf" -e "$state/log/nginx-error.log")
  nginx "${args[@]}" -t -q
  if running nginx; then
    if ((changed)); then kill -HUP "$(pid_of nginx)"; fi
  else
    start_process nginx nginx "${args[@]}" -g "daemon off;"
  fi
  wait_for 30 "nginx listening on port $api_port" nginx_answers
}

write_fleet_file() {
  node - "$state" "$api_port" "$sync_port" "$(database_url)" "$(monitor_url)" "$backend_count" "$sync_count" \
    "$base_port" <<'JS'
const { readFileSync, writeFileSync, renameSync } = require('node:fs');
const [state, apiPort, syncPort, databaseUrl, monitorUrl, backends, syncs, base] = process.argv.slice(2);
const keys = JSON.parse(readFileSync(`${state}/shared/keys.json`, 'utf8'));
const list = (count, name, port) => Array.from({ length: Number(count) }, (_, i) => ({
  name: `${name}${i + 1}`, url: `http://127.0.0.1:${Number(base) + port + i}`, pidFile: `${state}/run/${name}${i + 1}.pid`,
}));
const fleet = {
  apiUrl: `http://127.0.0.1:${apiPort}`,
  syncUrl: `http://127.0.0.1:${syncPort}`,
  anonKey: keys.anon_key,
  serviceKey: keys.service_role_key,
  databaseUrl,
  monitorUrl,
  backends: list(backends, 'backend', 10),
  syncs: list(syncs, 'sync', 30),
  nodes: [1, 2].map((n) => ({ name: `node${n}`, port: Number(base) + 2 + n, pidFile: `${state}/run/node${n}.pid`, pgdata: `${state}/pg/node${n}` })),
  storageDir: `${state}/shared/storage`,
};
writeFileSync(`${state}/fleet.json.new`, `${JSON.stringify(fleet, null, 2)}\n`);
renameSync(`${state}/fleet.json.new`, `${state}/fleet.json`);
JS
}

start() {
  mkdir -p "$state/run" "$state/log"
  check_ports
  local binary
  binary="$(backend_binary)"
  prepare_shared
  start_database
  local i
  for ((i = 0; i < backend_count; i++)); do start_backend "$i" "$binary"; done
  for ((i = 0; i < sync_count; i++)); do start_sync "$i"; done
  start_nginx
  write_fleet_file
  echo "fleet: the API on http://127.0.0.1:$api_port, canvas sync on http://127.0.0.1:$sync_port ($state/fleet.json)"
}

stop() {
  local name
  stop_process nginx
  local stopping=()
  for name in "$state"/run/sync*.pid "$state"/run/backend*.pid; do
    [[ -e "$name" ]] || continue
    stop_process "$(basename "$name" .pid)" &
    stopping+=("$!")
  done
  for name in "${stopping[@]}"; do wait "$name"; done
  # The standby first: the primary then stops without a failover.
  for name in node2 node1 monitor; do stop_process "$name"; done
}

status() {
  local file name
  for file in "$state"/run/*.pid; do
    [[ -e "$file" ]] || continue
    name="$(basename "$file" .pid)"
    [[ "$name" == nginx.master ]] && continue
    if running "$name"; then echo "$name: running (pid $(pid_of "$name"))"; else echo "$name: stopped"; fi
  done
  database_status
}

case "$1" in
  start) start ;;
  stop) stop ;;
  status) status ;;
  *) usage ;;
esac
