import { describe, expect, it } from "vitest";

import { formatShortcut } from "@/lib/shortcuts/formatShortcut";
import { matchesShortcut, type ShortcutKeyEvent } from "@/lib/shortcuts/matchesShortcut";
import { isAppleUserAgentString } from "@/lib/shortcuts/platformKeys";
import { shortcutSections } from "@/lib/shortcuts/shortcutGroups";
import { firstEntryFor, shortcutRegistry } from "../shortcutRegistry";
import { tableEntryFor } from "@/components/frame/shortcuts/useShortcuts";

function entry(action: string, index = 0) {
  const found = shortcutRegistry.filter((e) => e.action === action)[index];
  if (!found) throw new Error(`no entry ${action}`);
  return found;
}

function press(
  key: string,
  code: string,
  mods: Partial<Pick<ShortcutKeyEvent, "metaKey" | "ctrlKey" | "altKey" | "shiftKey">> = {},
): KeyboardEvent {
  return new KeyboardEvent("keydown", { key, code, ...mods });
}

describe("formatShortcut", () => {
  it.each([
    ["new-scene", 0, "Alt+Shift+A", "⌥⇧A"],
    ["escape", 0, "Esc", "Esc"],
    ["show-shortcuts", 0, "?", "?"],
    ["show-shortcuts", 1, "Ctrl+/", "⌘/"],
    ["redo", 0, "Ctrl+Shift+Z", "⌘⇧Z"],
    ["open-settings", 0, "Alt+,", "⌥,"],
    ["toggle-script-dock", 0, "Alt+\\", "⌥\\"],
    ["palette-open-new-tab", 0, "Ctrl+↵", "⌘↵"],
    ["se-next", 0, "⇥", "⇥"],
    ["wb-select", 0, "V", "V"],
  ])("%s #%i is %s elsewhere and %s on a Mac", (action, index, other, mac) => {
    expect(formatShortcut(entry(action, index), false)).toBe(other);
    expect(formatShortcut(entry(action, index), true)).toBe(mac);
  });
});

describe("isAppleUserAgentString", () => {
  it.each([
    ["Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0)", true],
    ["Mozilla/5.0 (iPhone; CPU iPhone OS 17_0)", true],
    ["Mozilla/5.0 (X11; Linux x86_64)", false],
    ["Mozilla/5.0 (Windows NT 10.0; Win64; x64)", false],
    ["mac lower case", false],
  ])("%s -> %s", (ua, apple) => {
    expect(isAppleUserAgentString(ua)).toBe(apple);
  });
});

describe("matchesShortcut", () => {
  it.each<[string, string, string, Parameters<typeof press>[2], boolean]>([
    ["open-palette", "k", "KeyK", { ctrlKey: true }, true],
    ["open-palette", "k", "KeyK", { metaKey: true }, true],
    ["open-palette", "K", "KeyK", { ctrlKey: true }, true],
    ["open-palette", "k", "KeyK", {}, false],
    ["open-palette", "k", "KeyK", { ctrlKey: true, shiftKey: true }, false],
    ["toggle-chat", "µ", "KeyM", { altKey: true }, true],
    ["toggle-chat", "m", "KeyN", { altKey: true }, false],
    ["toggle-chat", "m", "KeyM", {}, false],
    ["palette-open-new-tab", "Enter", "Enter", { metaKey: true }, true],
    ["palette-open-new-tab", "Enter", "NumpadEnter", { ctrlKey: true }, true],
    ["open-settings", "≤", "Comma", { altKey: true }, true],
    ["toggle-script-dock", "«", "Backslash", { altKey: true }, true],
    ["no-such-action", "k", "KeyK", { ctrlKey: true }, false],
  ])("%s for key %s code %s %o is %s", (action, key, code, mods, expected) => {
    expect(matchesShortcut(press(key, code, mods), action, shortcutRegistry)).toBe(expected);
  });
});

describe("the page table's matching", () => {
  it.each<[string, string, Parameters<typeof press>[2], Parameters<typeof tableEntryFor>[1], string | undefined]>([
    ["A", "KeyA", { altKey: true, shiftKey: true }, ["shotlist"], "new-scene"],
    ["A", "KeyA", { altKey: true, shiftKey: true }, ["gear"], undefined],
    ["ñ", "KeyN", { altKey: true }, ["gear"], "new-project"],
    ["n", "KeyN", { altKey: true, ctrlKey: true }, ["people"], "new-project"],
    ["n", "KeyN", { altKey: true, shiftKey: true }, ["people"], undefined],
    ["Escape", "Escape", {}, ["project"], "escape"],
    ["G", "KeyG", { altKey: true, shiftKey: true }, ["gear"], "new-gear"],
    ["k", "KeyK", { ctrlKey: true }, ["project"], undefined],
    ["z", "KeyZ", { ctrlKey: true }, ["project"], undefined],
    ["1", "Digit1", { altKey: true }, ["project"], undefined],
    // The menu's Export as PDF… key works on every page that exports, as the menu item does.
    ["S", "KeyS", { altKey: true, shiftKey: true }, ["project"], "export-pdf"],
    ["S", "KeyS", { altKey: true, shiftKey: true }, ["shotlist"], "export-pdf"],
  ])("%s (%s) %o on %o gives %s", (key, code, mods, scopes, action) => {
    expect(tableEntryFor(press(key, code, mods), scopes, shortcutRegistry)?.action).toBe(action);
  });
});

describe("shortcutSections", () => {
  const sections = shortcutSections(shortcutRegistry);

  it("lists scopes with entries in the dialog's order, leaving out the empty ones", () => {
    expect(sections.map((s) => s.title)).toEqual([
      "General",
      "Command Palette",
      "Editing",
      "Shot List",
      "Cast and Crew",
      "Gear",
      "Script Editor",
      "Whiteboard",
    ]);
  });

  it("puts both show-shortcuts keys on one row and the in: hint as a note", () => {
    const general = sections[0]?.groups.find((g) => g.action === "show-shortcuts");
    expect(general?.entries.map((e) => formatShortcut(e, false))).toEqual(["?", "Ctrl+/"]);
    const hint = sections[1]?.groups.find((g) => g.action === "palette-scope-hint");
    expect(hint).toMatchObject({ note: true, label: "in:<page> scopes the search" });
  });

  it("finds the first entry of an action", () => {
    expect(firstEntryFor("show-shortcuts")?.key).toBe("?");
    expect(firstEntryFor("missing")).toBeUndefined();
  });
});
