import { createClient } from "@supabase/supabase-js";
import { describe, expect, it } from "vitest";

import { OutcomeUnknownError, supabaseReplayBackend } from "../replayBackend";
import type { ReplayOp } from "../writeEntries";

// A real client whose every request gets the same answer.
function answeredBy(status: number, body: string, contentType: string) {
  return createClient("http://backend.test", "anon", {
    auth: { persistSession: false, autoRefreshToken: false },
    global: { fetch: async () => new Response(body, { status, headers: { "content-type": contentType } }) },
  });
}

type Answer = [status: number, body: unknown];

// A real client that answers its requests in turn and logs each one, in order, into `log`.
function scripted(answers: Answer[], log: string[]) {
  return createClient("http://backend.test", "anon", {
    auth: { persistSession: false, autoRefreshToken: false },
    global: {
      fetch: async (input, init) => {
        log.push(`${init?.method ?? "GET"} ${new URL(String(input)).pathname.replace("/rest/v1/", "")}`);
        const answer = answers.shift();
        if (answer === undefined) throw new Error("unexpected request");
        return new Response(JSON.stringify(answer[1]), { status: answer[0], headers: { "content-type": "application/json" } });
      },
    },
  });
}

const rpc = { kind: "rpc", fn: "log_project_activity", args: { project_id: "p1" } } as const;
const json = "application/json";
const clearScript: ReplayOp = {
  kind: "rpc",
  fn: "snapshot_and_clear_script",
  args: { p_script_id: "sc1" },
  guard: { table: "scripts", id: "sc1", basedOn: "v-base" },
};
const deleteTake: ReplayOp = { kind: "delete", table: "camera_report_takes", id: "t1" };
const found: Answer = [200, [{ id: "sc1" }]];
const none: Answer = [200, []];
const done: Answer = [200, null];
const refused: Answer = [400, { code: "22P02", message: "invalid input syntax" }];

describe("supabaseReplayBackend", () => {
  it.each([
    ["a gateway that lost its backend", 502, "<html><body>Bad Gateway</body></html>", "text/html", true],
    ["a gateway that gave up waiting", 504, "<html><body>Gateway Time-out</body></html>", "text/html", true],
    ["a commit whose outcome is unknown", 503, JSON.stringify({ code: "08007", message: "may or may not have been saved" }), json, true],
    ["a database that could not be reached", 503, JSON.stringify({ code: "08001", message: "could not connect" }), json, false],
    ["a refused call", 400, JSON.stringify({ code: "P0001", message: "not allowed" }), json, false],
  ])("tells whether the call may have run: %s", async (_, status, body, contentType, unknown) => {
    const failure = await supabaseReplayBackend(answeredBy(status, body, contentType))
      .apply(rpc, async () => true)
      .then(
        () => null,
        (error: unknown) => error,
      );
    expect(failure).not.toBeNull();
    expect(failure instanceof OutcomeUnknownError).toBe(unknown);
  });

  it.each([
    [
      "the guard finds the version the write was made against",
      clearScript,
      [found, done],
      true,
      "applied",
      ["GET scripts", "sending", "POST rpc/snapshot_and_clear_script"],
    ],
    ["the guard finds the script edited since", clearScript, [none, found], true, "conflict", ["GET scripts", "GET scripts"]],
    ["the guard finds the script gone", clearScript, [none, none], true, "missing", ["GET scripts", "GET scripts"]],
    ["the guard read is refused", clearScript, [refused], true, "rejected", ["GET scripts"]],
    ["the replay holds the write back", clearScript, [found], false, "not sent", ["GET scripts", "sending"]],
    ["a write without reads", deleteTake, [done], true, "applied", ["sending", "DELETE camera_report_takes"]],
  ])("tells the replay right before the write goes out, after any read: %s", async (_, op, answers, send, outcome, requests) => {
    const log: string[] = [];
    const result = await supabaseReplayBackend(scripted([...answers], log))
      .apply(op, async () => {
        log.push("sending");
        return send;
      })
      .catch(() => "rejected");
    expect(result).toBe(outcome);
    expect(log).toEqual(requests);
  });
});
