// Carries out one planned replay operation on the backend and says how it went. A write that
// matched no row, or a row that changed since the write was made, is an outcome, not a success.
import type { SupabaseClient } from "@supabase/supabase-js";
import { dequal } from "dequal";

import type { ReplayOp, UpdateOp } from "./writeEntries";

// "not sent": `sending` held the write back, so it never went out.
export type ReplayOutcome = "applied" | "missing" | "conflict" | "not sent";

export interface ReplayBackend {
  // Resolves to the outcome; rejects with the backend's error when a call failed. `sending` is
  // awaited right before the request that may apply the write goes out, after any read that
  // cannot apply it; when it resolves false the write is not sent.
  apply(op: ReplayOp, sending: () => Promise<boolean>): Promise<ReplayOutcome>;
  // Whether the row an update names already holds the update's values; rejects like apply.
  holds(op: UpdateOp): Promise<boolean>;
}

// Columns a replay stamps with its own time: they differ on every delivery, so they cannot tell
// whether an earlier one arrived.
export const REPLAY_STAMPED_COLUMNS: readonly string[] = ["updated_at"];

export function comparedColumns(op: UpdateOp): string[] {
  return Object.keys(op.values).filter((column) => !REPLAY_STAMPED_COLUMNS.includes(column));
}

export function rowHolds(row: Record<string, unknown> | undefined, op: UpdateOp): boolean {
  return row !== undefined && comparedColumns(op).every((column) => dequal(row[column], op.values[column]));
}

type Reply<T> = { data: T | null; error: unknown; status?: number };

// A failed call that may still have been carried out: a gateway that lost its backend in the
// middle of the request (502, 504), or a database connection that dropped during the commit.
export class OutcomeUnknownError extends Error {
  constructor(options: { cause: unknown }) {
    super("The backend could not tell whether this write was saved", options);
    this.name = "OutcomeUnknownError";
  }
}

const COMMIT_OUTCOME_UNKNOWN = "08007";

function outcomeUnknown(reply: Reply<unknown>): boolean {
  const code = (reply.error as { code?: unknown } | null)?.code;
  return reply.status === 502 || reply.status === 504 || code === COMMIT_OUTCOME_UNKNOWN;
}

function check<T>(reply: Reply<T>): T | null {
  if (reply.error) throw outcomeUnknown(reply) ? new OutcomeUnknownError({ cause: reply.error }) : reply.error;
  return reply.data;
}

export function supabaseReplayBackend(client: SupabaseClient): ReplayBackend {
  // Whether a row that an update or guard did not match is gone or has moved on.
  async function missingOrConflict(table: string, id: string): Promise<ReplayOutcome> {
    const rows = check(await client.from(table).select("id").eq("id", id).limit(1));
    return rows && rows.length > 0 ? "conflict" : "missing";
  }

  return {
    async holds(op) {
      const columns = comparedColumns(op);
      const rows = check(
        await client
          .from(op.table)
          .select(["id", ...columns].join(","))
          .eq("id", op.id)
          .limit(1),
      );
      return rowHolds((rows as Record<string, unknown>[] | null)?.[0], op);
    },
    async apply(op, sending) {
      // A guarded function runs only on the row version its write was made against.
      if (op.kind === "rpc" && op.guard !== undefined) {
        const rows = check(
          await client.from(op.guard.table).select("id").eq("id", op.guard.id).eq("updated_at", op.guard.basedOn).limit(1),
        );
        if (!rows || rows.length === 0) return missingOrConflict(op.guard.table, op.guard.id);
      }
      if (!(await sending())) return "not sent";
      switch (op.kind) {
        case "insert":
          // The client chose the row's id, so a second delivery of the same insert is a no-op.
          check(await client.from(op.table).upsert(op.row, { onConflict: "id", ignoreDuplicates: true }));
          return "applied";
        case "delete":
          check(await client.from(op.table).delete().eq("id", op.id));
          return "applied";
        case "update": {
          let query = client.from(op.table).update(op.values).eq("id", op.id);
          if (op.basedOn !== undefined) query = query.eq("updated_at", op.basedOn);
          const rows = check(await query.select("id"));
          if (rows && rows.length > 0) return "applied";
          return op.basedOn === undefined ? "missing" : missingOrConflict(op.table, op.id);
        }
        case "rpc":
          check(await client.rpc(op.fn, op.args));
          return "applied";
      }
    },
  };
}
