import { expect, it, vi } from "vitest";

import {
  bearerTokenOf,
  isRefreshRequest,
  noteBackendAnswer,
  onSessionEndedByServer,
  refusalEndsSession,
  tokenRefusedAsEnded,
} from "../sessionEndedByServer";

const REFRESH = "http://127.0.0.1:54321/auth/v1/token?grant_type=refresh_token";
const TABLE = "http://127.0.0.1:54321/rest/v1/projects?select=id";
const withToken = (token: string): RequestInit => ({ headers: new Headers({ Authorization: `Bearer ${token}` }) });
const answer = (status: number, body: unknown) => new Response(JSON.stringify(body), { status });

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

it.each([
  [401, { code: "PGRST303", message: "the token's session has ended", error_code: "session_not_found" }, true],
  [401, { statusCode: "401", error: "InvalidJWT", message: "the token's session has ended", error_code: "session_not_found" }, true],
  [401, { code: 401, error: "Invalid JWT: the token's session has ended", error_code: "session_not_found" }, true],
  [403, { code: 403, error_code: "session_not_found", msg: "Session from session_id claim in JWT does not exist" }, true],
  [401, { code: "PGRST303", message: "the token has expired" }, false],
  [401, { code: "PGRST301", message: "the token is not valid" }, false],
  [404, { error_code: "user_not_found" }, false],
  [403, { error_code: "refresh_token_not_found" }, false],
  [400, { error_code: "session_not_found" }, false],
  [401, "session_not_found", false],
])("a refused request %i %j speaks of an ended session: %s", (status, body, expected) => {
  expect(tokenRefusedAsEnded(status, body)).toBe(expected);
});

it.each([
  ["a Headers object", TABLE, withToken("abc.def.ghi"), "abc.def.ghi"],
  ["a plain object", TABLE, { headers: { authorization: "bearer xyz" } }, "xyz"],
  ["the request itself", new Request(TABLE, { headers: { Authorization: "Bearer req" } }), undefined, "req"],
  ["no authorization", TABLE, { headers: { apikey: "key" } }, null],
  ["another scheme", TABLE, { headers: { Authorization: "Basic dTpw" } }, null],
])("the bearer token of a request with %s", (_name, input, init, expected) => {
  expect(bearerTokenOf(input, init)).toBe(expected);
});

it("tells its listeners of a refused refresh that ends the session, and leaves the answer readable", async () => {
  const listener = vi.fn();
  const stop = onSessionEndedByServer(listener);
  const refused = answer(400, { error_code: "refresh_token_not_found" });
  await noteBackendAnswer(REFRESH, undefined, refused);
  await noteBackendAnswer(REFRESH, undefined, new Response("not json", { status: 400 }));
  await noteBackendAnswer(REFRESH, undefined, answer(200, { access_token: "t" }));
  expect(listener).toHaveBeenCalledTimes(1);
  expect(listener).toHaveBeenLastCalledWith(null);
  expect(await refused.json()).toEqual({ error_code: "refresh_token_not_found" });
  stop();
  await noteBackendAnswer(REFRESH, undefined, answer(400, { error_code: "session_expired" }));
  expect(listener).toHaveBeenCalledTimes(1);
});

it("tells its listeners of a request refused for an ended session, with the token it carried", async () => {
  const listener = vi.fn();
  const stop = onSessionEndedByServer(listener);
  const ended = { code: "PGRST303", message: "the token's session has ended", error_code: "session_not_found" };
  const refused = answer(401, ended);
  await noteBackendAnswer(TABLE, withToken("ended-token"), refused);
  // An expired token, a request without a token and a refresh's own codes on a table say nothing.
  await noteBackendAnswer(TABLE, withToken("old-token"), answer(401, { code: "PGRST303", message: "the token has expired" }));
  await noteBackendAnswer(TABLE, undefined, answer(401, ended));
  await noteBackendAnswer(TABLE, withToken("t"), answer(400, { error_code: "refresh_token_not_found" }));
  expect(listener).toHaveBeenCalledTimes(1);
  expect(listener).toHaveBeenLastCalledWith("ended-token");
  expect(await refused.json()).toEqual(ended);
  stop();
});
