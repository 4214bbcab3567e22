#!/usr/bin/env bash
# Starts the local PostgreSQL cluster (loopback only, as Debian configures it)
# and makes sure the test role and database exist. Prints the address the
# server tests read from CQ_TEST_POSTGRES_URL, or nothing when any step fails:
# the PostgreSQL cases are then skipped and the rest of the run goes on.
set -uo pipefail
command -v pg_lsclusters >/dev/null || exit 0
ver=$(ls /etc/postgresql 2>/dev/null | sort -n | tail -1)
[[ -n $ver ]] || exit 0
as_pg() { if [[ $(id -u) -eq 0 ]]; then runuser -u postgres -- "$@"; else sudo -n -u postgres "$@"; fi; }
pg_lsclusters -h | grep -q "^$ver main " || pg_createcluster "$ver" main >/dev/null 2>&1 || exit 0
if ! pg_lsclusters -h | grep -q "^$ver main .* online"; then
  pg_ctlcluster "$ver" main start >/dev/null 2>&1 || exit 0
fi
port=$(pg_lsclusters -h | awk -v v="$ver" '$1 == v && $2 == "main" { print $3 }')
psql_pg() { as_pg psql -p "$port" -qtAX "$@" 2>/dev/null; }
# A throwaway role for the tests only; it may create the databases each test uses.
[[ $(psql_pg -c "SELECT 1 FROM pg_roles WHERE rolname = 'cqtest'") == 1 ]] ||
  psql_pg -c "CREATE ROLE cqtest LOGIN CREATEDB PASSWORD 'cqtest'" >/dev/null || exit 0
[[ $(psql_pg -c "SELECT 1 FROM pg_database WHERE datname = 'cqtest'") == 1 ]] ||
  psql_pg -c "CREATE DATABASE cqtest OWNER cqtest" >/dev/null || exit 0
echo "postgresql://cqtest:cqtest@127.0.0.1:$port/cqtest"
