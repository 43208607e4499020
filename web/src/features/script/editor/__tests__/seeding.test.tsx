import { render, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import * as Y from "yjs";

import { ScreenplayEditor } from "../ScreenplayEditor";
import type { ScriptDocSource } from "../scriptDocSource";
import { docHasText, seedStep } from "../useScriptSeeding";

// The test DOM measures no text ranges; the editor's scroll-into-view after focusing asks for them.
const emptyRects = () => Object.assign([], { item: () => null }) as unknown as DOMRectList;

beforeEach(() => {
  Range.prototype.getClientRects ??= emptyRects;
  Range.prototype.getBoundingClientRect ??= () => new DOMRect();
  vi.stubGlobal(
    "ResizeObserver",
    class {
      observe() {}
      disconnect() {}
    },
  );
  return () => vi.unstubAllGlobals();
});

function writerSpy() {
  return {
    flush: vi.fn(async () => ({ ok: true as const })),
    enableFlush: vi.fn<() => void>(),
    setLocked: vi.fn<(locked: boolean) => void>(),
  };
}

function show(source: ScriptDocSource, props: { initialRawContent?: string; canEdit?: boolean } = {}) {
  return render(
    <ScreenplayEditor
      scriptId="s1"
      projectId="p1"
      canEdit={props.canEdit ?? true}
      user={null}
      source={source}
      initialRawContent={props.initialRawContent}
    />,
  );
}

const text = (doc: Y.Doc) =>
  doc
    .getXmlFragment("screenplay")
    .toString()
    .replace(/<[^>]*>/g, "");

describe("seeding the shared document from the stored text", () => {
  it.each<[string, string | null, boolean, boolean, string]>([
    ["a stored text and a document with text: the document wins", "INT. HOUSE", true, false, "enable"],
    ["a stored text, stores still loading", "INT. HOUSE", false, false, "wait"],
    ["a stored text, stores loaded, document empty", "INT. HOUSE", false, true, "seed"],
    ["a blank stored text, stores loaded", "  \n", false, true, "enable"],
    ["no stored text, stores still loading", null, false, false, "wait"],
  ])("%s", (_name, stored, hasText, ready, step) => {
    expect(seedStep(stored, hasText, ready)).toBe(step);
  });

  it("fills an empty document once its stores have loaded, then lets the writer start", async () => {
    const doc = new Y.Doc();
    const writer = writerSpy();
    const source: ScriptDocSource = { doc, awareness: null, status: "connected", persistenceError: null, contentReady: false, writer };
    const view = show(source, { initialRawContent: "INT. HOUSE - DAY\n\nRain." });
    await waitFor(() => expect(view.container.querySelector(".ProseMirror")).not.toBeNull());
    expect(docHasText(doc)).toBe(false);
    expect(writer.enableFlush).not.toHaveBeenCalled();
    view.rerender(
      <ScreenplayEditor
        scriptId="s1"
        projectId="p1"
        canEdit
        user={null}
        source={{ ...source, contentReady: true }}
        initialRawContent="INT. HOUSE - DAY\n\nRain."
      />,
    );
    await waitFor(() => expect(text(doc)).toContain("Rain."));
    expect(writer.enableFlush).toHaveBeenCalledTimes(1);
  });

  it("keeps a document that already has text and never seeds for a reader", async () => {
    const stored = new Y.Doc();
    const shown = render(
      <ScreenplayEditor
        scriptId="s0"
        projectId="p1"
        canEdit
        user={null}
        source={{ doc: stored, awareness: null, status: "connected", persistenceError: null, contentReady: true }}
        initialRawContent={"EXT. ROAD - NIGHT\n\nHe drives."}
      />,
    );
    await waitFor(() => expect(text(stored)).toContain("He drives."));
    shown.unmount();

    const writer = writerSpy();
    const view = show(
      { doc: stored, awareness: null, status: "connected", persistenceError: null, contentReady: true, writer },
      { initialRawContent: "INT. OTHER PLACE" },
    );
    await waitFor(() => expect(writer.enableFlush).toHaveBeenCalledTimes(1));
    expect(text(stored)).not.toContain("OTHER PLACE");
    view.unmount();

    const empty = new Y.Doc();
    const reader = writerSpy();
    show(
      { doc: empty, awareness: null, status: "connected", persistenceError: null, contentReady: true, writer: reader },
      { initialRawContent: "INT. HOUSE", canEdit: false },
    );
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(docHasText(empty)).toBe(false);
    expect(reader.enableFlush).not.toHaveBeenCalled();
  });
});
