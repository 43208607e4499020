// Whiteboard-sync tracers for the desktop release log: timestamped lines, DOM event counters,
// element size chains, store probes, an error trap and a navigation tracer. Silent outside the
// desktop shell. Every line is redacted before it is written anywhere, so room addresses with
// their access tokens or share pairs never reach the console or the log file.
import type { Editor } from "tldraw";

import { redactForLog, releaseLog } from "@/lib/errors/releaseLog";
import { isDesktop, localAppOrigins } from "@/lib/host/host";

const loadedAt = typeof performance !== "undefined" ? performance.now() : 0;
let diagCounter = 0;
const installed = new Set<string>();

export function isWbDiagEnabled(): boolean {
  if (isDesktop()) return true;
  if (typeof location === "undefined") return false;
  return localAppOrigins.has(location.origin) || (location.hostname === "localhost" && location.port === "17421");
}

export function nextDiagId(prefix: string): string {
  diagCounter += 1;
  return `${prefix}#${diagCounter}`;
}

function elapsed(): number {
  return Math.round(performance.now() - loadedAt);
}

export function wbDiagLog(text: string): void {
  if (!isWbDiagEnabled()) return;
  const line = redactForLog(text);
  console.info(`[wb-diag +${elapsed()}ms] ${line}`);
  releaseLog.info(`[wb-diag] ${line}`);
}

function once(name: string, install: () => void): void {
  if (!isWbDiagEnabled() || installed.has(name)) return;
  installed.add(name);
  install();
}

export function installDomEventCounters(): void {
  once("dom", () => {
    const counts = new Map<string, number>();
    const count = (event: Event) => {
      const n = (counts.get(event.type) ?? 0) + 1;
      counts.set(event.type, n);
      wbDiagLog(`domevent ${event.type} #${n}`);
    };
    document.addEventListener("visibilitychange", count, true);
    for (const type of ["online", "offline", "resize", "focus", "blur"]) window.addEventListener(type, count, true);
    wbDiagLog("dom-counter installed (visibilitychange/online/offline/resize/focus/blur)");
  });
}

const LIST_ADDRESS = /\/(?:documents|diagrams)(?:$|[/?#])/;
const DOCUMENT_ADDRESS = /\/(?:documents|diagrams)\/[^/?#]+/;

/** A documents or diagrams list address, not one of a single document. */
export function isListAddress(url: string): boolean {
  return LIST_ADDRESS.test(url) && !DOCUMENT_ADDRESS.test(url);
}

export function installNavTracer(): void {
  once("nav", () => {
    for (const method of ["pushState", "replaceState"] as const) {
      const original = history[method].bind(history);
      history[method] = (data: unknown, unused: string, url?: string | URL | null) => {
        try {
          const target = url == null ? "" : String(url);
          if (target && isListAddress(target)) {
            const trace = new Error("wb-nav");
            trace.name = "wb-nav";
            wbDiagLog(`nav ${method} -> ${target}\n${trace.stack ?? ""}`);
          }
        } catch {
          // The check never stands in the way of the navigation.
        }
        original(data, unused, url);
      };
    }
    wbDiagLog("nav-counter installed (pushState/replaceState -> grid)");
  });
}

function stackLines(value: unknown): string {
  const stack = value instanceof Error ? value.stack : undefined;
  return stack ? stack.split("\n").slice(0, 10).join("\n") : "(no stack)";
}

export function installErrorTrap(): void {
  once("errors", () => {
    window.addEventListener("error", (event) => {
      wbDiagLog(`[wb-store] uncaught error: ${event.message} @${event.filename || "?"}:${event.lineno || "?"}\n${stackLines(event.error)}`);
    });
    window.addEventListener("unhandledrejection", (event) => {
      const reason: unknown = event.reason;
      const message = reason instanceof Error ? reason.message : String(reason);
      wbDiagLog(`[wb-store] unhandled rejection: ${message}\n${stackLines(reason)}`);
    });
    wbDiagLog(
      "[wb-store] error trap installed: window errors and unhandled rejections (sync message parse and snapshot apply failures among them)",
    );
  });
}

export function describeElement(element: Element): string {
  const style = getComputedStyle(element);
  const rect = element.getBoundingClientRect();
  const id = element.id ? `#${element.id}` : "";
  const classes = [...element.classList].slice(0, 3).join(".");
  const marker = element.classList.contains("tl-container") ? " [editor-container]" : "";
  return (
    `${element.tagName.toLowerCase()}${id}${classes ? `.${classes}` : ""}${marker} client=${element.clientWidth}x${element.clientHeight} ` +
    `rect=${Math.round(rect.width)}x${Math.round(rect.height)} disp=${style.display} pos=${style.position} vis=${style.visibility} ` +
    `h=${style.height} minH=${style.minHeight} flex=${style.flexGrow}/${style.flexShrink}/${style.flexBasis} contain=${style.contain} ` +
    `cv=${style.getPropertyValue("content-visibility")}`
  );
}

export function logElementSizeChain(label: string, element: Element | null | undefined): void {
  if (!isWbDiagEnabled()) return;
  if (!element) return wbDiagLog(`[wb-size] ${label}: no element`);
  const lines: string[] = [];
  let current: Element | null = element;
  for (let i = 0; current && i < 24; i++, current = current.parentElement) {
    try {
      lines.push(`  ${i}: ${describeElement(current)}`);
    } catch {
      lines.push(`  ${i}: <unreadable ${current.tagName.toLowerCase()}>`);
    }
  }
  wbDiagLog(`[wb-size] ${label}\n${lines.join("\n")}`);
}

export function logStoreProbe(label: string, editor: Editor | null | undefined): void {
  if (!isWbDiagEnabled()) return;
  if (!editor) return wbDiagLog(`[wb-store] ${label}: no editor`);
  try {
    const records = editor.store.allRecords();
    const shapes = records.filter((record) => record.typeName === "shape") as Array<{ type: string; parentId: string }>;
    const byType: Record<string, number> = {};
    for (const shape of shapes) byType[shape.type] = (byType[shape.type] ?? 0) + 1;
    const pages = editor
      .getPages()
      .map((page) => `${page.id}:${shapes.filter((shape) => shape.parentId === page.id).length}`)
      .join(", ");
    const camera = editor.getCamera();
    const schema = editor.store.schema.serialize();
    const own = Object.entries(schema.sequences)
      .filter(([sequence]) => sequence.includes("reelmark"))
      .map(([sequence, version]) => `${sequence.replace("com.tldraw.shape.", "")}=v${version}`);
    wbDiagLog(
      `[wb-store] ${label} records=${records.length} shapeRecords=${shapes.length} byType=${JSON.stringify(byType)} ` +
        `pages(topLevelShapes)=[${pages}] currentPageId=${editor.getCurrentPageId()} shapesOnCurrentPage=${editor.getCurrentPageShapeIds().size} ` +
        `camera=x:${camera.x.toFixed(1)} y:${camera.y.toFixed(1)} z:${camera.z.toFixed(4)} schemaVersion=${schema.schemaVersion} ` +
        `sequences=${Object.keys(schema.sequences).length} reelmarkSequences=[${own.join(", ")}]`,
    );
  } catch (error) {
    wbDiagLog(`[wb-store] ${label}: probe threw ${String(error)}`);
  }
}
