#!/usr/bin/env bash
# Runs a command in a network namespace of its own with only loopback up. The shell's asset server
# has a fixed port, so a desktop test's shell, driver and backend get a loopback of their own: a
# Reelmark window, or another test run's shells, elsewhere on the machine never meet them.
#
#   bash e2e/desktop/private-network.sh <command> [args...]
set -euo pipefail
if [[ "${REELMARK_PRIVATE_NETWORK:-}" != 1 ]]; then
  flags=(--net)
  # Without root, a user namespace grants the right to make the network namespace.
  ((EUID == 0)) || flags+=(--map-root-user)
  REELMARK_PRIVATE_NETWORK=1 exec unshare "${flags[@]}" bash "$0" "$@"
fi
ip link set lo up
exec "$@"
