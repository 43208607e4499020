import { describe, expect, it } from "vitest";

import { nextTodoSortOrder } from "../quickCapture";

describe("a new to-do's place", () => {
  it.each([
    ["no cached list", undefined, 0],
    ["an empty list", [], 0],
    ["a list out of order", [{ sort_order: 4 }, { sort_order: 9 }, { sort_order: 2 }], 10],
  ])("after %s is %i", (_, todos, order) => {
    expect(nextTodoSortOrder(todos)).toBe(order);
  });
});
