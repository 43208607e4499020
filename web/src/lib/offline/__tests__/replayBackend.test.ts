import { createClient } from "@supabase/supabase-js";
import { describe, expect, it } from "vitest";

import { OutcomeUnknownError, supabaseReplayBackend } from "../replayBackend";

// A real client whose every request gets the same answer.
function answeredBy(status: number, body: string, contentType: string) {
  return createClient("http://backend.test", "anon", {
    auth: { persistSession: false, autoRefreshToken: false },
    global: { fetch: async () => new Response(body, { status, headers: { "content-type": contentType } }) },
  });
}

const rpc = { kind: "rpc", fn: "log_project_activity", args: { project_id: "p1" } } as const;
const json = "application/json";

describe("supabaseReplayBackend", () => {
  it.each([
    ["a gateway that lost its backend", 502, "<html><body>Bad Gateway</body></html>", "text/html", true],
    ["a gateway that gave up waiting", 504, "<html><body>Gateway Time-out</body></html>", "text/html", true],
    ["a commit whose outcome is unknown", 503, JSON.stringify({ code: "08007", message: "may or may not have been saved" }), json, true],
    ["a database that could not be reached", 503, JSON.stringify({ code: "08001", message: "could not connect" }), json, false],
    ["a refused call", 400, JSON.stringify({ code: "P0001", message: "not allowed" }), json, false],
  ])("tells whether the call may have run: %s", async (_, status, body, contentType, unknown) => {
    const failure = await supabaseReplayBackend(answeredBy(status, body, contentType))
      .apply(rpc)
      .then(
        () => null,
        (error: unknown) => error,
      );
    expect(failure).not.toBeNull();
    expect(failure instanceof OutcomeUnknownError).toBe(unknown);
  });
});
