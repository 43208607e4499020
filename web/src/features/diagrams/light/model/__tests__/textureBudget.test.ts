import { describe, expect, it } from "vitest";

import { TextureBudget } from "../textureBudget";

const budgetOf = (limit: number) => {
  const released: string[] = [];
  return { budget: new TextureBudget<string>(limit, (t) => released.push(t)), released };
};

describe("TextureBudget", () => {
  it("makes room by dropping the oldest textures, counting uploads in flight", () => {
    const { budget, released } = budgetOf(100);
    budget.add("a", "A", 40);
    budget.add("b", "B", 40);
    const letGo = budget.hold(10);
    budget.makeRoom(20);
    expect(released).toEqual(["A"]);
    expect(budget.has("b")).toBe(true);
    letGo();
    letGo();
    budget.makeRoom(60);
    expect(released).toEqual(["A"]);
    expect(budget.cachedBytes).toBe(40);
  });

  it("keeps the newest texture even when it alone is over budget", () => {
    const { budget, released } = budgetOf(100);
    budget.add("a", "A", 30);
    budget.add("b", "B", 150);
    expect(released).toEqual(["A"]);
    expect(budget.get("b")).toBe("B");
  });

  it("replaces a texture under the same key and releases everything when cleared", () => {
    const { budget, released } = budgetOf(100);
    budget.add("a", "A1", 30);
    budget.add("a", "A2", 30);
    expect(budget.cachedBytes).toBe(30);
    budget.clear();
    expect(released).toEqual(["A1", "A2"]);
    expect(budget.cachedBytes).toBe(0);
  });
});
