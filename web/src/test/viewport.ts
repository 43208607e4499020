// Window size, host and layout facilities that jsdom lacks, for tests of overlays and layouts.
import { vi } from "vitest";

type ChangeListener = (event: { matches: boolean }) => void;

const mediaListeners = new Set<ChangeListener>();

function matches(query: string): boolean {
  const max = /max-width:\s*(\d+)px/.exec(query);
  return max ? window.innerWidth <= Number(max[1]) : false;
}

/** Installs a width-aware matchMedia and the observers and element methods the primitives call. */
export function installLayoutShims(): void {
  vi.stubGlobal("matchMedia", (query: string) => ({
    media: query,
    get matches() {
      return matches(query);
    },
    addEventListener: (_: string, listener: ChangeListener) => mediaListeners.add(listener),
    removeEventListener: (_: string, listener: ChangeListener) => mediaListeners.delete(listener),
    onchange: null,
    addListener: () => undefined,
    removeListener: () => undefined,
    dispatchEvent: () => false,
  }));
  if (typeof globalThis.ResizeObserver !== "function") {
    vi.stubGlobal(
      "ResizeObserver",
      class {
        observe() {}
        unobserve() {}
        disconnect() {}
      },
    );
  }
  Element.prototype.scrollIntoView ??= () => undefined;
  Element.prototype.hasPointerCapture ??= () => false;
  Element.prototype.releasePointerCapture ??= () => undefined;
}

/** Resizes the window; like a browser, tells media-query listeners only when the phone query flips. */
export function resizeWindow(width: number, height = window.innerHeight): void {
  const wasPhone = matches("(max-width: 767px)");
  Object.defineProperty(window, "innerWidth", { configurable: true, value: width });
  Object.defineProperty(window, "innerHeight", { configurable: true, value: height });
  const isPhone = matches("(max-width: 767px)");
  if (isPhone !== wasPhone) for (const listener of [...mediaListeners]) listener({ matches: isPhone });
  window.dispatchEvent(new Event("resize"));
}

/** Makes the page look hosted by the native Apple host; returns the host's message spy. */
export function hostNatively(): ReturnType<typeof vi.fn> {
  const postMessage = vi.fn();
  vi.stubGlobal("webkit", { messageHandlers: { reelmarkShell: { postMessage } } });
  return postMessage;
}
