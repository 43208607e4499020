import { describe, expect, it } from "vitest";

import { previewModeOf, toggledPreviewMode, withPreviewMode } from "../previewMode";

describe("the layouts page's preview mode", () => {
  it.each([
    ["?preview=1", "preview"],
    ["?preview=clean", "clean"],
    ["?preview=yes", "normal"],
    ["", "normal"],
  ])("%s reads %s", (query, mode) => {
    expect(previewModeOf(new URLSearchParams(query))).toBe(mode);
  });

  it("writes the mode and keeps the other parameters", () => {
    const search = new URLSearchParams("tab=2&preview=1");
    expect(withPreviewMode(search, "normal").toString()).toBe("tab=2");
    expect(withPreviewMode(search, "clean").toString()).toBe("tab=2&preview=clean");
    expect(withPreviewMode(new URLSearchParams("tab=2"), "preview").toString()).toBe("tab=2&preview=1");
  });

  it("toggles back to normal from the same mode", () => {
    expect(toggledPreviewMode("preview", "preview")).toBe("normal");
    expect(toggledPreviewMode("normal", "clean")).toBe("clean");
  });
});
