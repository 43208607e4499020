import { describe, expect, it } from "vitest";

import { maskRecordedInput, maskRecordedRequest, maskRecordedText, redactRequestUrl } from "../recordingPrivacy";

describe("recorded text", () => {
  it.each([
    ["write to ada.l@studio.example.com today", "write to [redacted] today"],
    ["call +44 (20) 7946-0958 now", "call [redacted] now"],
    ["take 12-34 twice", "take 12-34 twice"],
    ["scene 1500 at 09.30", "scene 1500 at 09.30"],
  ])("%s", (text, masked) => {
    expect(maskRecordedText(text)).toBe(masked);
  });

  it("records every input as one asterisk per character", () => {
    expect(maskRecordedInput("hunter2")).toBe("*******");
  });
});

describe("recorded requests", () => {
  it.each([
    [
      "https://api.example/auth/v1/token?grant_type=password&apikey=abc#access_token=xyz&type=recovery",
      "https://api.example/auth/v1/token?grant_type=password&apikey=%5Bredacted%5D#access_token=%5Bredacted%5D&type=recovery",
    ],
    ["/rest/v1/profiles?select=id&email=ada@studio.example.com", "/rest/v1/profiles?select=id&email=%5Bredacted%5D"],
  ])("%s", (address, redacted) => {
    expect(redactRequestUrl(address)).toBe(redacted);
  });

  it("keeps no headers or bodies", () => {
    const masked = maskRecordedRequest({
      name: "https://api.example/auth/v1/token",
      requestBody: '{"password":"hunter2"}',
      responseBody: '{"access_token":"eyJ","refresh_token":"r1"}',
      requestHeaders: { authorization: "Bearer eyJ" },
    });
    expect(masked).toEqual({
      name: "https://api.example/auth/v1/token",
      requestBody: undefined,
      responseBody: undefined,
      requestHeaders: undefined,
      responseHeaders: undefined,
    });
  });
});
