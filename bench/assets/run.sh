#!/usr/bin/env bash
# Asset server against nginx, side by side on loopback ports: throughput and p99 latency for the
# page's main module and the shell page, asked for by a client that accepts Brotli and by one
# that names no coding (nginx sends the plain files to both), in alternating rounds; then our
# Brotli decoder against the brotli command on the same stored bodies.
#
#   bash bench/assets/run.sh    # knobs: DURATION CONNECTIONS THREADS WORKERS QUALITY ROUNDS DECODE_ROUNDS PAGE
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build-bench"
duration="${DURATION:-10}"
connections="${CONNECTIONS:-16}"
threads="${THREADS:-2}"
workers="${WORKERS:-2}"
quality="${QUALITY:-10}"
rounds="${ROUNDS:-3}"
decode_rounds="${DECODE_ROUNDS:-50}"

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target reelmark_asset_bench -j"$(nproc)" >/dev/null
bench="$build/bench/assets/reelmark_asset_bench"

work="$(mktemp -d)"
chmod 755 "$work"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The page: the real build output when there is one (unless PAGE=synthetic), else a synthetic
# page of the shipped sizes.
if [[ "${PAGE:-auto}" != synthetic && -f "$root/web/dist/index.html" ]]; then
  page="$root/web/dist"
  module="$(grep -o '<script type="module"[^>]*src="[^"]*"' "$page/index.html" | head -1 | sed 's/.*src="//; s/"$//')"
else
  page="$work/page"
  "$bench" make-page "$page"
  module="/assets/index-main.js"
fi
chmod -R a+rX "$page"

# Our server, fed from a pipe that keeps it running until the script ends.
mkfifo "$work/ours.in"
"$bench" serve "$page" "$quality" "$workers" <"$work/ours.in" >"$work/ours.port" &
pids+=($!)
exec 3>"$work/ours.in"
for _ in $(seq 100); do [[ -s "$work/ours.port" ]] && break; sleep 0.1; done
ours_port="$(cat "$work/ours.port")"

nginx_port="$("$bench" free-port)"
mkdir -p "$work/nginx/logs"
cat >"$work/nginx/nginx.conf" <<CONF
daemon off;
worker_processes $workers;
pid $work/nginx/nginx.pid;
error_log $work/nginx/logs/error.log warn;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/nginx/body;
  proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fastcgi;
  uwsgi_temp_path $work/nginx/uwsgi;
  scgi_temp_path $work/nginx/scgi;
  types { text/html html; text/javascript js mjs; }
  server {
    listen 127.0.0.1:$nginx_port;
    root $page;
    location / {
      add_header Cache-Control no-cache;
      try_files \$uri \$uri.html \$uri/index.html /index.html;
    }
  }
}
CONF
nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do (exec 5<>"/dev/tcp/127.0.0.1/$nginx_port") 2>/dev/null && break; sleep 0.1; done

# wrk's requests per second and 99th-percentile latency (in ms) for one URL; the second argument
# is the request's Accept-Encoding ("-" for none).
measure() {
  local out rps p99 header=()
  [[ "$2" != - ]] && header=(-H "Accept-Encoding: $2")
  out="$(wrk -t"$threads" -c"$connections" -d"${duration}s" --latency "${header[@]}" "$1")"
  rps="$(awk '/^Requests\/sec:/ {print $2}' <<<"$out")"
  p99="$(awk '$1 == "99%" {v=$2; if (v ~ /us$/) {sub(/us$/,"",v); v/=1000} else if (v ~ /ms$/) {sub(/ms$/,"",v)} else if (v ~ /s$/) {sub(/s$/,"",v); v*=1000}; print v}' <<<"$out")"
  echo "$rps $p99"
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

printf '\npage %s, main module %s\n' "$page" "$module"
printf 'asset server vs nginx, %s rounds of %s s each, %s connections, %s wrk threads, %s server workers; medians\n' \
  "$rounds" "$duration" "$connections" "$threads" "$workers"
printf '%-24s %-18s %12s %12s %10s %10s %10s %10s\n' path accept-encoding "ours req/s" "nginx req/s" ratio "ours p99" "nginx p99" ratio
for path in "$module" "/project/7/shotlist"; do
  for coding in "gzip, deflate, br" -; do
    : >"$work/rounds"
    for _ in $(seq "$rounds"); do
      read -r ours_rps ours_p99 <<<"$(measure "http://127.0.0.1:$ours_port$path" "$coding")"
      read -r nginx_rps nginx_p99 <<<"$(measure "http://127.0.0.1:$nginx_port$path" "$coding")"
      echo "$ours_rps $nginx_rps $ours_p99 $nginx_p99" >>"$work/rounds"
    done
    columns=()
    for column in 1 2 3 4; do columns+=("$(awk -v c="$column" '{print $c}' "$work/rounds" | median)"); done
    ratios="$(awk '{printf "%.2f ", $1 / $2}' "$work/rounds")"
    awk -v p="$path" -v e="$coding" -v a="${columns[0]}" -v b="${columns[1]}" -v c="${columns[2]}" -v d="${columns[3]}" \
      'BEGIN { printf "%-24s %-18s %12.0f %12.0f %10.2f %8.2fms %8.2fms %10.2f\n", p, e, a, b, a / b, c, d, c / d }'
    printf '%-24s %-18s per-round req/s ratios: %s\n' "" "" "$ratios"
  done
done

# Decoding the same stored bodies: ours in-process, the brotli command once per round.
"$bench" store "$page$module" "$work/module.br" "$quality"
"$bench" store "$page/index.html" "$work/shell.br" "$quality"
printf '\nBrotli decode of the stored bodies, %s rounds (uncompressed MB/s)\n' "$decode_rounds"
printf '%-12s %12s %14s %10s\n' body ours "brotli -d" ratio
while read -r name ours_mbps; do
  file="$work/$name"
  plain_bytes="$(brotli -d -c "$file" | wc -c)"
  start="$(date +%s.%N)"
  for _ in $(seq "$decode_rounds"); do brotli -d -c "$file" >/dev/null; done
  end="$(date +%s.%N)"
  awk -v n="$name" -v a="$ours_mbps" -v bytes="$plain_bytes" -v r="$decode_rounds" -v s="$start" -v e="$end" \
    'BEGIN { cli = bytes * r / (e - s) / 1e6; printf "%-12s %12.1f %14.1f %10.2f\n", n, a, cli, a / cli }'
done < <("$bench" decode "$decode_rounds" "$work/module.br" "$work/shell.br")
