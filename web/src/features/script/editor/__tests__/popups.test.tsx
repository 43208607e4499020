import { act, fireEvent, render, screen } from "@testing-library/react";
import type { Editor } from "@tiptap/core";
import { TextSelection } from "@tiptap/pm/state";
import { afterEach, describe, expect, it, vi } from "vitest";

import { menuPosition } from "../tools/BlockActionsMenu";
import { ElementPicker } from "../tools/ElementPicker";
import { FormatBubble } from "../tools/FormatBubble";
import { block, headlessEditor } from "./headlessEditor";

let editor: Editor | null = null;
afterEach(() => {
  editor?.destroy();
  editor = null;
});

function key(init: KeyboardEventInit): KeyboardEvent {
  const event = new KeyboardEvent("keydown", { bubbles: true, cancelable: true, ...init });
  act(() => void document.body.dispatchEvent(event));
  return event;
}

describe("the element picker", () => {
  it("chooses by arrows and Enter, and by Alt with a digit key", () => {
    const onSelect = vi.fn();
    render(<ElementPicker position={{ left: 10, top: 20 }} onSelect={onSelect} onClose={() => {}} />);
    expect(screen.getByRole("listbox", { name: "Insert screenplay element" })).toBeInTheDocument();
    expect(screen.getAllByRole("option")[0]).toHaveAttribute("aria-selected", "true");
    key({ key: "ArrowUp" });
    key({ key: "Enter" });
    key({ key: "∞", code: "Digit3", altKey: true });
    expect(onSelect.mock.calls).toEqual([["dualDialogue"], ["character"]]);
  });

  it("closes on a printable key, which then types as usual", () => {
    const onClose = vi.fn();
    render(<ElementPicker position={{ left: 0, top: 0 }} onSelect={() => {}} onClose={onClose} />);
    expect(key({ key: "x" }).defaultPrevented).toBe(false);
    expect(onClose).toHaveBeenCalledOnce();
  });
});

describe("the block actions menu", () => {
  it.each([
    [100, 100, { left: 100, top: 100 }],
    [1000, 100, { left: 1024 - 8 - 232, top: 100 }],
    [100, 700, { left: 100, top: 768 - 8 - 280 }],
    [100, 700, { left: 100, top: 8 }, 200],
  ])("opens at (%i, %i) inside the window", (x, y, expected, height = 768) => {
    expect(menuPosition(x, y, { width: 1024, height })).toEqual(expected);
  });
});

describe("the format bubble", () => {
  function selectFirstWord(target: Editor) {
    act(() => target.view.dispatch(target.state.tr.setSelection(TextSelection.create(target.state.doc, 1, 5))));
  }

  it("offers marks while editable and hands the selection to comments", () => {
    editor = headlessEditor([block("action", "Rain falls."), block("action", "Hard.")]);
    editor.view.coordsAtPos = () => ({ left: 10, right: 10, top: 50, bottom: 60 });
    const onAddComment = vi.fn();
    render(<FormatBubble editor={editor} hideMarks={false} onAddComment={onAddComment} />);
    selectFirstWord(editor);
    expect(screen.getByRole("toolbar", { name: "Text formatting" })).toBeInTheDocument();
    fireEvent.click(screen.getByTitle("Bold (⌘B)"));
    expect(screen.getByTitle("Bold (⌘B)")).toHaveAttribute("aria-pressed", "true");
    fireEvent.click(screen.getByText("Add Comment"));
    expect(onAddComment).toHaveBeenCalledWith("Rain", 0);
  });

  it("takes the keyboard on Alt+arrows: arrows move, Enter runs the highlighted button", () => {
    editor = headlessEditor([block("action", "Rain falls.")]);
    editor.view.coordsAtPos = () => ({ left: 10, right: 10, top: 50, bottom: 60 });
    const onCreateShot = vi.fn();
    render(<FormatBubble editor={editor} hideMarks={false} onCreateShot={onCreateShot} />);
    selectFirstWord(editor);
    const press = (init: KeyboardEventInit) =>
      act(() => void editor!.view.dom.dispatchEvent(new KeyboardEvent("keydown", { bubbles: true, cancelable: true, ...init })));
    press({ key: "ArrowLeft", altKey: true });
    expect(screen.getByText("Create Shot from selection").className).toContain("outline");
    press({ key: "ArrowRight" });
    press({ key: "ArrowRight" });
    expect(screen.getByTitle("Italic (⌘I)").className).toContain("outline");
    press({ key: "ArrowLeft" });
    press({ key: "ArrowLeft" });
    press({ key: "Enter" });
    expect(onCreateShot).toHaveBeenCalledWith("Rain", 0);
  });

  it("shows a locked script no marks but still comments and shots", () => {
    editor = headlessEditor([block("action", "Rain falls.")], { editable: false });
    editor.view.coordsAtPos = () => ({ left: 10, right: 10, top: 50, bottom: 60 });
    render(<FormatBubble editor={editor} hideMarks onAddComment={() => {}} onCreateShot={() => {}} />);
    selectFirstWord(editor);
    expect(screen.queryByTitle("Bold (⌘B)")).toBeNull();
    expect(screen.getAllByRole("button").map((button) => button.textContent)).toEqual(["Add Comment", "Create Shot from selection"]);
  });
});
