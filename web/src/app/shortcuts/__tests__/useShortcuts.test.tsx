import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { dispatchMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import { PaneActiveProvider } from "@/components/frame/activePane";
import { KeyboardShortcutsDialog } from "@/components/frame/shortcuts/KeyboardShortcutsDialog";
import { useShortcuts } from "@/components/frame/shortcuts/useShortcuts";
import type { ShortcutScope } from "@/lib/shortcuts/shortcutEntry";
import { SHORTCUT_ACTION_EVENT, useShortcutAction } from "@/lib/shortcuts/shortcutAction";
import { FrameTables } from "../../providers/FrameTables";
import { ShortcutsDialogHost } from "../ShortcutsDialogHost";

afterEach(cleanup);

function Page({ scope, onAction, onNewScene }: { scope: ShortcutScope; onAction: (a: string) => void; onNewScene?: () => void }) {
  useShortcuts(scope, onAction);
  useShortcutAction("new-scene", onNewScene ?? (() => undefined));
  return (
    <div>
      <input aria-label="Title" />
      <button type="button">Elsewhere</button>
    </div>
  );
}

function renderPage(scope: ShortcutScope, active = true, onNewScene?: () => void) {
  const onAction = vi.fn();
  const announced: string[] = [];
  const listener = (event: Event) => announced.push(String((event as CustomEvent).detail));
  window.addEventListener(SHORTCUT_ACTION_EVENT, listener);
  const view = render(
    <FrameTables>
      <PaneActiveProvider active={active}>
        <Page scope={scope} onAction={onAction} onNewScene={onNewScene} />
      </PaneActiveProvider>
    </FrameTables>,
  );
  return { onAction, announced, view, stop: () => window.removeEventListener(SHORTCUT_ACTION_EVENT, listener) };
}

describe("useShortcuts", () => {
  it("hands a matched entry to the page, announces it and prevents the key's default", () => {
    const onNewScene = vi.fn();
    const { onAction, announced, stop } = renderPage("shotlist", true, onNewScene);
    const event = new KeyboardEvent("keydown", { key: "A", code: "KeyA", altKey: true, shiftKey: true, cancelable: true, bubbles: true });
    screen.getByText("Elsewhere").dispatchEvent(event);
    expect(onAction).toHaveBeenCalledWith("new-scene");
    expect(announced).toEqual(["new-scene"]);
    expect(onNewScene).toHaveBeenCalledTimes(1);
    expect(event.defaultPrevented).toBe(true);
    stop();
  });

  it("leaves unmatched keys and keys typed into fields alone", () => {
    const { onAction, stop } = renderPage("shotlist");
    const plain = new KeyboardEvent("keydown", { key: "x", code: "KeyX", cancelable: true, bubbles: true });
    window.dispatchEvent(plain);
    expect(plain.defaultPrevented).toBe(false);
    fireEvent.keyDown(screen.getByLabelText("Title"), { key: "Escape", code: "Escape" });
    fireEvent.keyDown(screen.getByLabelText("Title"), { key: "?", code: "Slash", shiftKey: true });
    expect(onAction).not.toHaveBeenCalled();
    stop();
  });

  it("opens the shortcut list with ? outside fields and with Ctrl+/ even inside one", () => {
    const { onAction, stop } = renderPage("gear");
    fireEvent.keyDown(screen.getByText("Elsewhere"), { key: "?", code: "Slash", shiftKey: true });
    fireEvent.keyDown(screen.getByLabelText("Title"), { key: "/", code: "Slash", ctrlKey: true });
    expect(onAction.mock.calls).toEqual([["show-shortcuts"], ["show-shortcuts"]]);
    stop();
  });

  it("ignores every key while its pane is not the active one", () => {
    const { onAction, announced, stop } = renderPage("shotlist", false);
    fireEvent.keyDown(screen.getByText("Elsewhere"), { key: "A", code: "KeyA", altKey: true, shiftKey: true });
    fireEvent.keyDown(screen.getByText("Elsewhere"), { key: "/", code: "Slash", ctrlKey: true });
    expect(onAction).not.toHaveBeenCalled();
    expect(announced).toEqual([]);
    stop();
  });
});

describe("KeyboardShortcutsDialog", () => {
  it("lists General first and the palette's in: hint as a note; scopes without entries are absent", () => {
    render(
      <FrameTables>
        <KeyboardShortcutsDialog open onOpenChange={() => undefined} />
      </FrameTables>,
    );
    expect(screen.getByRole("heading", { name: "Keyboard shortcuts" })).toBeInTheDocument();
    const sections = screen.getAllByRole("region");
    expect(sections[0]).toHaveAccessibleName("General");
    expect(screen.getByText("in:<page> scopes the search").tagName).toBe("P");
    expect(screen.queryByRole("region", { name: "Call Sheets" })).toBeNull();
    const row = screen.getByText("Show keyboard shortcuts").parentElement;
    expect(row?.querySelectorAll("kbd")).toHaveLength(2);
  });
});

describe("ShortcutsDialogHost", () => {
  it("opens the dialog when the menu or the sidebar asks for the shortcuts", async () => {
    render(
      <FrameTables>
        <ShortcutsDialogHost />
      </FrameTables>,
    );
    expect(screen.queryByRole("dialog")).toBeNull();
    act(() => dispatchMenuAction("show-shortcuts"));
    expect(await screen.findByRole("dialog", { name: "Keyboard shortcuts" })).toBeInTheDocument();
  });
});
