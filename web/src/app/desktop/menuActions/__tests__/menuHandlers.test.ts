import { afterEach, beforeEach, expect, it, vi } from "vitest";

import { MENU_ACTION_EVENT } from "@/lib/desktop/menuActions/menuActionEvents";
import { menuHandlers, type MenuActionEffects } from "../menuHandlers";
import { MENU_IDS, type MenuId } from "@/lib/desktop/menuActions/menuIds";

type Expected = { effect: keyof MenuActionEffects; args?: unknown[] } | "re-sent";

const table: Record<MenuId, Expected> = {
  preferences: { effect: "navigate", args: ["/settings"] },
  "check-for-updates": "re-sent",
  "new-project": { effect: "openNewProjectWizard", args: [] },
  "new-scene": "re-sent",
  "new-shot": "re-sent",
  "new-cast": "re-sent",
  "new-crew": "re-sent",
  "new-gear": "re-sent",
  "export-pdf": "re-sent",
  "close-tab": "re-sent",
  "close-window": { effect: "closeWindow", args: [] },
  "toggle-script-dock": "re-sent",
  "toggle-chat": "re-sent",
  "open-help": { effect: "openHelp", args: [] },
  "show-shortcuts": "re-sent",
};

let resent: unknown[];
const record = (event: Event) => resent.push((event as CustomEvent<unknown>).detail);

beforeEach(() => {
  resent = [];
  window.addEventListener(MENU_ACTION_EVENT, record);
});

afterEach(() => window.removeEventListener(MENU_ACTION_EVENT, record));

const newEffects = () => ({ navigate: vi.fn(), openNewProjectWizard: vi.fn(), closeWindow: vi.fn(), openHelp: vi.fn(), tell: vi.fn() });

it("maps every id of the shell's menu", () => {
  expect(Object.keys(menuHandlers(newEffects())).sort()).toEqual([...MENU_IDS].sort());
});

it.each(MENU_IDS.map((id) => [id, table[id]] as const))("%s → %o", (id, expected) => {
  const effects = newEffects();
  // A page takes every re-sent pick here; what happens when none does is the next test's.
  const take = (event: Event) => event.preventDefault();
  window.addEventListener(MENU_ACTION_EVENT, take);
  menuHandlers(effects)[id]();
  window.removeEventListener(MENU_ACTION_EVENT, take);
  const called = Object.entries(effects).filter(([, spy]) => spy.mock.calls.length > 0);
  if (expected === "re-sent") {
    expect(resent).toEqual([id]);
    expect(called).toEqual([]);
  } else {
    expect(resent).toEqual([]);
    expect(called.map(([name, spy]) => [name, spy.mock.calls])).toEqual([[expected.effect, [expected.args]]]);
  }
});

it.each<[MenuId, string | null]>([
  ["new-scene", "New Scene works on a project's Shot List: open it to add a scene."],
  ["new-shot", "New Shot works on a project's Shot List: open it to add a shot."],
  ["new-cast", "New Cast Member works on a project's Cast & Crew page: open it to add someone."],
  ["new-crew", "New Crew Member works on a project's Cast & Crew page: open it to add someone."],
  ["new-gear", "New Gear Item works on a project's Gear page, for members who may edit it."],
  ["export-pdf", "This page has nothing to export as PDF."],
  ["toggle-script-dock", "The script dock is part of a project's Shot List: open it to show the script beside the shots."],
  ["close-tab", null],
])("a %s pick that no page takes says why: %s", (id, reason) => {
  const effects = newEffects();
  menuHandlers(effects)[id]();
  expect(effects.tell.mock.calls).toEqual(reason === null ? [] : [[reason]]);
});
