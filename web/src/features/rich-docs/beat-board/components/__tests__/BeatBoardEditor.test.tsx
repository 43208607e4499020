import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import * as Y from "yjs";

import { appendBeats, readBeatBoardContent } from "../../model/beatBoardDoc";
import { BeatBoardEditor } from "../BeatBoardEditor";
import { CONFIRM_REPLACE_MS } from "../TemplatesDrawer";

function board(titles: string[]): Y.Doc {
  const doc = new Y.Doc();
  appendBeats(
    doc,
    titles.map((title, i) => ({ id: `b${i}`, title, description: "", color: "" })),
  );
  return doc;
}

function show(doc: Y.Doc, readOnly = false) {
  return render(
    <BeatBoardEditor
      documentId="doc-1"
      doc={doc}
      readOnly={readOnly}
      peers={[]}
      focusColors={new Map([["b0", "#C97B84"]])}
      publishFocus={() => {}}
    />,
  );
}

const titles = (doc: Y.Doc) => readBeatBoardContent(doc).beats.map((beat) => beat.title);

async function openThreeAct() {
  fireEvent.click(screen.getByRole("button", { name: "Templates" }));
  const drawer = await screen.findByRole("dialog", { name: "Story structure templates" });
  fireEvent.click(within(drawer).getByRole("button", { name: /Three-Act Structure/ }));
  return drawer;
}

afterEach(() => vi.useRealTimers());

describe("BeatBoardEditor", () => {
  it("replaces a board with content only on a second click within the confirmation time", async () => {
    const doc = board(["Mine"]);
    show(doc);
    const drawer = await openThreeAct();
    vi.useFakeTimers();
    fireEvent.click(within(drawer).getByRole("button", { name: "Replace board" }));
    expect(titles(doc)).toEqual(["Mine"]);
    act(() => vi.advanceTimersByTime(CONFIRM_REPLACE_MS));
    fireEvent.click(within(drawer).getByRole("button", { name: "Replace board" }));
    act(() => vi.advanceTimersByTime(CONFIRM_REPLACE_MS - 100));
    fireEvent.click(within(drawer).getByRole("button", { name: "Confirm replace" }));
    expect(titles(doc)).toEqual([
      "Setup",
      "Inciting Incident",
      "Plot Point One",
      "Rising Action",
      "Midpoint",
      "Plot Point Two",
      "Climax",
      "Resolution",
    ]);
  });

  it("adds a template's beats after the board's own", async () => {
    const doc = board(["Mine", "Yours"]);
    show(doc);
    const drawer = await openThreeAct();
    fireEvent.click(within(drawer).getByRole("button", { name: "Add to board" }));
    expect(titles(doc).slice(0, 3)).toEqual(["Mine", "Yours", "Setup"]);
    expect(titles(doc)).toHaveLength(10);
  });

  it("loads a template onto a board with nothing on it in one click", async () => {
    const doc = board([""]);
    show(doc);
    const drawer = await openThreeAct();
    fireEvent.click(within(drawer).getByRole("button", { name: "Load onto board" }));
    expect(titles(doc)[0]).toBe("Setup");
  });

  it("adds, deletes and undoes beats, and types into the shared title", () => {
    const doc = board(["One"]);
    show(doc);
    fireEvent.click(screen.getByRole("button", { name: "Add Beat" }));
    expect(screen.getAllByRole("textbox", { name: "Beat title..." })).toHaveLength(2);
    const [first] = screen.getAllByRole("textbox", { name: "Beat title..." });
    fireEvent.change(first!, { target: { value: "One more" } });
    expect(titles(doc)[0]).toBe("One more");
    fireEvent.click(screen.getAllByRole("button", { name: "Delete beat" })[1]!);
    expect(titles(doc)).toEqual(["One more"]);
    fireEvent.keyDown(screen.getByRole("textbox", { name: "Beat title..." }), { key: "z", ctrlKey: true });
    expect(titles(doc)).toHaveLength(2);
  });

  it("marks the beat someone else is in", () => {
    show(board(["One", "Two"]));
    const marked = document.querySelector('[data-rk-remote-focus="true"]') as HTMLElement;
    expect(marked.getAttribute("data-beat-id")).toBe("b0");
    expect(marked.style.getPropertyValue("--rk-remote-focus-color")).toBe("#C97B84");
  });

  it("offers a read-only board no changes", () => {
    const doc = board(["Fixed"]);
    show(doc, true);
    expect(screen.queryByRole("button", { name: "Add Beat" })).toBeNull();
    expect(screen.queryByRole("button", { name: "Templates" })).toBeNull();
    expect(screen.queryByRole("button", { name: "Delete beat" })).toBeNull();
    const title = screen.getByRole("textbox", { name: "Beat title..." });
    expect(title).toHaveAttribute("readonly");
    fireEvent.change(title, { target: { value: "Changed" } });
    expect(titles(doc)).toEqual(["Fixed"]);
  });
});
