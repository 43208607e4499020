import { describe, expect, it } from "vitest";

import { BudgetCache } from "../budgetCache";

describe("BudgetCache", () => {
  it("drops its oldest entries to stay within its count and its budget", () => {
    const cache = new BudgetCache<string>(3, 100);
    const put = (key: string, size: number) => cache.getOrCompute(key, () => ({ value: key, size }));
    put("a", 40);
    put("b", 40);
    expect(cache.totalSize).toBe(80);
    put("c", 40);
    expect([cache.size, cache.totalSize]).toEqual([2, 80]);
    put("d", 1);
    put("e", 1);
    expect([cache.size, cache.totalSize]).toEqual([3, 42]);
    let computed = 0;
    cache.getOrCompute("e", () => ({ value: "again", size: (computed += 1) }));
    expect(computed).toBe(0);
  });

  it("hands back but never keeps an entry larger than the whole budget", () => {
    const cache = new BudgetCache<string>(3, 100);
    cache.getOrCompute("small", () => ({ value: "small", size: 10 }));
    expect(cache.getOrCompute("huge", () => ({ value: "huge", size: 101 }))).toBe("huge");
    expect([cache.size, cache.totalSize]).toEqual([1, 10]);
  });
});
