import { afterEach, describe, expect, it } from "vitest";

import { isFlagOnByPolicy, readFlagOverride, withOverride, type FlagState } from "../flagPolicy";

describe("isFlagOnByPolicy", () => {
  it.each<[string, FlagState, boolean]>([
    ["finance_page_enabled", "on", false],
    ["finance_page_enabled", "loading", false],
    ["set_view_page_enabled", "on", true],
    ["set_view_page_enabled", "off", false],
    ["set_view_page_enabled", "loading", false],
    ["not-in-the-table", "loading", false],
    ["not-in-the-table", "on", true],
  ])("%s in state %s is %s", (flag, state, expected) => {
    expect(isFlagOnByPolicy(flag, state)).toBe(expected);
  });
});

describe("overrides", () => {
  afterEach(() => {
    localStorage.clear();
    window.history.replaceState(null, "", "/");
  });

  it.each<[string | null, string, "on" | "off" | null]>([
    ["true", "", "on"],
    ["false", "?set_view=1", "off"],
    ["yes", "", null],
    [null, "?set_view=1", "on"],
    [null, "?set_view=0", "off"],
    [null, "?set_view=true", null],
  ])("stored %s with query %s gives %s", (stored, query, expected) => {
    if (stored !== null) localStorage.setItem("ff:set_view_page_enabled", stored);
    window.history.replaceState(null, "", `/project/1${query}`);
    expect(readFlagOverride("set_view_page_enabled", "set_view")).toBe(expected);
  });

  it("lets the local override win over the remote state", () => {
    localStorage.setItem("ff:set_view_page_enabled", "true");
    expect(withOverride("set_view_page_enabled", "off")).toBe("on");
    localStorage.setItem("ff:set_view_page_enabled", "false");
    expect(withOverride("set_view_page_enabled", "on")).toBe("off");
  });

  it("cannot switch on a flag whose policy is absent", () => {
    window.history.replaceState(null, "", "/project/1?finance=1");
    expect(isFlagOnByPolicy("finance_page_enabled", withOverride("finance_page_enabled", "loading"))).toBe(false);
  });
});
