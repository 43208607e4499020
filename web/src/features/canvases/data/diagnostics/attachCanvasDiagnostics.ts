// Follows one canvas editor from mount to unmount in the desktop release log: timed probes of
// the editor and its DOM, its first store changes, crashes and lost graphics contexts.
import type { Editor, RecordsDiff, UnknownRecord } from "tldraw";

import { extendResourceLogging, isReleaseLogActive, releaseLog, watchFrames } from "@/lib/errors/releaseLog";
import { isDesktop } from "@/lib/host/host";

export type CanvasDiagName = "whiteboard" | "slides" | "markup" | "pdf" | "storyboard" | "diagram";

const PROBES_MS = [0, 500, 2000, 5000, 15000];
const LOGGED_CHANGES = 6;
const COUNTING_MS = 15000;

const rect = (r: DOMRect) => `${Math.round(r.width)}x${Math.round(r.height)}@${Math.round(r.left)},${Math.round(r.top)}`;
const tagOf = (element: Element | null) =>
  element ? [element.tagName.toLowerCase(), ...[...element.classList].slice(0, 4)].join(".") : "none";

function countsByType(records: Record<string, UnknownRecord>): string {
  const counts: Record<string, number> = {};
  for (const record of Object.values(records)) counts[record.typeName] = (counts[record.typeName] ?? 0) + 1;
  return JSON.stringify(counts);
}

function hasEditorStylesheet(): "yes" | "NO" | "n/a" {
  try {
    for (const sheet of document.styleSheets) for (const rule of sheet.cssRules) if (rule.cssText.includes(".tl-container")) return "yes";
    return "NO";
  } catch {
    return "n/a";
  }
}

function probeLine(editor: Editor): string {
  const container = editor.getContainer();
  const canvas = container.querySelector<HTMLElement>(".tl-canvas");
  const canvasStyle = canvas ? getComputedStyle(canvas) : null;
  const layer = container.querySelector<HTMLElement>(".tl-html-layer");
  const shapeEls = [...container.querySelectorAll<HTMLElement>(".tl-shape")];
  const camera = editor.getCamera();
  const viewport = editor.getViewportScreenBounds();
  const bounds = container.getBoundingClientRect();
  const fonts = [...document.fonts];
  const centre = document.elementFromPoint(bounds.left + bounds.width / 2, bounds.top + bounds.height / 2);
  const rendering = editor.getRenderingShapes();
  const culled = editor.getCulledShapes();
  return (
    `store: pageShapes=${editor.getCurrentPageShapeIds().size} rendering=${rendering.length} culled=${culled.size} ` +
    `notVisible=${editor.getNotVisibleShapes().size} camera=${camera.x.toFixed(1)},${camera.y.toFixed(1)},z${camera.z.toFixed(3)} ` +
    `cameraState=${editor.getCameraState()} viewport=${Math.round(viewport.w)}x${Math.round(viewport.h)}@${Math.round(viewport.x)},${Math.round(viewport.y)} ` +
    `focused=${editor.getIsFocused()} | dom: container=${rect(bounds)} canvas=${canvas ? rect(canvas.getBoundingClientRect()) : "MISSING"} ` +
    `canvasStyle=${canvasStyle ? `cv:${canvasStyle.getPropertyValue("content-visibility")} contain:${canvasStyle.contain} vis:${canvasStyle.visibility} op:${canvasStyle.opacity}` : "n/a"} ` +
    `background=${canvasStyle?.backgroundColor || "none"} htmlLayerTransform=${layer ? layer.style.transform || "(none)" : "MISSING"} ` +
    `shapeEls=${shapeEls.length} hidden=${shapeEls.filter((el) => getComputedStyle(el).display === "none").length} ` +
    `blocker=${tagOf(container.querySelector(".tl-hit-test-blocker"))} loading=${container.querySelector(".tl-loading") ? "yes" : "no"} ` +
    `errorBoundary=${container.querySelector(".tl-error-boundary") ? "yes" : "no"} stylesheet=${hasEditorStylesheet()} fonts=${document.fonts.status} ` +
    `loaded=${fonts.filter((f) => f.status === "loaded").length}/${fonts.length} failed=${fonts.filter((f) => f.status === "error").length} | ` +
    `hit: centre=${tagOf(centre)} visibility=${document.visibilityState} hasFocus=${document.hasFocus()}`
  );
}

export function attachCanvasDiagnostics(editor: Editor, name: CanvasDiagName): () => void {
  if (!isDesktop() || !isReleaseLogActive()) return () => {};
  const tag = `[canvas ${name}]`;
  extendResourceLogging();
  releaseLog.info(`${tag} mounted`);
  const timers = PROBES_MS.map((ms) =>
    setTimeout(() => {
      if (editor.isDisposed) return releaseLog.info(`${tag} +${ms}ms: editor disposed`);
      try {
        releaseLog.info(`${tag} +${ms}ms ${probeLine(editor)}`);
      } catch (error) {
        releaseLog.warn(`${tag} +${ms}ms: snapshot threw ${String(error)}`);
      }
    }, ms),
  );
  const stopFrames = watchFrames(`canvas ${name}`);
  const changes = { user: 0, remote: 0 };
  let total = 0;
  let stopCounting: (() => void) | null = editor.store.listen(
    ({ changes: diff, source }: { changes: RecordsDiff<UnknownRecord>; source: "user" | "remote" }) => {
      changes[source] += 1;
      total += 1;
      if (total <= LOGGED_CHANGES)
        releaseLog.info(
          `${tag} store change #${total} source=${source} added=${countsByType(diff.added)} updated=${countsByType(
            Object.fromEntries(Object.entries(diff.updated).map(([id, [, to]]) => [id, to])),
          )} removed=${countsByType(diff.removed)}`,
        );
    },
  );
  const countingTimer = setTimeout(() => {
    stopCounting?.();
    stopCounting = null;
    releaseLog.info(`${tag} store changes in first ${COUNTING_MS}ms: user=${changes.user} remote=${changes.remote}`);
  }, COUNTING_MS);
  const onCrash = ({ error }: { error: unknown }) => releaseLog.error(`${tag} editor crash ${String(error)}`);
  const onMaxShapes = ({ name: pageName, count }: { name: string; count: number }) =>
    releaseLog.warn(`${tag} max-shapes count=${count} page=${pageName.length} chars`);
  const onContextLost = (event: Event) =>
    releaseLog.error(`${tag} webglcontextlost on ${tagOf(event.target as Element)} visibility=${document.visibilityState}`);
  editor.on("crash", onCrash);
  editor.on("max-shapes", onMaxShapes);
  const container = editor.getContainer();
  container.addEventListener("webglcontextlost", onContextLost, true);

  let detached = false;
  const detach = () => {
    if (detached) return;
    detached = true;
    timers.forEach(clearTimeout);
    clearTimeout(countingTimer);
    stopFrames();
    stopCounting?.();
    editor.off("crash", onCrash);
    editor.off("max-shapes", onMaxShapes);
    container.removeEventListener("webglcontextlost", onContextLost, true);
    releaseLog.info(`${tag} unmounted after ${total} store changes`);
  };
  editor.disposables.add(detach);
  return detach;
}
