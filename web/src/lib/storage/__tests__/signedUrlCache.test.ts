import { describe, expect, it, vi } from "vitest";

import { createSignedUrlCache, type Signer } from "../signedUrlCache";

function setup(sign: Signer = async (bucket, path, t) => `https://signed/${bucket}/${path}${t ? `?w=${t.width}` : ""}#${++count.n}`) {
  const clock = { now: 1_000_000 };
  const signer = vi.fn(sign);
  return { cache: createSignedUrlCache(signer, () => clock.now), signer, clock };
}
const count = { n: 0 };

describe("signed URL cache", () => {
  it("serves a URL until 55 minutes after signing and signs again after that", async () => {
    const { cache, signer, clock } = setup();
    const first = await cache.get("b", "x.png");
    clock.now += 55 * 60_000;
    expect(await cache.get("b", "x.png")).toBe(first);
    expect(cache.peek("b", "x.png")).toBe(first);
    clock.now += 1;
    expect(cache.peek("b", "x.png")).toBeNull();
    expect(await cache.get("b", "x.png")).not.toBe(first);
    expect(signer).toHaveBeenCalledTimes(2);
  });

  it("shares one signing request between concurrent lookups and passes foreign references through", async () => {
    const { cache, signer } = setup();
    const [a, b] = await Promise.all([cache.get("b", "supabase://b/y.png"), cache.get("b", "/y.png")]);
    expect(a).toBe(b);
    expect(signer).toHaveBeenCalledTimes(1);
    expect(await cache.get("b", "supabase://other/y.png")).toBe("supabase://other/y.png");
    expect(await cache.get("b", "")).toBeNull();
  });

  it("signs GIFs plainly and falls back to the plain URL when a transform cannot be signed", async () => {
    const { cache, signer } = setup(async (_b, path, t) => (t ? null : `plain:${path}`));
    expect(await cache.get("b", "a.gif", { width: "card" })).toBe("plain:a.gif");
    expect(signer).toHaveBeenCalledWith("b", "a.gif", null);
    expect(await cache.get("b", "c.png", { width: "card", height: 400 })).toBe("plain:c.png");
    expect(cache.peek("b", "c.png")).toBe("plain:c.png");
    expect(signer).toHaveBeenCalledWith("b", "c.png", { width: 640, height: 400, quality: 80, resize: "contain" });
  });

  it("resolves a failed signing to null rather than throwing", async () => {
    const { cache } = setup(async () => {
      throw new Error("offline");
    });
    expect(await cache.get("b", "x.png")).toBeNull();
  });

  it("refreshes every requested variant and tells its listeners; invalidation drops them all", async () => {
    const { cache, signer } = setup();
    await cache.get("b", "x.png", { width: "thumb" });
    const heard = vi.fn();
    cache.onChange("b", "x.png", heard, { width: "thumb" });
    const plain = await cache.refresh("b", "x.png");
    expect(plain).toMatch(/^https:\/\/signed\/b\/x\.png#/);
    expect(heard).toHaveBeenCalledWith(expect.stringContaining("?w=160"));
    cache.invalidate("b", "x.png");
    expect(cache.peek("b", "x.png")).toBeNull();
    expect(cache.peek("b", "x.png", { width: "thumb" })).toBeNull();
    expect(signer).toHaveBeenCalledTimes(3);
  });
});
