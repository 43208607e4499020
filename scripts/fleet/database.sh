# The fleet's PostgreSQL under pg_auto_failover: a monitor and two nodes, a primary and a
# standby in the write quorum, so a commit is acknowledged only once the standby has it and the
# monitor promotes the standby when the primary is lost. Sourced by scripts/fleet.sh, which sets
# state, ports and the helpers start_process, running and wait_for.

pg_bin="$(pg_config --bindir 2>/dev/null || echo /usr/lib/postgresql/15/bin)"
if [[ ! -x "$pg_bin/pg_ctl" ]]; then pg_bin=/usr/lib/postgresql/15/bin; fi
pg_dir="$state/pg"
database_name=reelmark

# Postgres refuses to run as root: as root, the database's processes run as its own account.
# pg_autoctl keeps its settings, state and pid files under the state folder too (a pid file it
# left elsewhere after a kill would name another process by the next start).
database_owner=(env "XDG_CONFIG_HOME=$pg_dir/config" "XDG_DATA_HOME=$pg_dir/share" "XDG_RUNTIME_DIR=$pg_dir/run")
if ((EUID == 0)); then
  database_owner=(setpriv --reuid=postgres --regid=postgres --init-groups "${database_owner[@]}")
fi
as_database_owner() {
  "${database_owner[@]}" "$@"
}

monitor_url() {
  echo "postgres://autoctl_node@127.0.0.1:$monitor_port/pg_auto_failover?sslmode=disable"
}

# What the backends connect with: every node, and libpq picks the one that takes writes.
database_url() {
  echo "postgresql://postgres@127.0.0.1:${node_ports[0]},127.0.0.1:${node_ports[1]}/$database_name?target_session_attrs=read-write&connect_timeout=2"
}

monitor_sql() {
  psql "postgres://postgres@127.0.0.1:$monitor_port/pg_auto_failover?sslmode=disable" -XAtq -c "$1"
}

# The node that takes writes now, as "<host>:<port>"; empty while there is none.
primary_address() {
  monitor_sql "select nodehost || ':' || nodeport from pgautofailover.node where reportedstate in ('single', 'primary', 'wait_primary') and goalstate = reportedstate limit 1" 2>/dev/null || true
}

node_state() {
  monitor_sql "select reportedstate || '/' || goalstate from pgautofailover.node where nodename = '$1'" 2>/dev/null || true
}

prepare_database_dirs() {
  mkdir -p "$pg_dir/config" "$pg_dir/share" "$pg_dir/run"
  if ((EUID == 0)); then
    chown postgres: "$pg_dir" "$pg_dir/config" "$pg_dir/share" "$pg_dir/run"
    if ! setpriv --reuid=postgres --regid=postgres --init-groups test -x "$pg_dir"; then
      echo "fleet: the postgres user cannot reach $pg_dir: give every folder above it search permission" >&2
      exit 1
    fi
  fi
}

# pg_autoctl takes up an interrupted create where it stopped; the marker says it finished.
made() {
  [[ -f "$pg_dir/$1.made" ]]
}

creation_failed() {
  echo "fleet: making $1 failed (log: $state/log/$1-create.log), its last lines:" >&2
  tail -n 15 "$state/log/$1-create.log" >&2
  exit 1
}

start_monitor() {
  if ! made monitor; then
    as_database_owner pg_autoctl create monitor --pgctl "$pg_bin/pg_ctl" --pgdata "$pg_dir/monitor" \
      --pgport "$monitor_port" --hostname 127.0.0.1 --auth trust --no-ssl >>"$state/log/monitor-create.log" 2>&1 ||
      creation_failed monitor
    as_database_owner pg_autoctl config set --pgdata "$pg_dir/monitor" postgresql.listen_addresses 127.0.0.1 \
      >>"$state/log/monitor-create.log" 2>&1 || creation_failed monitor
    touch "$pg_dir/monitor.made"
  fi
  if ! running monitor; then
    start_process monitor "${database_owner[@]}" pg_autoctl run --pgdata "$pg_dir/monitor"
  fi
  wait_for 60 "the monitor on port $monitor_port" pg_isready -q -h 127.0.0.1 -p "$monitor_port" -d pg_auto_failover
  wait_for 30 "the monitor's state tables" monitor_sql "select 1 from pgautofailover.formation limit 1"
  # The defaults fail over about a minute after the primary is lost; the fleet promises well
  # under 30 s, on a network where a node that misses two health checks a second apart is gone.
  # The standby is promoted 6 s after the primary stopped answering: by then a primary that is
  # only cut off has demoted itself (its nodes' partition timeout is 3 s, below).
  local setting
  for setting in health_check_period=1000 health_check_timeout=1000 health_check_max_retries=1 \
    health_check_retry_delay=500 node_considered_unhealthy_timeout=3000 primary_demote_timeout=6000; do
    monitor_sql "alter system set pgautofailover.${setting%%=*} = ${setting#*=}" >/dev/null
  done
  monitor_sql "select pg_reload_conf()" >/dev/null
}

# Node i (0 or 1): made on the first start (the first becomes the primary, the second its
# standby, copied from it), started on every start where it is not running.
start_node() {
  local index="$1" name="node$(($1 + 1))"
  if ! made "$name"; then
    as_database_owner pg_autoctl create postgres --pgctl "$pg_bin/pg_ctl" --pgdata "$pg_dir/$name" \
      --pgport "${node_ports[$index]}" --listen 127.0.0.1 --hostname 127.0.0.1 --name "$name" \
      --dbname "$database_name" --monitor "$(monitor_url)" --auth trust --no-ssl \
      --replication-quorum true --candidate-priority 50 >>"$state/log/$name-create.log" 2>&1 ||
      creation_failed "$name"
    # A primary that reaches neither the monitor nor its standby for this long demotes itself,
    # so it cannot take writes beside a promoted standby.
    as_database_owner pg_autoctl config set --pgdata "$pg_dir/$name" timeout.network_partition_timeout 3 \
      >>"$state/log/$name-create.log" 2>&1 || creation_failed "$name"
    touch "$pg_dir/$name.made"
  fi
  if ! running "$name"; then
    start_process "$name" "${database_owner[@]}" pg_autoctl run --pgdata "$pg_dir/$name"
  fi
}

node_settled() {
  [[ "$(node_state "$1")" =~ ^(single|primary|secondary)/(single|primary|secondary)$ ]]
}

start_database() {
  prepare_database_dirs
  start_monitor
  start_node 0
  wait_for 120 "node1 to join" node_settled node1
  start_node 1
  wait_for 180 "node2 to join" node_settled node2
  # After a restart the monitor may still show the states of before while the nodes start.
  wait_for 120 "a primary taking writes" takes_writes
}

takes_writes() {
  [[ -n "$(primary_address)" ]] && psql "$(database_url)" -XAtq -c "select 1" >/dev/null
}

database_status() {
  if running monitor; then
    as_database_owner pg_autoctl show state --pgdata "$pg_dir/monitor" 2>/dev/null || true
  fi
}
