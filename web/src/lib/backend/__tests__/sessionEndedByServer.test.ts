import { expect, it, vi } from "vitest";

import { isRefreshRequest, noteRefreshAnswer, onSessionEndedByServer, refusalEndsSession } from "../sessionEndedByServer";

it.each([
  ["http://127.0.0.1:54321/auth/v1/token?grant_type=refresh_token", true],
  [new URL("https://api.example.com/auth/v1/token?grant_type=refresh_token"), true],
  [new Request("http://127.0.0.1:54321/auth/v1/token?grant_type=refresh_token"), true],
  ["http://127.0.0.1:54321/auth/v1/token?grant_type=password", false],
  ["http://127.0.0.1:54321/auth/v1/token?grant_type=pkce", false],
  ["http://127.0.0.1:54321/rest/v1/token?grant_type=refresh_token", false],
  ["http://[broken", false],
])("%s is a refresh: %s", (input, expected) => {
  expect(isRefreshRequest(input)).toBe(expected);
});

it.each([
  [400, { code: 400, error_code: "refresh_token_not_found", msg: "Invalid Refresh Token: Refresh Token Not Found" }, true],
  [400, { error_code: "refresh_token_already_used" }, true],
  [400, { error_code: "session_expired" }, true],
  [403, { error_code: "session_not_found" }, true],
  [400, { error_code: "user_not_found" }, true],
  [400, { error_code: "user_banned" }, false],
  [429, { error_code: "over_request_rate_limit" }, false],
  [500, { error_code: "refresh_token_not_found" }, false],
  [502, null, false],
  [400, "refresh_token_not_found", false],
])("an answer %i %j ends the session: %s", (status, body, expected) => {
  expect(refusalEndsSession(status, body)).toBe(expected);
});

it("tells its listeners of a refusal that ends the session, and leaves the answer readable", async () => {
  const listener = vi.fn();
  const stop = onSessionEndedByServer(listener);
  const refused = new Response(JSON.stringify({ error_code: "refresh_token_not_found" }), { status: 400 });
  await noteRefreshAnswer(refused);
  await noteRefreshAnswer(new Response("not json", { status: 400 }));
  await noteRefreshAnswer(new Response(JSON.stringify({ access_token: "t" }), { status: 200 }));
  expect(listener).toHaveBeenCalledTimes(1);
  expect(await refused.json()).toEqual({ error_code: "refresh_token_not_found" });
  stop();
  await noteRefreshAnswer(new Response(JSON.stringify({ error_code: "session_expired" }), { status: 400 }));
  expect(listener).toHaveBeenCalledTimes(1);
});
