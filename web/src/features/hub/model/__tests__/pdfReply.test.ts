import { describe, expect, it } from "vitest";

import { failedCallMessage, pdfOfReply, userFacingMessage } from "../pdfReply";

describe("pdfOfReply", () => {
  it("takes a PDF blob or bytes as the document", async () => {
    const pdf = new Blob(["%PDF"], { type: "application/pdf" });
    await expect(pdfOfReply(pdf)).resolves.toBe(pdf);
    const fromBytes = await pdfOfReply(new TextEncoder().encode("%PDF").buffer);
    expect(fromBytes.type).toBe("application/pdf");
    expect(await fromBytes.text()).toBe("%PDF");
  });

  it.each<[string, unknown, string]>([
    [
      "a JSON blob's error",
      new Blob([JSON.stringify({ error: "data.lines must be a list" })], { type: "application/json" }),
      "data.lines must be a list",
    ],
    ["a JSON blob without one", new Blob(["not json"], { type: "application/json" }), "not json"],
    ["nothing", null, "No response received from PDF generator"],
    ["text naming an error", "Internal error", "Internal error"],
    ["a JSON text's error", '{"error":"Template missing"}', "Template missing"],
    ["an object's error", { error: "Template missing" }, "Template missing"],
    ["an object's message", { message: "Template missing" }, "Template missing"],
    ["an object naming an error without one", { status: "error" }, '{"status":"error"}'],
    ["anything else", { ok: true }, "Unexpected response format from PDF generator"],
  ])("fails on %s", async (_case, data, message) => {
    await expect(pdfOfReply(data)).rejects.toHaveProperty("message", message);
  });
});

describe("failedCallMessage", () => {
  const call = { message: "Edge Function returned a non-2xx status code" };

  it.each<[string, { message?: string; context?: unknown }, unknown, Response | undefined, string]>([
    ["the response's error", call, null, Response.json({ error: "unknown templateType" }, { status: 400 }), "unknown templateType"],
    ["the error's response", { ...call, context: Response.json({ detail: 1 }, { status: 500 }) }, null, undefined, '{"detail":1}'],
    ["a blob's text", call, new Blob(["gateway down"]), undefined, "gateway down"],
    ["an object's error", call, { error: "quota" }, undefined, "quota"],
    ["an unreadable body", call, null, new Response("<html>", { status: 502 }), call.message],
    ["no message at all", {}, null, undefined, "PDF generation failed"],
  ])("reads %s", async (_case, error, data, response, message) => {
    await expect(failedCallMessage(error, data, response)).resolves.toBe(message);
  });
});

it.each([
  ["Invalid JWT: expired", "Your session has expired. Please refresh the page and try again."],
  ["status 401", "Your session has expired. Please refresh the page and try again."],
  ["Authentication failed: sign in to export PDFs", "Your session has expired. Please refresh the page and try again."],
  ["unknown templateType", "unknown templateType"],
])("%j is shown as %j", (message, shown) => {
  expect(userFacingMessage(message)).toBe(shown);
});
