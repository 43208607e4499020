import { act, render, screen, waitFor } from "@testing-library/react";
import { readFileSync } from "node:fs";
import { createRef } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import * as Y from "yjs";

import { ScreenplayEditor, type ScreenplayEditorHandle } from "../ScreenplayEditor";
import type { ScriptDocSource } from "../scriptDocSource";

// The test DOM has no resize observer; the page's tools only need to be told of resizes.
beforeEach(() => {
  vi.stubGlobal(
    "ResizeObserver",
    class {
      observe() {}
      disconnect() {}
    },
  );
  return () => vi.unstubAllGlobals();
});

function source(overrides: Partial<ScriptDocSource> = {}): ScriptDocSource {
  return { doc: new Y.Doc(), awareness: null, status: "connected", persistenceError: null, contentReady: true, ...overrides };
}

function renderEditor(docSource: ScriptDocSource, props: { isReadonly?: boolean; scriptLocked?: boolean } = {}) {
  const ref = createRef<ScreenplayEditorHandle>();
  const view = render(<ScreenplayEditor ref={ref} scriptId="s1" projectId="p1" canEdit user={null} source={docSource} {...props} />);
  return { ref, ...view };
}

describe("ScreenplayEditor", () => {
  it("waits for the shared document, or says why it could not be loaded", () => {
    const { rerender } = renderEditor(source({ doc: null }));
    expect(screen.getByRole("status")).toHaveTextContent("Loading script…");
    rerender(
      <ScreenplayEditor
        scriptId="s1"
        projectId="p1"
        canEdit
        user={null}
        source={source({ doc: null, persistenceError: "table missing" })}
      />,
    );
    expect(screen.getByRole("alert")).toHaveTextContent("Could not load collaborative script: table missing");
    expect(screen.getByRole("alert")).toHaveTextContent("the script_yjs_states migration may not be applied yet.");
  });

  it.each([
    ["connecting", "Connecting…"],
    ["disconnected", "Connection lost. Reconnecting…"],
  ] as const)("tells a %s channel above the page", (status, text) => {
    renderEditor(source({ status }));
    expect(screen.getByRole("status")).toHaveTextContent(text);
  });

  it("marks the page for its layout and follows the locked flag at once", async () => {
    const docSource = source();
    const { container, rerender, ref } = renderEditor(docSource);
    const page = container.querySelector(".screenplay-editor");
    await waitFor(() => expect(container.querySelector('[contenteditable="true"]')).not.toBeNull());
    expect(page?.getAttribute("data-page-size")).toBe("letter");
    expect(page?.getAttribute("data-scene-numbers")).toBe("on");
    rerender(<ScreenplayEditor ref={ref} scriptId="s1" projectId="p1" canEdit user={null} source={docSource} scriptLocked />);
    await waitFor(() => expect(container.querySelector('[contenteditable="false"]')).not.toBeNull());
    expect(page?.getAttribute("data-locked")).toBe("true");
  });

  it("imports Fountain into the shared document and answers through its handle", async () => {
    const doc = new Y.Doc();
    const { ref, container } = renderEditor(source({ doc }));
    await waitFor(() => expect(container.querySelector(".ProseMirror")).not.toBeNull());
    act(() => ref.current?.importFountain("INT. HOUSE - DAY\n\nRain.\n\nJOHN\nHello."));
    const types = ref.current?.getDocJSON().content.map((node) => node.type);
    expect(types).toEqual(["sceneHeading", "action", "character", "dialogue", "sceneHeading"]);
    expect(doc.getXmlFragment("screenplay").length).toBe(5);
    await expect(ref.current?.flush()).resolves.toEqual({ ok: false, reason: "no-writer" });
    expect(ref.current?.isContentReady()).toBe(true);
  });

  it("offers the script library in an empty script until it has text", async () => {
    const onOpen = vi.fn();
    const ref = createRef<ScreenplayEditorHandle>();
    render(<ScreenplayEditor ref={ref} scriptId="s1" projectId="p1" canEdit user={null} source={source()} onOpenScriptLibrary={onOpen} />);
    const prompt = await screen.findByRole("button", { name: "Open script library" });
    act(() => prompt.click());
    expect(onOpen).toHaveBeenCalledOnce();
    act(() => ref.current?.importFountain("INT. HOUSE - DAY"));
    expect(screen.queryByRole("button", { name: "Open script library" })).toBeNull();
  });

  it("scrolls the n-th block with text into the middle of the view", async () => {
    const { ref, container } = renderEditor(source());
    await waitFor(() => expect(container.querySelector(".ProseMirror")).not.toBeNull());
    act(() => ref.current?.importFountain("INT. HOUSE - DAY\n\nRain."));
    const scrolled = vi.fn();
    Element.prototype.scrollIntoView = scrolled;
    act(() => ref.current?.scrollToElementIndex(1));
    expect(scrolled).toHaveBeenCalledWith({ behavior: "smooth", block: "center" });
    // The block's own text, after the active block's tool buttons.
    expect((scrolled.mock.contexts[0] as Element).textContent).toMatch(/Rain\.$/);
  });

  it("marks the blocks with open comments, and a badge starts a comment on its block, also in a locked script", async () => {
    const onAddComment = vi.fn();
    const ref = createRef<ScreenplayEditorHandle>();
    const comments = new Map([
      [1, 1],
      [3, 4],
    ]);
    render(
      <ScreenplayEditor
        ref={ref}
        scriptId="s1"
        projectId="p1"
        canEdit
        user={null}
        source={source()}
        commentsByIndex={comments}
        onAddComment={onAddComment}
        scriptLocked
      />,
    );
    await waitFor(() => expect(ref.current?.getDocJSON().content.length).toBeGreaterThan(0));
    act(() => ref.current?.importFountain("INT. HOUSE - DAY\n\nRain.\n\nJOHN\nHello."));
    const one = await screen.findByRole("button", { name: "Open 1 comment on element 1" });
    const four = screen.getByRole("button", { name: "Open 4 comments on element 3" });
    expect(one).toHaveAttribute("title", "1 comment on this block");
    expect(four).toHaveAttribute("title", "4 comments on this block");
    expect(four).toHaveTextContent("4");
    expect(one).not.toHaveTextContent("1");
    expect(document.querySelectorAll(".screenplay-comment-band")).toHaveLength(2);
    act(() => four.click());
    expect(onAddComment).toHaveBeenCalledWith(3);
  });

  it("shows the scene numbers in the gutter only while they are switched on", async () => {
    const style = document.createElement("style");
    style.textContent = readFileSync("src/features/script/layout/screenplayPage.css", "utf8");
    document.head.append(style);
    const docSource = source();
    const ref = createRef<ScreenplayEditorHandle>();
    const props = { ref, scriptId: "s1", projectId: "p1", canEdit: true, user: null, source: docSource };
    const { container, rerender } = render(<ScreenplayEditor {...props} showSceneNumbers={false} />);
    await waitFor(() => expect(ref.current?.getDocJSON().content.length).toBeGreaterThan(0));
    act(() => ref.current?.importFountain("INT. HOUSE - DAY\n\nRain.\n\nEXT. GARDEN - NIGHT"));
    const gutters = () => Array.from(container.querySelectorAll(".scene-number-gutter"));
    expect(gutters().map((gutter) => gutter.textContent)).toEqual(["1.", "2."]);
    expect(gutters().map((gutter) => getComputedStyle(gutter).display)).toEqual(["none", "none"]);
    rerender(<ScreenplayEditor {...props} />);
    expect(gutters().map((gutter) => getComputedStyle(gutter).display)).not.toContain("none");
    style.remove();
  });
});
