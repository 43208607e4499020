import { describe, expect, it } from "vitest";
import { redact } from "../redact";

const jwt = "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiIxMjM0NTY3ODkwIiwicm9sZSI6ImF1dGhlbnRpY2F0ZWQifQ.c2lnbmF0dXJlLXZhbHVl";

describe("redact", () => {
  it.each([
    [`token ${jwt} expired`, "token [redacted] expired"],
    ["Authorization: Bearer abc.def-ghi", "Authorization: Bearer [redacted]"],
    [
      "reelmark://auth/callback#access_token=aaa&refresh_token=bbb&expires_in=3600",
      "reelmark://auth/callback#access_token=[redacted]&refresh_token=[redacted]&expires_in=3600",
    ],
    ['{"refresh_token":"r1","user":"u"}', '{"refresh_token":"[redacted]","user":"u"}'],
    ["http://127.0.0.1:54321/rest/v1/x?apikey=k123&select=*", "http://127.0.0.1:54321/rest/v1/x?apikey=[redacted]&select=*"],
    ["/auth/callback?code=9f8e7d", "/auth/callback?code=[redacted]"],
    ["[offlineCache] stored 3 rows", "[offlineCache] stored 3 rows"],
    ["GET https://app.reelmark.app/share/Zx81kQ?x=1", "GET https://app.reelmark.app/share/[redacted]?x=1"],
    ["/share/script/Zx81kQ", "/share/script/[redacted]"],
    ["opened reelmark://live/feed-7f3a", "opened reelmark://live/[redacted]"],
    ["/invite/abc123#top", "/invite/[redacted]#top"],
    ["navigated to /l/launch-party", "navigated to /l/[redacted]"],
    ["/project/7/shotlist", "/project/7/shotlist"],
    ["/assets/live-view.js", "/assets/live-view.js"],
  ])("redacts %s", (input, expected) => {
    expect(redact(input)).toBe(expected);
  });
});
