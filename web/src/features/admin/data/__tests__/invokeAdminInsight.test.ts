import { FunctionsHttpError } from "@supabase/supabase-js";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { AdminInsightError, insightRetry } from "../../model/insights";
import { invokeAdminInsight } from "../invokeAdminInsight";

const backend = vi.hoisted(() => ({
  reply: null as null | (() => { data: unknown; error: unknown }),
  bodies: [] as unknown[],
}));

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    functions: {
      invoke: async (_name: string, options: { body: unknown }) => {
        backend.bodies.push(options.body);
        if (!backend.reply) throw new Error("no reply queued");
        return backend.reply();
      },
    },
  },
}));

const refusal = (status: number, body: string | null) => () => ({
  data: null,
  error: new FunctionsHttpError(new Response(body, { status, headers: { "Content-Type": "application/json" } })),
});

async function failureOf(): Promise<AdminInsightError> {
  const failure = await invokeAdminInsight("signup_retention", 30, false).catch((error: unknown) => error);
  expect(failure).toBeInstanceOf(AdminInsightError);
  return failure as AdminInsightError;
}

beforeEach(() => {
  backend.reply = null;
  backend.bodies = [];
});

describe("invokeAdminInsight", () => {
  it("sends the user only for an insight about one account", async () => {
    backend.reply = () => ({ data: { ok: true, data: {} }, error: null });
    await invokeAdminInsight("funnel_onboarding", 7, true);
    await invokeAdminInsight("user_engagement", 30, false, "u-1");
    expect(backend.bodies).toEqual([
      { query: "funnel_onboarding", days: 7, include_test: true },
      { query: "user_engagement", days: 30, include_test: false, user_id: "u-1" },
    ]);
  });

  it.each([
    ["a 401 without a JSON body", refusal(401, null), "unauthorized", 401],
    ["a 502", refusal(502, JSON.stringify({ message: "bad gateway" })), "upstream_error", 502],
    ["a code that is not one of the nine", refusal(503, JSON.stringify({ code: "weird", message: "x" })), "not_configured", 503],
    ["a known code over its status", refusal(500, JSON.stringify({ code: "rate_limited", message: "slow down" })), "rate_limited", 500],
    ["an answer without ok", () => ({ data: { ok: false }, error: null }), "upstream_error", null],
  ])("reads %s", async (_, reply, code, status) => {
    backend.reply = reply;
    const failure = await failureOf();
    expect([failure.code, failure.status]).toEqual([code, status]);
  });

  it("names an answer without ok and without message", async () => {
    backend.reply = () => ({ data: { ok: false }, error: null });
    expect((await failureOf()).message).toBe("Insights returned no data");
  });
});

describe("insightRetry", () => {
  it.each([
    ["not_configured", 0, false],
    ["forbidden", 0, false],
    ["timeout", 0, true],
    ["timeout", 1, false],
    ["upstream_error", 0, true],
  ] as const)("%s after %i failures retries: %s", (code, failures, expected) => {
    expect(insightRetry(failures, new AdminInsightError("x", code, null))).toBe(expected);
  });
});
