import { afterEach, describe, expect, it } from "vitest";

import { isAnyKeyboardPopupOpen, registerKeyboardPopup, type KeyboardPopup } from "../popups/keyboardPopupRouter";

const cleanups: (() => void)[] = [];
afterEach(() => cleanups.splice(0).forEach((unregister) => unregister()));

function popup(count: number, options: Partial<KeyboardPopup> = {}) {
  const state = { active: -1, committed: [] as number[], dismissed: 0, open: true };
  const entry: KeyboardPopup = {
    isOpen: () => state.open,
    itemCount: () => count,
    activeIndex: () => state.active,
    setActiveIndex: (index) => (state.active = index),
    commit: (index) => state.committed.push(index),
    dismiss: () => (state.dismissed += 1),
    ...options,
  };
  cleanups.push(registerKeyboardPopup(entry));
  return state;
}

function key(name: string, shift = false): KeyboardEvent {
  const event = new KeyboardEvent("keydown", { key: name, shiftKey: shift, bubbles: true, cancelable: true });
  document.body.dispatchEvent(event);
  return event;
}

describe("the keyboard popup router", () => {
  it("moves with wrap-around, commits the active item and dismisses on Escape", () => {
    const menu = popup(3);
    const steps = ["ArrowUp", "ArrowDown", "ArrowDown"].map((name) => (key(name), menu.active));
    expect(steps).toEqual([2, 0, 1]);
    expect(key("Enter").defaultPrevented).toBe(true);
    key("Escape");
    expect([menu.committed, menu.dismissed]).toEqual([[1], 1]);
  });

  it("lets Enter through with nothing active only for a popup that falls through", () => {
    const swallowing = popup(2);
    expect(key("Enter").defaultPrevented).toBe(true);
    expect(swallowing.committed).toEqual([]);
    cleanups.splice(0).forEach((unregister) => unregister());
    popup(2, { fallThroughWhenNothingActive: true });
    expect(key("Enter").defaultPrevented).toBe(false);
  });

  it("gives the keys to the highest priority, then the latest registered", () => {
    const picker = popup(8, { priority: 10, tab: "move" });
    const menu = popup(3);
    key("ArrowDown");
    key("Tab");
    key("Tab", true);
    key("Tab", true);
    expect([picker.active, menu.active]).toEqual([7, -1]);
    picker.open = false;
    key("ArrowDown");
    expect(menu.active).toBe(0);
  });

  it("follows each popup's orientation and Tab rule, and leaves other keys and closed popups alone", () => {
    const bubble = popup(3, { orientation: "horizontal", tab: "ignore" });
    expect(key("ArrowDown").defaultPrevented).toBe(false);
    key("ArrowRight");
    expect(key("Tab").defaultPrevented).toBe(false);
    expect(key("a").defaultPrevented).toBe(false);
    expect(bubble.active).toBe(0);
    bubble.open = false;
    expect(isAnyKeyboardPopupOpen()).toBe(false);
    expect(key("Escape").defaultPrevented).toBe(false);
  });

  it("ignores keys aimed elsewhere by a popup that owns its target", () => {
    const owned = popup(2, { ownsTarget: () => false });
    expect(key("ArrowDown").defaultPrevented).toBe(false);
    expect(owned.active).toBe(-1);
  });
});
