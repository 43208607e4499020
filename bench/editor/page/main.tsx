// The benchmark page: a 120-page screenplay in the screenplay editor on a local shared document
// (?mode=editor, with its page breaks drawn unless &pageBreaks=off), in the bare editor library
// with the screenplay's node types and nothing else (?mode=bare), or as the same blocks in a plain
// editable element (?mode=plain). Every key press is timed from its keydown to the frame that
// paints it; window.benchLatencies collects the times and window.benchReady tells that the script
// is in place. In the editor, window.benchImport holds the import's times: the text's parse by
// the Fountain tokenizer in this page, and the import from the call to its first painted frame and
// to the frame after the last change of the page count (once it has not changed for a second). In
// the bare editor, window.benchBareImport is the time from handing it the script's blocks to its
// first painted frame. window.benchJumps() goes to
// elements across the script one after the other as the Contents panel does, and resolves with
// the time of each from the call to the frame in which the element is on screen.
import { Editor } from "@tiptap/core";
import { Fountain } from "fountain-js";
import { useEffect, useRef, useState } from "react";
import { createRoot } from "react-dom/client";
import * as Y from "yjs";

import "../../../web/src/styles/base.css";
import "../../../web/src/features/script/layout/screenplayPage.css";
import { ScreenplayEditor, type ScreenplayEditorHandle } from "../../../web/src/features/script/editor/ScreenplayEditor";
import { screenplayBaseKit } from "../../../web/src/features/script/editor/screenplayExtensions";
import { SCREENPLAY_NODES } from "../../../web/src/features/script/editor/schema/screenplayNodes";
import type { ScriptDocSource } from "../../../web/src/features/script/editor/scriptDocSource";
import { fountainToScreenplay } from "../../../web/src/features/script/model/fountainReader";
import { sampleScreenplay } from "../../../web/src/test/sampleScreenplay";

declare global {
  interface Window {
    benchReady?: boolean;
    benchLatencies: number[];
    benchMiddleBlock?: number;
    benchImport?: { tokenizerMs: number; paintedMs: number; importMs: number; pages: number };
    benchBareImport?: number;
    benchJumps?: () => Promise<number[]>;
  }
}

const params = new URLSearchParams(window.location.search);
const mode = params.get("mode") ?? "editor";
const pageBreaks = params.get("pageBreaks") !== "off";
const text = sampleScreenplay();
window.benchLatencies = [];

// A task posted from an animation frame runs after that frame has been painted.
function afterPaint(then: () => void) {
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = then;
    channel.port2.postMessage(null);
  });
}

document.addEventListener(
  "keydown",
  (event) => {
    if (event.key.length !== 1) return;
    const start = event.timeStamp;
    afterPaint(() => window.benchLatencies.push(performance.now() - start));
  },
  true,
);

const CLASS_OF: Record<string, string> = { sceneHeading: "scene-heading", pageBreak: "page-break", note: "script-note" };

function PlainScript() {
  const blocks = fountainToScreenplay(text).content;
  useEffect(() => {
    window.benchMiddleBlock = Math.floor(blocks.length / 2);
    window.benchReady = true;
  }, [blocks.length]);
  return (
    <div className="h-full overflow-auto">
      <div className="screenplay-editor">
        <div contentEditable suppressContentEditableWarning className="ProseMirror">
          {blocks.map((block, index) => (
            <div key={index} className={CLASS_OF[block.type] ?? block.type}>
              {(block.content ?? []).map((run) => run.text ?? "").join("")}
            </div>
          ))}
        </div>
      </div>
    </div>
  );
}

const SETTLED_MS = 1000;

function BareScript() {
  const [mount, setMount] = useState<HTMLDivElement | null>(null);
  useEffect(() => {
    if (!mount) return;
    const editor = new Editor({ element: mount, extensions: [screenplayBaseKit, ...SCREENPLAY_NODES] });
    // Built empty and then given the script, as the screenplay editor is by an import, once the
    // page's fonts are in and it has been quiet as long as the editor's import waits.
    let frame = 0;
    const quiet = document.fonts.ready.then(() => new Promise((resolve) => setTimeout(resolve, SETTLED_MS)));
    void quiet.then(() => (frame = requestAnimationFrame(importScript)));
    const importScript = () => {
      if (editor.isDestroyed) return;
      const start = performance.now();
      editor.commands.setContent(fountainToScreenplay(text));
      afterPaint(() => {
        window.benchBareImport = performance.now() - start;
        window.benchMiddleBlock = Math.floor(editor.state.doc.childCount / 2);
        window.benchReady = true;
      });
    };
    return () => {
      cancelAnimationFrame(frame);
      editor.destroy();
    };
  }, [mount]);
  return (
    <div className="h-full overflow-auto">
      <div className="screenplay-editor relative">
        <div ref={setMount} />
      </div>
    </div>
  );
}

