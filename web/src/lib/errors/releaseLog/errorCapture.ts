// Uncaught errors, failed element loads and unhandled promise rejections.
import { describeForLog, describeUrlForLog } from "./describe";
import { redactForLog } from "../redact";
import { guarded, logLine } from "./state";

export function captureErrors(): void {
  // Capture phase: failed loads of images, scripts and style sheets do not bubble to the window.
  window.addEventListener("error", (event) => guarded(() => logLine("error", describeErrorEvent(event))), true);
  window.addEventListener("unhandledrejection", (event) =>
    guarded(() => logLine("error", `unhandledrejection ${describeForLog(event.reason)}`)),
  );
}

function describeErrorEvent(event: Event): string {
  if (event instanceof ErrorEvent) return describeUncaught(event);
  const target = event.target;
  if (target instanceof Element) return `resource error ${target.tagName.toLowerCase()} ${elementUrl(target)}`;
  return `window.onerror ${describeForLog(event)}`;
}

function describeUncaught(event: ErrorEvent): string {
  const error: unknown = event.error;
  const what = error === null || error === undefined ? redactForLog(event.message) : describeForLog(error);
  if (!event.filename) return `window.onerror ${what}`;
  return `window.onerror ${what} @${describeUrlForLog(event.filename)}:${event.lineno || "?"}:${event.colno || "?"}`;
}

function elementUrl(element: Element): string {
  for (const property of ["src", "href"] as const) {
    const value: unknown = (element as unknown as Record<string, unknown>)[property];
    if (typeof value === "string" && value !== "") return describeUrlForLog(value);
    const attribute = element.getAttribute(property);
    if (attribute) return describeUrlForLog(attribute);
  }
  return "(no url)";
}
