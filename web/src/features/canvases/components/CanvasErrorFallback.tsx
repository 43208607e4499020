// Shown by the kit in place of a canvas that crashed: reports the crash once, shows its message
// and offers to leave, reload, copy the details or reset the kit's data in this browser.
import { useEffect, useState } from "react";
import { hardReset, type Editor } from "tldraw";

import { trackException } from "@/lib/analytics/analytics";
import { errorReportingClient } from "@/lib/errors/errorReportingClient";

import { canvasContextMirror } from "./CanvasContext";

export const CANVAS_SURFACE = "canvas";
export const RESET_SCOPE_TEXT =
  "Resetting clears the canvas data this browser keeps for every canvas on this device, including any work that has not synced yet. " +
  "Synced documents are restored from the server the next time you open them.";

const reported = new WeakSet<object>();
const reportedValues = new Set<unknown>();

export function errorMessageOf(error: unknown): string {
  if (error instanceof Error) return error.message;
  try {
    return String(error);
  } catch {
    return "An error was thrown that could not be described.";
  }
}

function readDefensively<T>(read: () => T): T | null {
  try {
    return read();
  } catch {
    return null;
  }
}

/** Reports an error once per error object (or thrown value). */
export function reportCanvasCrash(error: unknown, editor: Editor | undefined): boolean {
  const isObject = typeof error === "object" && error !== null;
  if (isObject ? reported.has(error) : reportedValues.has(error)) return false;
  if (isObject) reported.add(error);
  else reportedValues.add(error);
  const { documentId, projectId, mode } = canvasContextMirror;
  const currentToolId = readDefensively(() => editor?.getCurrentToolId() ?? null);
  const shapeCount = readDefensively(() => editor?.getCurrentPageShapeIds().size ?? null);
  console.error(`[CanvasErrorFallback] ${mode} canvas crashed`, { documentId, projectId, error });
  const errorName = error instanceof Error ? error.name : typeof error;
  errorReportingClient.use("canvas crash", (Sentry) =>
    Sentry.withScope((scope) => {
      scope.setTags({ surface: CANVAS_SURFACE, canvas_mode: mode, document_id: documentId || "unknown" });
      scope.setContext(CANVAS_SURFACE, {
        documentId,
        projectId,
        mode,
        errorMessage: errorMessageOf(error),
        errorName,
        currentToolId,
        shapeCount,
      });
      Sentry.captureException(error);
    }),
  );
  trackException(error, {
    surface: CANVAS_SURFACE,
    canvas_mode: mode,
    document_id: documentId,
    project_id: projectId,
    current_tool_id: currentToolId,
    shape_count: shapeCount,
  });
  return true;
}

export function leaveHref(pathname: string, projectId: string): string {
  const share = /^\/share\/doc\/[^/]+/.exec(pathname);
  if (share) return share[0];
  return projectId ? `/project/${projectId}/documents` : "/";
}

async function copyText(text: string): Promise<void> {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    const area = document.createElement("textarea");
    area.value = text;
    document.body.appendChild(area);
    area.select();
    document.execCommand("copy");
    area.remove();
  }
}

const button = "rounded-md px-3 py-1.5 text-sm font-medium";

export function CanvasErrorFallback({ editor, error }: { editor?: Editor; error: unknown }) {
  const [copied, setCopied] = useState(false);
  const [confirming, setConfirming] = useState(false);
  useEffect(() => {
    reportCanvasCrash(error, editor);
  }, [error, editor]);
  const message = errorMessageOf(error);
  const details = error instanceof Error && error.stack ? error.stack : message;

  return (
    <div role="alert" className="absolute inset-0 z-[1000] flex items-center justify-center bg-[var(--bg)] p-6">
      <div className="w-full max-w-[560px] rounded-xl border border-[var(--border)] bg-[var(--surface)] p-6 shadow-lg">
        <h2 className="text-lg font-semibold text-[var(--text-pri)]">This canvas could not be displayed</h2>
        <p className="mt-2 text-sm text-[var(--text-sec)]">
          Everything that has synced is safe on our servers. The error below has been reported automatically. Copy it into your bug report
          if you are filing one.
        </p>
        <pre className="mt-3 max-h-[160px] overflow-auto rounded-md bg-[var(--surface-2,rgba(0,0,0,0.05))] p-3 text-xs">{message}</pre>
        {confirming ? (
          <div className="mt-4">
            <p className="text-sm text-[var(--text-sec)]">{RESET_SCOPE_TEXT}</p>
            <div className="mt-3 flex gap-2">
              <button type="button" className={button} onClick={() => setConfirming(false)}>
                Cancel
              </button>
              <button
                type="button"
                className={`${button} bg-[var(--danger,#c0473f)] text-white`}
                onClick={() => void hardReset({ shouldReload: true })}
              >
                Reset data
              </button>
            </div>
          </div>
        ) : (
          <div className="mt-4 flex flex-wrap gap-2">
            <a className={`${button} bg-[var(--accent)] text-white`} href={leaveHref(location.pathname, canvasContextMirror.projectId)}>
              Leave this document
            </a>
            <button type="button" className={button} onClick={() => location.reload()}>
              Reload
            </button>
            <button type="button" className={button} onClick={() => void copyText(details).then(() => setCopied(true))}>
              {copied ? "Copied" : "Copy details"}
            </button>
            <button type="button" className={`${button} text-[var(--text-sec)]`} onClick={() => setConfirming(true)}>
              Reset data
            </button>
          </div>
        )}
      </div>
    </div>
  );
}
