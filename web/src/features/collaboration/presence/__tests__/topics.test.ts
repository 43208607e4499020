import { webcrypto } from "node:crypto";
import { afterEach, describe, expect, it, vi } from "vitest";

import { documentPresenceChannelName, guestPresenceTopic } from "../relay/topics";

afterEach(() => {
  vi.unstubAllGlobals();
});

describe("relay topics", () => {
  it("names a guest's topic by the SHA-256 of its share token, never by the token", async () => {
    vi.stubGlobal("crypto", webcrypto);
    expect(await guestPresenceTopic("abc")).toBe(
      documentPresenceChannelName("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"),
    );
    expect(await guestPresenceTopic("")).toBeNull();
    expect(await guestPresenceTopic(null)).toBeNull();
  });
});
