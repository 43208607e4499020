// The benchmark page: a 120-page screenplay in the screenplay editor on a local shared document
// (?mode=editor, with its page breaks drawn unless &pageBreaks=off) or as the same blocks in a plain
// editable element (?mode=plain). Every key press
// is timed from its keydown to the frame that paints it; window.benchLatencies collects the
// times and window.benchReady tells that the script is in place.
import { useEffect, useRef } from "react";
import { createRoot } from "react-dom/client";
import * as Y from "yjs";

import "../../../web/src/styles/base.css";
import "../../../web/src/features/script/layout/screenplayPage.css";
import { ScreenplayEditor, type ScreenplayEditorHandle } from "../../../web/src/features/script/editor/ScreenplayEditor";
import type { ScriptDocSource } from "../../../web/src/features/script/editor/scriptDocSource";
import { fountainToScreenplay } from "../../../web/src/features/script/model/fountainReader";
import { sampleScreenplay } from "../../../web/src/test/sampleScreenplay";

declare global {
  interface Window {
    benchReady?: boolean;
    benchLatencies: number[];
    benchMiddleBlock?: number;
  }
}

const params = new URLSearchParams(window.location.search);
const mode = params.get("mode") === "plain" ? "plain" : "editor";
const pageBreaks = params.get("pageBreaks") !== "off";
const text = sampleScreenplay();
window.benchLatencies = [];

// A task posted from an animation frame runs after that frame has been painted.
document.addEventListener(
  "keydown",
  (event) => {
    if (event.key.length !== 1) return;
    const start = event.timeStamp;
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => window.benchLatencies.push(performance.now() - start);
      channel.port2.postMessage(null);
    });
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

const source: ScriptDocSource = { doc: new Y.Doc(), awareness: null, status: "connected", persistenceError: null, contentReady: true };

function EditorScript() {
  const handle = useRef<ScreenplayEditorHandle>(null);
  useEffect(() => {
    const load = () => {
      // The handle answers with no blocks at all until the editor itself is built.
      if (!handle.current || handle.current.getDocJSON().content.length === 0) return void requestAnimationFrame(load);
      handle.current.importFountain(text);
      window.benchMiddleBlock = Math.floor(handle.current.getDocJSON().content.length / 2);
      window.benchReady = true;
    };
    load();
  }, []);
  return <ScreenplayEditor ref={handle} scriptId="bench" projectId={null} canEdit user={null} source={source} showPageBreaks={pageBreaks} />;
}

createRoot(document.getElementById("root")!).render(mode === "plain" ? <PlainScript /> : <EditorScript />);
