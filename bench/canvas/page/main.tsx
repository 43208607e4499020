// A whiteboard of ?shapes=N shapes (rectangles, ellipses, notes, texts and hand-drawn triangles in
// a grid) on a local store, grid on. ?road=program (the default) draws it with the program's canvas
// interface parts, grid, cursor overlay and editor set-up; ?road=bare with the canvas kit's own
// editor and grid (its files served from here, as ours are), nothing else of ours. window.benchPan(frames) pans the camera across the board one
// step per frame and resolves with each frame's duration, taken from the animation frames'
// timestamps.
import { createRoot } from "react-dom/client";
import { createShapeId, Tldraw, toRichText, type Editor, type TLShapePartial } from "tldraw";
import "tldraw/tldraw.css";

import { canvasAssetUrls } from "@/features/canvases/components/canvasAssetUrls";
import { CANVAS_TOOL_OVERRIDES, CANVAS_UI_COMPONENTS } from "@/features/canvases/components/canvasKitSettings";
import { collaboratorCursorOverlays } from "@/features/canvases/components/collaboratorCursor";
import { configureCanvasEditor } from "@/features/canvases/components/configureCanvasEditor";
import { CANVAS_GRID_STEPS } from "@/features/canvases/model/gridLevels";

declare global {
  interface Window {
    benchReady?: boolean;
    benchPan?: (frames: number) => Promise<number[]>;
  }
}

const search = new URLSearchParams(location.search);
const count = Number(search.get("shapes") ?? 1000);
const bare = search.get("road") === "bare";
const COLUMNS = Math.ceil(Math.sqrt(count));
const PITCH = 180;
const COLOURS = ["black", "blue", "green", "orange", "red", "violet"] as const;

function shapeAt(index: number): TLShapePartial {
  const x = (index % COLUMNS) * PITCH;
  const y = Math.floor(index / COLUMNS) * PITCH;
  const color = COLOURS[index % COLOURS.length]!;
  const id = createShapeId(`bench-${index}`);
  switch (index % 5) {
    case 0:
      return { id, type: "geo", x, y, props: { geo: "rectangle", w: 140, h: 100, color, fill: "solid" } };
    case 1:
      return { id, type: "geo", x, y, props: { geo: "ellipse", w: 120, h: 120, color } };
    case 2:
      return { id, type: "note", x, y, props: { color: "yellow", richText: toRichText(`Shot ${index}`) } };
    case 3:
      return { id, type: "text", x, y, props: { color, richText: toRichText(`Scene ${index}: harbour at dawn`) } };
    default:
      return { id, type: "geo", x, y, props: { geo: "triangle", w: 120, h: 100, color, dash: "draw" } };
  }
}

function fill(editor: Editor) {
  if (bare) editor.updateInstanceState({ isGridMode: true });
  else configureCanvasEditor(editor);
  editor.run(() => editor.createShapes(Array.from({ length: count }, (_, index) => shapeAt(index))), { history: "ignore" });
  editor.setCamera({ x: 0, y: 0, z: 1 });
  window.benchPan = (frames) =>
    new Promise((resolve) => {
      const durations: number[] = [];
      let last: number | null = null;
      let frame = 0;
      const step = (time: number) => {
        if (last !== null) durations.push(time - last);
        last = time;
        if (frame++ >= frames) return resolve(durations);
        const camera = editor.getCamera();
        editor.setCamera({ x: camera.x - 12, y: camera.y - 6, z: camera.z });
        requestAnimationFrame(step);
      };
      requestAnimationFrame(step);
    });
  requestAnimationFrame(() => requestAnimationFrame(() => (window.benchReady = true)));
}

createRoot(document.getElementById("root")!).render(
  bare ? (
    <Tldraw options={{ maxPages: 1, maxShapesPerPage: 10_000 }} assetUrls={canvasAssetUrls} onMount={fill} />
  ) : (
    <Tldraw
      components={CANVAS_UI_COMPONENTS}
      overrides={CANVAS_TOOL_OVERRIDES}
      overlayUtils={collaboratorCursorOverlays}
      options={{ maxPages: 1, gridSteps: CANVAS_GRID_STEPS, maxShapesPerPage: 10_000 }}
      assetUrls={canvasAssetUrls}
      onMount={fill}
    />
  ),
);
