import { FunctionsHttpError, type SupabaseClient } from "@supabase/supabase-js";
import { describe, expect, it, vi } from "vitest";

import { registerGuest } from "../data/shareLinkFunction";

function clientReplying(reply: { data?: unknown; error?: unknown }) {
  const invoke = vi.fn(async () => ({ data: reply.data ?? null, error: reply.error ?? null }));
  return { client: { functions: { invoke } } as unknown as SupabaseClient, invoke };
}

const request = { token: "tok-1", displayName: "Ada", avatarColor: "#FF0000" };

describe("registerGuest", () => {
  it("sends no secret on a first visit and returns the issued one", async () => {
    const { client, invoke } = clientReplying({ data: { guestSecret: "s1", guestId: "g1" } });
    await expect(registerGuest(request, client)).resolves.toEqual({ guestSecret: "s1", guestId: "g1" });
    expect(invoke).toHaveBeenCalledWith("validate-share-link", {
      body: { action: "register", token: "tok-1", displayName: "Ada", avatarColor: "#FF0000" },
    });
  });

  it("returns with the stored secret", async () => {
    const { client, invoke } = clientReplying({ data: { guestSecret: "s1", guestId: "g1" } });
    await registerGuest({ ...request, guestSecret: "s1" }, client);
    expect(invoke).toHaveBeenCalledWith("validate-share-link", { body: expect.objectContaining({ guestSecret: "s1" }) });
  });

  it.each([
    [
      "a refusal's code from the reply body",
      { error: new FunctionsHttpError(Response.json({ error: "max_guests_exceeded" }, { status: 409 })) },
      "max_guests_exceeded",
    ],
    ["an error field in a normal reply", { data: { error: "rate_limited" } }, "rate_limited"],
    [
      "the function's own error when the body says nothing",
      { error: new FunctionsHttpError(new Response("oops", { status: 500 })) },
      "Edge Function returned a non-2xx status code",
    ],
  ])("throws %s", async (_case, reply, message) => {
    const { client } = clientReplying(reply);
    await expect(registerGuest(request, client)).rejects.toThrow(message);
  });
});
