import { describe, expect, it } from "vitest";
import * as Y from "yjs";
import { base64ToBytes, bytesToBase64 } from "../base64";
import { applyRemoteDocState } from "../docState";

describe("Base64 of CRDT bytes", () => {
  it("round-trips states larger than one encoding block", () => {
    const bytes = Uint8Array.from({ length: 100_003 }, (_, index) => (index * 31) % 256);
    const text = bytesToBase64(bytes);
    expect(text).toBe(Buffer.from(bytes).toString("base64"));
    expect(base64ToBytes(text)).toEqual(bytes);
  });
});

describe("applyRemoteDocState", () => {
  const source = new Y.Doc();
  source.getText("body").insert(0, "EXT. PIER - DAWN");
  const state = bytesToBase64(Y.encodeStateAsUpdate(source));

  it.each([
    ["a stored state", state, true, "EXT. PIER - DAWN"],
    ["an empty text", "", false, ""],
    ["no state", null, false, ""],
    ["text that is not Base64", "not base64!", false, ""],
    ["Base64 of bytes that are no update", bytesToBase64(new Uint8Array([255, 1, 2, 3, 4])), false, ""],
  ])("%s", (_case, input, applied, text) => {
    const doc = new Y.Doc();
    const origins: unknown[] = [];
    doc.on("update", (_update: Uint8Array, origin: unknown) => origins.push(origin));
    expect(applyRemoteDocState(doc, input)).toBe(applied);
    expect(doc.getText("body").toString()).toBe(text);
    expect(origins).toEqual(applied ? ["remote"] : []);
  });
});
