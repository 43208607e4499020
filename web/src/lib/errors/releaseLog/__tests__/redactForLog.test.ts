import { describe, expect, it } from "vitest";

import { redactForLog } from "../../redact";

const jwt = "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiIxMjM0NTY3ODkwIiwicm9sZSI6ImF1dGhlbnRpY2F0ZWQifQ.c2lnbmF0dXJlLXZhbHVl";

describe("redactForLog", () => {
  it.each([
    ["GET https://api.example.com/v1/items?apikey=k1&x=2 failed", "GET https://api.example.com/v1/items?[query] failed"],
    ["see (https://cdn.example.com/a.png#frag) here", "see (https://cdn.example.com/a.png?[query]) here"],
    ['url="http://h.example/p?q=1" next', 'url="http://h.example/p?[query]" next'],
    ["https://app.example.com/project/7 no query", "https://app.example.com/project/7 no query"],
    [`session ${jwt} expired`, "session [jwt] expired"],
    ["header eyJhbGciOiJIUzI1 only", "header [jwt] only"],
    ["eyJshort stays", "eyJshort stays"],
    ["Bearer abc.def_ghi~+/= next", "Bearer [redacted] next"],
    ["bearer  tok-1", "Bearer [redacted]"],
    ["Authorization: Bearer abc.def-ghi", "Authorization=[redacted] [redacted]"],
    ["login failed password: hunter2 for user", "login failed password=[redacted] for user"],
    ['{"refresh_token":"r1","user":"u"}', '{"refresh_token=[redacted]","user":"u"}'],
    ["[DeepLink] reelmark://auth/callback?code=9f8e7d", "[DeepLink] reelmark://auth/callback?[query]"],
    ["reelmark://auth/callback#access_token=aaa&expires_in=3600", "reelmark://auth/callback?[query]"],
    ["callback#access_token=aaa&expires_in=3600", "callback#access_token=[redacted]&expires_in=3600"],
    ["Cookie=sb=abc; Path=/", "Cookie=[redacted]; Path=/"],
    ["SECRET = s3cr3t,", "SECRET=[redacted],"],
    ["passwd:'p' api_key=1 provider_refresh_token=2", "passwd=[redacted]' api_key=[redacted] provider_refresh_token=[redacted]"],
    ["tokens=5 mytoken=6 token_count=7", "tokens=5 mytoken=6 token_count=7"],
    ["{code=42501 message=denied}", "{code=42501 message=denied}"],
    ["invite sent to ana.lopez+film@studio-north.co.uk today", "invite sent to [email] today"],
    ["user@localhost stays", "user@localhost stays"],
    ["opened https://app.example.com/share/script/Zx81kQ", "opened https://app.example.com/share/script/[redacted]"],
    ["[canvas storyboard] mounted", "[canvas storyboard] mounted"],
  ])("redacts %s", (input, expected) => {
    expect(redactForLog(input)).toBe(expected);
  });

  it("cuts a long result to 4,000 characters and says how many it removed", () => {
    const result = redactForLog("x".repeat(4_250));
    expect(result).toBe(`${"x".repeat(4_000)} [truncated 250 chars]`);
  });

  it("measures the cap after redaction, so a long query shrinks first", () => {
    const text = `https://h.example/p?${"a".repeat(5_000)}`;
    expect(redactForLog(text)).toBe("https://h.example/p?[query]");
  });
});
