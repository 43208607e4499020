import { describe, expect, it } from "vitest";

import { columnsToRelayout, type ShapeFacts } from "../columnRelayout";

const columns = new Set(["column:a", "column:b"]);
const isColumn = (id: string) => columns.has(id);
const card = (parentId: string, props: object = { w: 320, h: 460 }, type = "reelmark-shot-card"): ShapeFacts => ({ type, parentId, props });

describe("columnsToRelayout", () => {
  it.each<[string, ShapeFacts | null, ShapeFacts | null, string[]]>([
    ["a card created in a column", null, card("column:a"), ["column:a"]],
    ["a card created on the page", null, card("page:p"), []],
    ["a card deleted from a column", card("column:a"), null, ["column:a"]],
    ["a card resized in a column", card("column:a"), card("column:a", { w: 640, h: 920 }), ["column:a"]],
    ["a text rescaled in a column", card("column:a", { scale: 1 }, "text"), card("column:a", { scale: 2 }, "text"), ["column:a"]],
    ["a card moved within its column", card("column:a"), card("column:a"), []],
    ["a card moved out onto the page", card("column:a"), card("page:p"), ["column:a"]],
    ["a card moved from one column into another", card("column:a"), card("column:b"), ["column:a", "column:b"]],
    ["a card moved into a column", card("page:p"), card("column:b"), ["column:b"]],
    ["an arrow drawn in a column", null, card("column:a", {}, "arrow"), []],
    ["a stroke resized in a column", card("column:a", { scale: 1 }, "draw"), card("column:a", { scale: 2 }, "draw"), []],
    ["a resize on the page", card("page:p"), card("page:p", { w: 1, h: 1 }), []],
  ])("%s", (_name, before, after, expected) => {
    expect(columnsToRelayout(before, after, isColumn)).toEqual(expected);
  });
});
