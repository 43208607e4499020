import type { SupabaseClient } from "@supabase/supabase-js";
import { describe, expect, it } from "vitest";

import { browserWriterEnv, SCRIPT_NOT_WRITABLE } from "../rawContentWriterEnv";

// The table API as the writer calls it: update, filter, read back the changed rows.
function client(answer: { data: unknown[] | null; error: { message: string } | null }) {
  const writes: unknown[] = [];
  const chain = {
    update: (fields: unknown) => {
      writes.push(fields);
      return chain;
    },
    eq: () => chain,
    select: async () => answer,
  };
  return { client: { from: () => chain } as unknown as SupabaseClient, writes };
}

describe("the writer's backend", () => {
  it.each<[string, { data: unknown[] | null; error: { message: string } | null }, string | null]>([
    ["a changed row is a save", { data: [{ id: "s1" }], error: null }, null],
    ["no changed row is no save", { data: [], error: null }, SCRIPT_NOT_WRITABLE],
    ["a refused write says why", { data: null, error: { message: "permission denied" } }, "permission denied"],
  ])("%s", async (_name, answer, failure) => {
    const { client: backend, writes } = client(answer);
    const stored = browserWriterEnv(backend).storeText("s1", "INT. HOUSE", "2026-03-04T15:05:00.000Z");
    if (failure === null) await expect(stored).resolves.toBeUndefined();
    else await expect(stored).rejects.toThrow(failure);
    expect(writes).toEqual([{ raw_content: "INT. HOUSE", updated_at: "2026-03-04T15:05:00.000Z" }]);
  });
});
