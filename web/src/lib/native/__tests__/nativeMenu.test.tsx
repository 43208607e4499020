import { cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { hostNatively } from "@/test/viewport";
import { NATIVE_ACTION_EVENT, postNativeMenu, useNativeMenuActions, type MenuActionItem } from "../nativeMenu";

const menu = { target: "document", id: "doc-1", title: "Call sheet" };
const rect = { x: 10, y: 20, width: 32, height: 32 };

function answer(detail: unknown) {
  window.dispatchEvent(new CustomEvent(NATIVE_ACTION_EVENT, { detail }));
}

let postMessage: ReturnType<typeof vi.fn>;
beforeEach(() => {
  postMessage = hostNatively();
  renderHook(() => useNativeMenuActions());
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

describe("postNativeMenu", () => {
  it("sends the enabled, labelled, actionable items with their roles, icons and confirmations", () => {
    const items: MenuActionItem[] = [
      { id: "rename", label: "Rename", icon: <span data-name="unused" />, onSelect: vi.fn(), shortcut: "R" },
      { id: "duplicate", label: "Duplicate", onSelect: vi.fn(), disabled: true },
      { id: "share", label: <b>Share</b>, onSelect: vi.fn() },
      { id: "pin", label: "Pin" },
      { id: "archive", label: "Archive", icon: <svg {...{ name: "archive" }} />, destructive: true, onSelect: vi.fn() },
      {
        id: "delete",
        label: "Delete",
        destructive: true,
        onSelect: vi.fn(),
        confirmedOnSelect: vi.fn(),
        confirmMessage: "Delete this call sheet?",
      },
    ];
    postNativeMenu(menu, items, rect);
    expect(postMessage).toHaveBeenCalledExactlyOnceWith({
      type: "menu-context",
      target: "document",
      id: "doc-1",
      title: "Call sheet",
      rect,
      items: [
        { key: "rename", label: "Rename", icon: null, role: "default", confirm: false, confirmMessage: null },
        { key: "archive", label: "Archive", icon: "archive", role: "destructive", confirm: false, confirmMessage: null },
        { key: "delete", label: "Delete", icon: null, role: "destructive", confirm: true, confirmMessage: "Delete this call sheet?" },
      ],
    });
  });

  it("posts nothing when no item can be offered", () => {
    postNativeMenu(menu, [{ id: "pin", label: "Pin", disabled: true, onSelect: vi.fn() }], null);
    expect(postMessage).not.toHaveBeenCalled();
  });
});

describe("answers from the host", () => {
  it("run the chosen handler once, and only for the pending menu", () => {
    const rename = vi.fn();
    postNativeMenu(menu, [{ id: "rename", label: "Rename", onSelect: rename }], rect);

    answer({ target: "document", id: "doc-2", action: "rename" });
    expect(rename).not.toHaveBeenCalled();

    answer({ target: "document", id: "doc-1", action: "rename" });
    answer({ target: "document", id: "doc-1", action: "rename" });
    expect(rename).toHaveBeenCalledTimes(1);
  });

  it("run the confirmed handler of a destructive item that asks for confirmation", () => {
    const onSelect = vi.fn();
    const confirmedOnSelect = vi.fn();
    postNativeMenu(menu, [{ id: "delete", label: "Delete", destructive: true, onSelect, confirmedOnSelect }], rect);
    answer({ target: "document", id: "doc-1", action: "delete" });
    expect(confirmedOnSelect).toHaveBeenCalledOnce();
    expect(onSelect).not.toHaveBeenCalled();
  });

  it("for an action the menu does not hold run nothing and clear the pending menu", () => {
    const rename = vi.fn();
    postNativeMenu(menu, [{ id: "rename", label: "Rename", onSelect: rename }], rect);
    answer({ target: "document", id: "doc-1", action: "explode" });
    answer({ target: "document", id: "doc-1", action: "rename" });
    expect(rename).not.toHaveBeenCalled();
  });

  it("replace an earlier pending menu with a newer one", () => {
    const first = vi.fn();
    const second = vi.fn();
    postNativeMenu(menu, [{ id: "a", label: "A", onSelect: first }], rect);
    postNativeMenu({ target: "shot", id: "s-1" }, [{ id: "a", label: "A", onSelect: second }], rect);
    answer({ target: "document", id: "doc-1", action: "a" });
    answer({ target: "shot", id: "s-1", action: "a" });
    expect(first).not.toHaveBeenCalled();
    expect(second).toHaveBeenCalledOnce();
  });
});
