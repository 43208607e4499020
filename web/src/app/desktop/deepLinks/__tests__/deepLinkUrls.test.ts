import { describe, expect, it } from "vitest";

import { isAuthCallbackUrl, linkForLog, liveFeedPathOf } from "../deepLinkUrls";

describe("isAuthCallbackUrl", () => {
  it.each([
    ["reelmark://auth/callback?code=X", true],
    ["reelmark://Auth/Callback/?code=X", true],
    ["reelmark://auth/callback#access_token=a", true],
    ["reelmark://auth/callback/extra", false],
    ["reelmark://auth/callbacks", false],
    ["reelmark://login/callback", false],
    ["https://auth/callback", false],
    ["other://auth/callback", false],
    ["not a url", false],
    ["", false],
  ])("%s → %s", (url, expected) => {
    expect(isAuthCallbackUrl(url)).toBe(expected);
  });
});

describe("liveFeedPathOf", () => {
  it.each([
    ["reelmark://live/abc123?x=1", "/live/abc123"],
    ["reelmark://live/abc123#frag", "/live/abc123"],
    ["reelmark://live/abc123/", "/live/abc123"],
    ["reelmark://live/Tok_en-9", "/live/Tok_en-9"],
    ["https://app.reelmark.app/live/feed7?utm=mail", "/live/feed7"],
    // Matched by its exact, case-sensitive beginning only.
    ["reelmark://LIVE/abc", null],
    ["reelmark://live/", null],
    ["reelmark://live/?x=1", null],
    // A token is one path segment: nothing that could resolve to another page of the app.
    ["reelmark://live/../settings", null],
    ["reelmark://live/..", null],
    ["reelmark://live/%2e%2e", null],
    ["reelmark://live/a%2F..%2F..%2Fsettings", null],
    ["reelmark://live/%zz", null],
    ["https://app.reelmark.app/live/a/b", null],
    ["https://evil.example/live/abc", null],
    ["https://app.reelmark.app/settings", null],
    ["reelmark://auth/callback?code=X", null],
  ])("%s → %s", (url, expected) => {
    expect(liveFeedPathOf(url)).toBe(expected);
  });
});

it.each([
  ["reelmark://auth/callback?code=secret#access_token=t", "reelmark://auth/callback"],
  ["reelmark://live/abc#x?y", "reelmark://live/abc"],
  ["reelmark://live/abc", "reelmark://live/abc"],
])("logs %s as %s", (url, shown) => {
  expect(linkForLog(url)).toBe(shown);
});
