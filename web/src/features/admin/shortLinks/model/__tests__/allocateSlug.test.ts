import { describe, expect, it, vi } from "vitest";

import { allocateSlug, SLUG_EXHAUSTED } from "../allocateSlug";

const taken = { data: null, error: { code: "23505", message: "duplicate key" } };

describe("allocateSlug", () => {
  it("tries the wanted slug, then fresh ones after a collision", async () => {
    const insert = vi
      .fn()
      .mockResolvedValueOnce(taken)
      .mockResolvedValueOnce({ data: { id: "l1", slug: "fresh1" }, error: null });
    await expect(allocateSlug("wanted", insert)).resolves.toEqual({ id: "l1", slug: "fresh1" });
    expect(insert.mock.calls[0]).toEqual(["wanted"]);
    expect(insert.mock.calls[1]?.[0]).toMatch(/^[a-z0-9]{6}$/);
  });

  it("gives up after five collisions", async () => {
    const insert = vi.fn().mockResolvedValue(taken);
    await expect(allocateSlug("wanted", insert)).rejects.toThrow(SLUG_EXHAUSTED);
    expect(insert).toHaveBeenCalledTimes(5);
  });

  it("raises any other error at once", async () => {
    const insert = vi.fn().mockResolvedValue({ data: null, error: { code: "23514", message: "bad address" } });
    await expect(allocateSlug("wanted", insert)).rejects.toThrow("bad address");
    expect(insert).toHaveBeenCalledTimes(1);
  });
});
