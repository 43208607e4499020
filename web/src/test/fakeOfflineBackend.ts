// An in-memory stand-in for the backend's tables that answers replay operations the way the real
// one does: updates match by id and, when given, by the row version they were based on.
import { rowHolds, type ReplayBackend, type ReplayOutcome } from "@/lib/offline/replayBackend";
import type { ReplayOp } from "@/lib/offline/writeEntries";

export type Row = Record<string, unknown> & { id: string; updated_at?: string };

export function fakeBackend() {
  const tables = new Map<string, Map<string, Row>>();
  const calls: ReplayOp[] = [];
  const failures: unknown[] = [];
  const table = (name: string) => {
    let rows = tables.get(name);
    if (rows === undefined) tables.set(name, (rows = new Map()));
    return rows;
  };
  let tick = 0;
  const failIfAsked = () => {
    const failure = failures.shift();
    if (failure !== undefined && failure !== null) throw failure;
  };
  const backend: ReplayBackend = {
    async holds(op) {
      failIfAsked();
      return rowHolds(table(op.table).get(op.id), op);
    },
    async apply(op, sending): Promise<ReplayOutcome> {
      // A guarded function reads its guard row first, as a request of its own.
      if (op.kind === "rpc" && op.guard !== undefined) {
        failIfAsked();
        const row = table(op.guard.table).get(op.guard.id);
        if (row === undefined) return "missing";
        if (row.updated_at !== op.guard.basedOn) return "conflict";
      }
      if (!(await sending())) return "not sent";
      calls.push(op);
      failIfAsked();
      switch (op.kind) {
        case "insert": {
          const rows = table(op.table);
          const id = String(op.row.id);
          if (!rows.has(id)) rows.set(id, { ...op.row, id, updated_at: `v${++tick}` });
          return "applied";
        }
        case "delete":
          table(op.table).delete(op.id);
          return "applied";
        case "update": {
          const row = table(op.table).get(op.id);
          if (row === undefined) return "missing";
          if (op.basedOn !== undefined && row.updated_at !== op.basedOn) return "conflict";
          table(op.table).set(op.id, { ...row, ...op.values, updated_at: `v${++tick}` });
          return "applied";
        }
        case "rpc":
          return "applied";
      }
    },
  };
  return {
    backend,
    calls,
    table,
    // The next requests fail with these errors, one each; a null lets its request through.
    failNext: (...errors: unknown[]) => failures.push(...errors),
  };
}
