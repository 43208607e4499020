// Which host runs the page: the desktop shell, the native Apple host, or a plain browser.

// The global object the desktop shell's page bridge installs before the page's scripts run.
export const DESKTOP_BRIDGE_GLOBAL = "__REELMARK_DESKTOP__";
export const NATIVE_SHELL_HANDLER = "reelmarkShell";

// Origins on which a host shell serves the page from the local machine.
export const localAppOrigins: ReadonlySet<string> = new Set(["http://localhost:17421"]);

type NativeHandler = { postMessage(message: unknown): void };

export function isDesktop(): boolean {
  return typeof window !== "undefined" && DESKTOP_BRIDGE_GLOBAL in window;
}

// The native host is recognised only by its own message handler, which no address or link can
// supply; a query parameter or a global set by page script would let any link switch a browser
// into accepting sessions from window events.
export function nativeShellHandler(): NativeHandler | null {
  if (typeof window === "undefined") return null;
  const webkit = (window as { webkit?: { messageHandlers?: Record<string, NativeHandler | undefined> } }).webkit;
  const handler = webkit?.messageHandlers?.[NATIVE_SHELL_HANDLER];
  return handler && typeof handler.postMessage === "function" ? handler : null;
}

export function isNativeHosted(): boolean {
  return nativeShellHandler() !== null;
}

export function isPlainWeb(): boolean {
  return !isDesktop() && !isNativeHosted();
}
