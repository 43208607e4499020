import { webcrypto } from "node:crypto";
import { afterEach, describe, expect, it, vi } from "vitest";

import { sha256Hex } from "../sha256Hex";

afterEach(() => {
  vi.unstubAllGlobals();
});

describe("sha256Hex", () => {
  it.each([
    ["abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"],
    ["é", "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c"],
  ])("digests the UTF-8 bytes of %s as lower-case hex", async (text, hex) => {
    vi.stubGlobal("crypto", webcrypto);
    expect(await sha256Hex(text)).toBe(hex);
  });

  it("is null where the browser offers no digest", async () => {
    vi.stubGlobal("crypto", {});
    expect(await sha256Hex("abc")).toBeNull();
  });
});
