import { describe, expect, it } from "vitest";

import { readAuthorizationAnswer } from "../authorizationRequest";
import { describeDestination } from "../consentDestination";
import { isAllowedConsentRedirect } from "../consentRedirect";

describe("isAllowedConsentRedirect", () => {
  it.each([
    ["https://notes.example/callback?code=c&state=s", true],
    ["http://127.0.0.1:8765/cb?code=c", true],
    ["com.example.notes:/oauth?code=c", true],
    ["notes-app://auth/callback?code=c", true],
    ["javascript:alert(document.cookie)", false],
    ["JAVASCRIPT:alert(1)", false],
    ["java\tscript:alert(1)", false],
    [" javascript:alert(1)", false],
    ["data:text/html,<script>alert(1)</script>", false],
    ["Data:text/html;base64,PHNjcmlwdD4=", false],
    ["vbscript:msgbox(1)", false],
    ["file:///etc/passwd", false],
    ["blob:https://notes.example/0b1c", false],
    ["about:blank", false],
    ["/oauth/consent", false],
    ["", false],
  ])("%s → %s", (address, allowed) => {
    expect(isAllowedConsentRedirect(address)).toBe(allowed);
  });
});

describe("readAuthorizationAnswer", () => {
  it.each([
    [200, { redirect_url: "https://notes.example/cb?code=c" }, { state: "granted", redirectUrl: "https://notes.example/cb?code=c" }],
    [
      200,
      { authorization_id: "a1", redirect_uri: "https://notes.example/cb", client: { name: "Notes" } },
      { state: "pending", authorizationId: "a1", redirectUri: "https://notes.example/cb", clientName: "Notes" },
    ],
    [
      200,
      { authorization_id: "a1", client: { name: "" } },
      { state: "pending", authorizationId: "a1", redirectUri: "", clientName: "Unnamed application" },
    ],
    [
      200,
      { authorization_id: "a1", client: null },
      { state: "pending", authorizationId: "a1", redirectUri: "", clientName: "Unnamed application" },
    ],
    [200, {}, { state: "failed", status: 200, message: "This authorization request could not be read." }],
    [400, { msg: "Authorization request was already decided" }, { state: "expired" }],
    [404, {}, { state: "expired" }],
    [410, {}, { state: "expired" }],
    [401, { msg: "invalid JWT" }, { state: "failed", status: 401, message: "invalid JWT" }],
    [500, { msg: 42 }, { state: "failed", status: 500, message: "This authorization request could not be read." }],
  ])("status %i with %j", (status, body, expected) => {
    expect(readAuthorizationAnswer(status, body)).toEqual(expected);
  });
});

describe("describeDestination", () => {
  it.each([
    ["https://notes.example/callback", "notes.example"],
    ["http://127.0.0.1:8765/cb", "127.0.0.1:8765"],
    ["https://notes.example:443/cb", "notes.example"],
    ["com.example.notes:/oauth", "com.example.notes:/oauth"],
    ["myapp://cb", "myapp://cb"],
    ["myapp://auth.example:77/cb", "myapp://auth.example:77/cb"],
    ["not an address", "not an address"],
    ["", "unknown destination"],
  ])("%s → %s", (uri, shown) => {
    expect(describeDestination(uri)).toBe(shown);
  });
});
