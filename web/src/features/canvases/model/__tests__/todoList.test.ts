import { describe, expect, it } from "vitest";

import {
  applyTodoAction,
  correctedHeight,
  formatTodoDate,
  heightAfterAdd,
  heightAfterRemove,
  isOverdue,
  newTodoItemId,
  parseLocalDate,
  readItemMeta,
  resolveAssignee,
  sortByAssignee,
  todoContentScale,
  todoInitials,
  visibleRowRange,
  type TodoItem,
  type TodoState,
} from "../todoList";

const items = (...ids: string[]): TodoItem[] => ids.map((id) => ({ id, text: `task ${id}`, done: false }));

describe("list height", () => {
  it("grows by a row per task up to six rows, then scrolls", () => {
    let height = 170;
    const heights = [];
    for (let count = 1; count <= 8; count += 1) heights.push((height = heightAfterAdd(height, 282, count)));
    expect(heights).toEqual([200, 230, 260, 290, 320, 350, 350, 350]);
  });

  it.each([
    ["three tasks down to two", 260, 282, 2, 230],
    ["the only task", 200, 282, 0, 170],
    ["a list taller than it needs", 340, 282, 1, 200],
    ["a scrolling list keeps its height", 420, 282, 7, 420],
    ["half width halves the rows", 130, 141, 2, 115],
  ])("after removing from %s", (_case, height, width, count, expected) => {
    expect(heightAfterRemove(height, width, count)).toBe(expected);
  });

  it.each([
    ["a list under its base height", 100, 282, 3, 170],
    ["a fine list", 260, 282, 3, null],
    ["a wide list is measured at scale 1", 100, 564, 0, 170],
    ["an overgrown long list", 1000, 282, 40, 350],
    ["a long list sized for its rows", 800, 282, 40, null],
    ["a tall short list", 1000, 282, 10, null],
  ])("corrects %s", (_case, height, width, count, expected) => {
    expect(correctedHeight(height, width, count)).toBe(expected);
  });

  it("never scales its content up", () => {
    expect([todoContentScale(564), todoContentScale(141), todoContentScale(20)]).toEqual([1, 0.5, 0.25]);
  });
});

describe("item actions", () => {
  const state: TodoState = {
    items: items("a", "b"),
    itemMeta: { a: { assignee: { id: "user:1", name: "Anna" }, dueDate: "2026-03-01" } },
  };

  it.each([
    [
      "toggle",
      { type: "toggle", id: "b" } as const,
      { items: [state.items[0], { ...state.items[1], done: true }], itemMeta: state.itemMeta },
    ],
    [
      "text",
      { type: "text", id: "a", text: "Call Bob" } as const,
      { items: [{ ...state.items[0], text: "Call Bob" }, state.items[1]], itemMeta: state.itemMeta },
    ],
    ["remove drops the meta entry", { type: "remove", id: "a" } as const, { items: [state.items[1]], itemMeta: {} }],
    [
      "unassign keeps the date",
      { type: "assign", id: "a", assignee: null } as const,
      { items: state.items, itemMeta: { a: { assignee: null, dueDate: "2026-03-01" } } },
    ],
    [
      "clearing the last half removes the entry",
      { type: "due", id: "a", dueDate: null } as const,
      { items: state.items, itemMeta: { a: { assignee: { id: "user:1", name: "Anna" }, dueDate: null } } },
    ],
    [
      "a date on a new item",
      { type: "due", id: "b", dueDate: "2026-04-02" } as const,
      { items: state.items, itemMeta: { ...state.itemMeta, b: { assignee: null, dueDate: "2026-04-02" } } },
    ],
    ["an unknown item", { type: "toggle", id: "zz" } as const, state],
  ])("%s", (_case, action, expected) => {
    expect(applyTodoAction(state, action)).toEqual(expected);
  });

  it("removes an entry left with neither half", () => {
    const once = applyTodoAction(state, { type: "due", id: "a", dueDate: "" });
    expect(applyTodoAction(once, { type: "assign", id: "a", assignee: null }).itemMeta).toEqual({});
  });
});

describe("assignees", () => {
  const pool = [
    { id: "user:1", name: "Anna Berg", handle: "anna" },
    { id: "user:2", name: "Bob", handle: null },
  ];
  it.each([
    ["@ANNA", { id: "user:1", name: "Anna Berg" }],
    ["  anna berg ", { id: "user:1", name: "Anna Berg" }],
    ["bob", { id: "user:2", name: "Bob" }],
    ["Carla", { id: null, name: "Carla" }],
    ["@bob", { id: null, name: "@bob" }],
    ["   ", null],
  ])("%j resolves", (typed, expected) => {
    expect(resolveAssignee(typed, pool)).toEqual(expected);
  });

  it("sorts assigned tasks by name, unassigned last in stored order", () => {
    const list = items("u1", "b1", "a1", "u2", "b2", "a2");
    const meta = readItemMeta({
      b1: { assignee: { id: null, name: "bob" } },
      a1: { assignee: { id: "user:1", name: "anna" } },
      b2: { assignee: { id: null, name: "Bob" }, dueDate: "2026-01-01" },
      a2: { assignee: { id: "user:1", name: "anna" } },
      u2: { assignee: null, dueDate: null },
    });
    expect(sortByAssignee(list, meta).map((item) => item.id)).toEqual(["a1", "a2", "b1", "b2", "u1", "u2"]);
  });

  it("reads only sound meta entries", () => {
    expect(
      readItemMeta({ a: { assignee: { name: " " } }, b: "x", c: { dueDate: "2026-02-03", assignee: { id: 4, name: "Eve" } } }),
    ).toEqual({
      c: { assignee: { id: null, name: "Eve" }, dueDate: "2026-02-03" },
    });
    expect(readItemMeta(["x"])).toEqual({});
  });

  it.each([
    ["", "?"],
    ["anna", "AN"],
    ["Anna Maria Berg", "AB"],
    ["  x  ", "X"],
  ])("initials of %j", (name, expected) => {
    expect(todoInitials(name)).toBe(expected);
  });
});

describe("dates", () => {
  const today = new Date(2026, 5, 15, 9);
  it.each([
    ["2026-06-03", "Jun 3"],
    ["2025-12-24", "Dec 24, 2025"],
    ["soon", "soon"],
    ["2026-00-03", "2026-00-03"],
  ])("%s reads", (text, expected) => {
    expect(formatTodoDate(text, today, "en-US")).toBe(expected);
  });

  it.each([
    ["2026-06-14", true, true],
    ["2026-06-14", false, false],
    ["2026-06-15", true, false],
    [null, true, false],
  ])("due %s with open work %s is overdue: %s", (due, open, expected) => {
    expect(isOverdue(due, "2026-06-15", open)).toBe(expected);
  });

  it("parses only real days, at noon", () => {
    expect(parseLocalDate("2026-02-28")?.getHours()).toBe(12);
    expect(parseLocalDate("2026-02-30")).toBeNull();
  });
});

it("makes item ids of up to eight base-36 digits", () => {
  expect(newTodoItemId(() => 0.123456789)).toBe((0.123456789).toString(36).slice(2, 10));
  expect(newTodoItemId()).toMatch(/^[0-9a-z]{1,8}$/);
});

it.each([
  [0, 180, 40, [0, 10]],
  [300, 180, 40, [6, 20]],
  [1000, 180, 40, [29, 40]],
])("at scroll %d it renders rows %j", (top, height, count, expected) => {
  expect(visibleRowRange(top, height, count)).toEqual(expected);
});
