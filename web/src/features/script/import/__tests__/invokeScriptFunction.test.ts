import { FunctionsHttpError } from "@supabase/supabase-js";
import { describe, expect, it } from "vitest";

import { invokeScriptFunction } from "../invokeScriptFunction";

type Reply = { data: unknown; error: unknown };
const client = (reply: Reply) => ({ functions: { invoke: async () => reply } }) as unknown as Parameters<typeof invokeScriptFunction>[2];

describe("invokeScriptFunction", () => {
  it("gives back the answer object", async () => {
    const answer = { stats: { scene_count: 2, block_count: 9 } };
    await expect(invokeScriptFunction("parse-script", { body: {} }, client({ data: answer, error: null }))).resolves.toEqual(answer);
  });

  it.each<[string, Reply, string]>([
    ["a refusal in the answer", { data: { error: "Not allowed to edit this script" }, error: null }, "Not allowed to edit this script"],
    [
      "a refusal with an error status",
      { data: null, error: new FunctionsHttpError(Response.json({ error: "content is required" }, { status: 400 })) },
      "content is required",
    ],
    ["a failed call without a body", { data: null, error: new Error("Failed to send a request") }, "Failed to send a request"],
    ["no answer at all", { data: null, error: null }, "Empty response from parse-script"],
  ])("throws %s", async (_, reply, message) => {
    await expect(invokeScriptFunction("parse-script", { body: {} }, client(reply))).rejects.toThrow(message);
  });
});