// Resolves with the time of the frame after the last page count reported, once none has come for
// a second.
function settledPageCount(counts: { at: number; pages: number }[]): Promise<{ at: number; pages: number }> {
  return new Promise((resolve) => {
    const check = () => {
      const last = counts[counts.length - 1];
      if (last && performance.now() - last.at >= SETTLED_MS) return resolve(last);
      setTimeout(check, 50);
    };
    check();
  });
}

// The n-th top-level block with text, as the editor counts elements.
function elementAt(root: Element, elementIndex: number): Element | null {
  return Array.from(root.children).filter((element) => (element.textContent ?? "").trim() !== "")[elementIndex] ?? null;
}

function onScreen(element: Element): boolean {
  const box = element.getBoundingClientRect();
  return box.bottom > 0 && box.top < window.innerHeight;
}

function jump(handle: ScreenplayEditorHandle, elementIndex: number): Promise<number> {
  return new Promise((resolve, reject) => {
    const target = elementAt(document.querySelector(".ProseMirror")!, elementIndex);
    if (!target) return reject(new Error(`no element ${elementIndex}`));
    const start = performance.now();
    handle.scrollToElementIndex(elementIndex);
    const check = () => (onScreen(target) ? resolve(performance.now() - start) : requestAnimationFrame(check));
    requestAnimationFrame(check);
  });
}

// Far and near jumps, each once the scroll before it has come to rest.
const JUMP_TARGETS = [0.95, 0.05, 0.6, 0.3, 0.35, 0.9, 0.1, 0.5];
const REST_MS = 1500;

function jumpTimer(handle: ScreenplayEditorHandle): () => Promise<number[]> {
  return async () => {
    const count = Array.from(document.querySelector(".ProseMirror")!.children).filter((element) =>
      (element.textContent ?? "").trim(),
    ).length;
    const times: number[] = [];
    for (const share of JUMP_TARGETS) {
      times.push(await jump(handle, Math.floor(count * share)));
      await new Promise((resolve) => setTimeout(resolve, REST_MS));
    }
    return times;
  };
}

const source: ScriptDocSource = { doc: new Y.Doc(), awareness: null, status: "connected", persistenceError: null, contentReady: true };

function EditorScript() {
  const handle = useRef<ScreenplayEditorHandle>(null);
  const counts = useRef<{ at: number; pages: number }[]>([]);
  const onPageCountChange = (pages: number) => requestAnimationFrame(() => counts.current.push({ at: performance.now(), pages }));
  useEffect(() => {
    const load = async () => {
      // The handle answers with no blocks at all until the editor itself is built.
      if (!handle.current || handle.current.getDocJSON().content.length === 0) return void requestAnimationFrame(() => void load());
      // The empty script's own layout first, so that only the import's is timed.
      if (pageBreaks) await settledPageCount(counts.current);
      const parseStart = performance.now();
      new Fountain().parse(text, true);
      const tokenizerMs = performance.now() - parseStart;
      const start = performance.now();
      counts.current.length = 0;
      handle.current.importFountain(text);
      const painted = new Promise<number>((resolve) => afterPaint(() => resolve(performance.now() - start)));
      window.benchMiddleBlock = Math.floor(handle.current.getDocJSON().content.length / 2);
      if (pageBreaks) {
        const settled = await settledPageCount(counts.current);
        window.benchImport = { tokenizerMs, paintedMs: await painted, importMs: settled.at - start, pages: settled.pages };
      }
      window.benchJumps = jumpTimer(handle.current);
      window.benchReady = true;
    };
    void load();
  }, []);
  return (
    <ScreenplayEditor
      ref={handle}
      scriptId="bench"
      projectId={null}
      canEdit
      user={null}
      source={source}
      showPageBreaks={pageBreaks}
      onPageCountChange={onPageCountChange}
    />
  );
}

const ROADS = { plain: PlainScript, bare: BareScript, editor: EditorScript };
const Road = ROADS[mode as keyof typeof ROADS] ?? EditorScript;

createRoot(document.getElementById("root")!).render(<Road />);
