import { describe, expect, it } from "vitest";

import { clickSelection, EMPTY_SELECTION, retainVisibleSelection, selectAllState } from "../documentSelection";
import { contrastRatio, folderIconTint, parseHexColor } from "../folderIconTint";
import { hubViewMode } from "../hubViewMode";
import { reorderPinnedList } from "../pinOrder";

const visible = ["a", "b", "c", "d", "e"];
const ids = (selection: { ids: ReadonlySet<string> }) => [...selection.ids].sort();

describe("hub selection", () => {
  it("adds the range between the anchor and a shift-clicked document, both included", () => {
    const first = clickSelection(EMPTY_SELECTION, "d", visible, false);
    const range = clickSelection(first, "b", visible, true);
    expect(ids(range)).toEqual(["b", "c", "d"]);
    expect(range.anchor).toBe("b");
  });

  it.each([
    ["no anchor", EMPTY_SELECTION],
    ["an anchor no longer visible", { ids: new Set(["z"]), anchor: "z" }],
  ])("only toggles the clicked document on shift-click with %s", (_name, start) => {
    const next = clickSelection(start, "c", visible, true);
    expect(next.ids.has("c")).toBe(true);
    expect(next.ids.has("b")).toBe(false);
    expect(clickSelection(next, "c", visible, false).ids.has("c")).toBe(false);
  });

  it("drops selected ids that left the visible list and keeps an empty selection as it was", () => {
    const selection = { ids: new Set(["a", "x"]), anchor: "x" };
    const kept = retainVisibleSelection(selection, visible);
    expect(ids(kept)).toEqual(["a"]);
    expect(kept.anchor).toBeNull();
    expect(retainVisibleSelection(EMPTY_SELECTION, [])).toBe(EMPTY_SELECTION);
    const whole = { ids: new Set(["a"]), anchor: "a" };
    expect(retainVisibleSelection(whole, ["b", "a"])).toBe(whole);
  });

  it.each([
    [[], "none"],
    [["a", "c"], "some"],
    [visible, "all"],
    [["x"], "none"],
  ] as const)("reads a selection of %j as %s for the header check box", (chosen, state) => {
    expect(selectAllState({ ids: new Set(chosen), anchor: null }, visible)).toBe(state);
  });
});

describe("hub view mode", () => {
  it.each([
    ["table", "table"],
    ["rows", "rows"],
    ["list", "rows"],
    ["cards", "cards"],
    ["board", "cards"],
    [null, "cards"],
  ] as const)("reads a stored %j as %s", (stored, mode) => {
    expect(hubViewMode(stored)).toBe(mode);
  });
});

describe("pinned order", () => {
  it("puts the listed documents first in the given order, then the others in their old order", () => {
    const pinned = ["p1", "p2", "p3", "p4"].map((id) => ({ id }));
    expect(reorderPinnedList(pinned, ["p3", "gone", "p1"]).map((document) => document.id)).toEqual(["p3", "p1", "p2", "p4"]);
  });
});

describe("folder icon tint", () => {
  const lightBackground = (hex: string) => {
    const rgb = parseHexColor(hex) ?? [0, 0, 0];
    return rgb.map((c, i) => Math.round(0.12 * c + 0.88 * ([240, 238, 236][i] ?? 0))) as unknown as [number, number, number];
  };
  const drawn = (tint: string, background: readonly number[]) =>
    (parseHexColor(tint) ?? [0, 0, 0]).map((c, i) => Math.round(0.8 * c + 0.2 * (background[i] ?? 0))) as unknown as [
      number,
      number,
      number,
    ];

  it("tints a short colour like its long form and gives no tint for a colour word", () => {
    expect(folderIconTint("#abc")).toEqual(folderIconTint("#aabbcc"));
    expect(folderIconTint("abc")).toEqual(folderIconTint("#aabbcc"));
    expect(folderIconTint("red")).toBeNull();
  });

  it("keeps a colour that already stands out and darkens white until it passes in the light theme", () => {
    expect(folderIconTint("#1F3A44")?.light).toBe("#1f3a44");
    const white = folderIconTint("#FFFFFF");
    expect(white?.dark).toBe("#ffffff");
    const background = lightBackground("#FFFFFF");
    const ratio = contrastRatio(drawn(white?.light ?? "", background), background);
    expect(ratio).toBeGreaterThanOrEqual(3.5);
    expect(ratio).toBeLessThan(3.7);
  });

  it("lightens a very dark colour in the dark theme", () => {
    const tint = folderIconTint("#050505");
    expect(tint?.light).toBe("#050505");
    expect(parseInt(tint?.dark.slice(1, 3) ?? "0", 16)).toBeGreaterThan(100);
  });
});
