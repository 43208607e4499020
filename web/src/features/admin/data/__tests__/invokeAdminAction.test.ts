import { FunctionsFetchError, FunctionsHttpError } from "@supabase/supabase-js";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { AdminActionError } from "../../model/adminActionError";
import { invokeAdminAction } from "../invokeAdminAction";

const backend = vi.hoisted(() => ({
  reply: null as null | (() => { data: unknown; error: unknown }),
  calls: [] as { name: string; body: unknown }[],
}));

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    functions: {
      invoke: async (name: string, options: { body: unknown }) => {
        backend.calls.push({ name, body: options.body });
        if (!backend.reply) throw new Error("no reply queued");
        return backend.reply();
      },
    },
  },
}));

const refusal =
  (status: number, body: BodyInit | null, json = true) =>
  () => ({
    data: null,
    error: new FunctionsHttpError(new Response(body, { status, headers: json ? { "Content-Type": "application/json" } : {} })),
  });

async function failureOf(): Promise<AdminActionError> {
  const failure = await invokeAdminAction({ action: "overview_stats" }).catch((error: unknown) => error);
  expect(failure).toBeInstanceOf(AdminActionError);
  return failure as AdminActionError;
}

beforeEach(() => {
  backend.reply = null;
  backend.calls = [];
});

describe("invokeAdminAction", () => {
  it("sends the body to admin-actions and returns the answer", async () => {
    backend.reply = () => ({ data: { totals: { users: 3 } }, error: null });
    await expect(invokeAdminAction({ action: "overview_stats", days: 7 })).resolves.toEqual({ totals: { users: 3 } });
    expect(backend.calls).toEqual([{ name: "admin-actions", body: { action: "overview_stats", days: 7 } }]);
  });

  it.each([
    ["a JSON error text", refusal(500, JSON.stringify({ error: "the database is down" })), 500, "the database is down"],
    ["a refusal", refusal(403, JSON.stringify({ error: "not an administrator" })), 403, "not an administrator"],
    ["an error of null", refusal(500, JSON.stringify({ error: null })), 500, "Edge Function returned a non-2xx status code"],
    ["no JSON body", refusal(502, "Bad gateway", false), 502, "Edge Function returned a non-2xx status code"],
    [
      "a transport failure",
      () => ({ data: null, error: new FunctionsFetchError(new TypeError("Failed to fetch")) }),
      null,
      "Failed to send a request to the Edge Function",
    ],
  ])("turns %s into an AdminActionError", async (_, reply, status, message) => {
    backend.reply = reply;
    const failure = await failureOf();
    expect(failure.name).toBe("AdminActionError");
    expect(failure.status).toBe(status);
    expect(failure.message).toBe(message);
  });

  it.each([
    [{ error: "target user not found" }, "target user not found"],
    [{ error: { nested: true } }, "Something went wrong. Please try again."],
  ])("throws the error an answer carries, without a status", async (data, message) => {
    backend.reply = () => ({ data, error: null });
    const failure = await failureOf();
    expect(failure.status).toBeNull();
    expect(failure.message).toBe(message);
  });
});
