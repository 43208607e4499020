-- The ids of captured changes and relayed messages come from sequences that were unlogged with
-- their tables. A standby keeps no usable copy of an unlogged sequence: once it is promoted
-- after the primary is lost, every nextval fails ("bad magic number in sequence"), and with it
-- every write to a table that has a realtime subscriber. Logged sequences are replicated like
-- any table, so ids go on rising on the promoted standby; the tables stay unlogged (their rows
-- live for seconds, and backends take a failover as a gap they tell their subscribers about).
alter sequence realtime.changes_id_seq set logged;
alter sequence realtime.relay_id_seq set logged;
