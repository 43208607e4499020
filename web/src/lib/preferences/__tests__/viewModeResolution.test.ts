import { expect, it } from "vitest";

import { defaultViewOf, pageNameOf, resolveViewMode } from "../viewModeResolution";

it.each([
  ["a stored view over a preset default", { stored: "cards", presetDefault: "table", mirror: "board", settingsDefault: "list" }, "cards"],
  ["the preset default over the mirror", { stored: null, presetDefault: "table", mirror: "board", settingsDefault: "list" }, "table"],
  ["the mirror over the settings default", { stored: null, presetDefault: null, mirror: "board", settingsDefault: "list" }, "board"],
  ["the settings default", { stored: null, presetDefault: null, mirror: null, settingsDefault: "list" }, "list"],
  ["the page's default", { stored: null, presetDefault: null, mirror: null, settingsDefault: null }, "rows"],
])("%s", (_name, sources, view) => {
  expect(resolveViewMode({ ...sources, defaultValue: "rows" })).toBe(view);
});

it("reads the page name and its default view", () => {
  expect(pageNameOf("gear:7f0c")).toBe("gear");
  expect(pageNameOf("callsheets:global")).toBe("callsheets");
  expect(defaultViewOf({ defaultViews: { gear: "cards" } }, "gear")).toBe("cards");
  expect(defaultViewOf({ defaultViews: { gear: 3 } }, "gear")).toBeNull();
  expect(defaultViewOf(null, "gear")).toBeNull();
});
