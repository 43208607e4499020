// Finds a newer deployed build of the page: the shell page's main module changes with every
// build, and a build counts only once its module and stylesheets are served as what they are.
import { useCallback, useEffect, useRef, useState } from "react";
import { readKey, writeKey } from "../auth/authStorage";
import { markUpdateIntent } from "./updateIntent";

export const UPDATE_CHECK_PERIOD_MS = 60_000;
export const UPDATE_REQUEST_TIMEOUT_MS = 5_000;
export const UPDATE_DISMISSED_KEY = "reelmark-update-dismissed";

export type CheckResult = "ready" | "not-ready" | "unknown";

const SCRIPT_SUBTYPES = new Set([
  "javascript",
  "ecmascript",
  "x-javascript",
  "x-ecmascript",
  "javascript1.0",
  "javascript1.1",
  "javascript1.2",
  "javascript1.3",
  "javascript1.4",
  "javascript1.5",
  "jscript",
  "livescript",
]);

function essence(contentType: string | null): string {
  return (contentType ?? "").split(";")[0]!.trim().toLowerCase();
}

export function isScriptContentType(contentType: string | null): boolean {
  const type = essence(contentType);
  if (type === "application/wasm" || type.startsWith("module")) return true;
  const [top, sub] = type.split("/");
  return (top === "text" || top === "application") && sub !== undefined && SCRIPT_SUBTYPES.has(sub);
}

export type ShellPageRefs = { mainModule: string | null; stylesheets: string[] };

// The first module script with a source, and every linked stylesheet, made absolute.
export function shellPageRefs(root: ParentNode, base: string): ShellPageRefs {
  const script = root.querySelector<HTMLScriptElement>('script[type="module"][src]');
  const absolute = (value: string) => new URL(value, base).href;
  const src = script?.getAttribute("src");
  return {
    mainModule: src ? absolute(src) : null,
    stylesheets: [...root.querySelectorAll<HTMLLinkElement>('link[rel="stylesheet"][href]')].map((link) =>
      absolute(link.getAttribute("href") ?? ""),
    ),
  };
}

async function timedFetch(url: string, init: RequestInit): Promise<Response> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), UPDATE_REQUEST_TIMEOUT_MS);
  try {
    return await fetch(url, { ...init, cache: "no-store", signal: controller.signal });
  } finally {
    clearTimeout(timer);
  }
}

async function served(url: string, accepts: (contentType: string | null) => boolean): Promise<boolean> {
  const answer = await timedFetch(url, { method: "HEAD" });
  return answer.ok && accepts(answer.headers.get("content-type"));
}

export class UpdateChecker {
  baseline: string | null;
  known: string | null = null;
  private run = 0;

  constructor(
    private readonly origin: string,
    baseline: string | null,
  ) {
    this.baseline = baseline;
  }

  async check(force: boolean): Promise<CheckResult> {
    const mine = ++this.run;
    try {
      const answer = await timedFetch(`${this.origin}/?_vc=${Date.now()}`, { headers: { Accept: "text/html" } });
      if (!answer.ok) return "unknown";
      const html = await answer.text();
      if (mine !== this.run) return "unknown";
      const refs = shellPageRefs(new DOMParser().parseFromString(html, "text/html"), this.origin);
      const marker = refs.mainModule;
      if (!marker) return "unknown";
      if (this.baseline === null) {
        this.baseline = marker;
        return "not-ready";
      }
      if (marker === this.baseline) {
        this.known = null;
        return "not-ready";
      }
      if (!force && marker === this.known) return "ready";
      const verified = await Promise.all([
        served(marker, isScriptContentType),
        ...refs.stylesheets.map((sheet) => served(sheet, (type) => essence(type) === "text/css")),
      ]);
      if (mine !== this.run) return "unknown";
      this.known = verified.every(Boolean) ? marker : null;
      return this.known ? "ready" : "not-ready";
    } catch {
      return "unknown";
    }
  }
}

export function useWebUpdateCheck(): {
  updateAvailable: boolean;
  checking: boolean;
  reload: () => Promise<void>;
  dismiss: () => void;
} {
  const checker = useRef<UpdateChecker | null>(null);
  const [known, setKnown] = useState<string | null>(null);
  const [dismissed, setDismissed] = useState<string | null>(() => readKey("local", UPDATE_DISMISSED_KEY));
  const [checking, setChecking] = useState(false);

  useEffect(() => {
    const instance = new UpdateChecker(window.location.origin, shellPageRefs(document, window.location.href).mainModule);
    checker.current = instance;
    const run = () => void instance.check(false).then(() => setKnown(instance.known));
    run();
    const timer = setInterval(run, UPDATE_CHECK_PERIOD_MS);
    return () => clearInterval(timer);
  }, []);

  const reload = useCallback(async () => {
    const instance = checker.current;
    if (!instance) return;
    setChecking(true);
    const result = await instance.check(true);
    setKnown(instance.known);
    setChecking(false);
    if (result !== "ready") return;
    markUpdateIntent();
    window.location.reload();
  }, []);

  const dismiss = useCallback(() => {
    const marker = checker.current?.known ?? null;
    if (!marker) return;
    writeKey("local", UPDATE_DISMISSED_KEY, marker);
    setDismissed(marker);
  }, []);

  return { updateAvailable: known !== null && known !== dismissed, checking, reload, dismiss };
}
