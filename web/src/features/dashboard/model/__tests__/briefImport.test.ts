import { describe, expect, it } from "vitest";

import { briefContentType, callFailureText, encodeBase64, importingText, isAcceptedBriefType, responseFailureText } from "../briefImport";

const PPTX = "application/vnd.openxmlformats-officedocument.presentationml.presentation";

describe("briefContentType", () => {
  it.each([
    ["deck.PPTX", "application/octet-stream", PPTX],
    ["brief.pdf", "", "application/pdf"],
    ["notes.TXT", "", "text/plain"],
    ["still.JPG", "", "image/jpeg"],
    ["brief.pdf", "text/markdown", "text/markdown"],
    ["archive.zip", "application/octet-stream", "application/octet-stream"],
    ["no-extension", "", "application/octet-stream"],
  ])("%s sent as %j is %s", (name, type, expected) => {
    expect(briefContentType({ name, type })).toBe(expected);
  });

  it.each([
    [PPTX, true],
    ["application/pdf", true],
    ["image/heic", true],
    ["text/plain", true],
    ["text/markdown", false],
    ["application/octet-stream", false],
  ])("accepts %s: %s", (type, accepted) => {
    expect(isAcceptedBriefType(type)).toBe(accepted);
  });
});

describe("texts", () => {
  it("cuts a long name to its first 40 characters in the loading toast", () => {
    expect(importingText("a".repeat(40))).toBe(`Importing “${"a".repeat(40)}”…`);
    expect(importingText(`${"b".repeat(40)}.pdf`)).toBe(`Importing “${"b".repeat(40)}…”…`);
  });

  it.each([
    [502, "", "Brief import failed (HTTP 502). Try again or export as PDF."],
    [400, '{"error":"Could not read the slides"}', "Could not read the slides"],
    [400, '{"error":"  ","message":"Too many pages"}', "Too many pages"],
    [500, '{"detail":1}', "Brief import failed (HTTP 500). Try again or export as PDF."],
    [500, "x".repeat(500), "x".repeat(400)],
  ])("an answer %i with %j says %j", (status, body, text) => {
    expect(responseFailureText(status, body)).toBe(text);
  });

  it.each([
    [
      { name: "FunctionsFetchError", message: "Failed to send a request" },
      "Could not reach Reelmark. Check your connection and try again.",
    ],
    [{ name: "Error", message: "Edge Function returned a non-2xx status code" }, "Brief import failed. Try again or export as PDF."],
    [{ name: "Error", message: "quota exceeded" }, "quota exceeded"],
  ])("a call error %j says %j", (error, text) => {
    expect(callFailureText(error)).toBe(text);
  });
});

describe("encodeBase64", () => {
  it("encodes across slice boundaries", () => {
    const bytes = Uint8Array.from({ length: 70_000 }, (_, i) => i % 256);
    expect(encodeBase64(bytes)).toBe(Buffer.from(bytes).toString("base64"));
  });
});
