// The page's side of the desktop shell's bridge: typed access to its global, the window commands
// the title bar runs, and subscriptions that survive being torn down before they are set up.
import { DESKTOP_BRIDGE_GLOBAL } from "../host/host";

export interface BridgeEvent<T> {
  event: string;
  id: number;
  payload: T;
}

export type Unlisten = () => unknown;

export interface DesktopBridge {
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
  listen<T>(event: string, handler: (event: BridgeEvent<T>) => void): Promise<Unlisten>;
  emit(event: string, payload?: unknown): Promise<unknown>;
}

export const DRAG_REGION_ATTRIBUTE = "data-reelmark-drag-region";
/** Spread onto an element to make it drag the window. */
export const DRAG_REGION_PROPS = { [DRAG_REGION_ATTRIBUTE]: "" } as const;
export const WINDOW_RESIZED_EVENT = "window:resized";
export const SNAP_LAYOUT_HOVER_EVENT = "snap-layout-hover";

export const WINDOW_COMMANDS = {
  minimize: "plugin:window|minimize",
  toggleMaximize: "plugin:window|toggle_maximize",
  close: "plugin:window|close",
  isMaximized: "plugin:window|is_maximized",
  setFocus: "plugin:window|set_focus",
} as const;

export type WindowOperation = "minimize" | "toggleMaximize" | "close";

export function desktopBridge(): DesktopBridge | null {
  if (typeof window === "undefined") return null;
  const bridge = (window as unknown as Record<string, unknown>)[DESKTOP_BRIDGE_GLOBAL];
  return typeof bridge === "object" && bridge !== null ? (bridge as DesktopBridge) : null;
}

/**
 * Listens to a shell event and returns the function that stops listening. Listening completes
 * asynchronously; when the returned function runs first, the listener is released as soon as it
 * exists, so no handler outlives its component.
 */
export function subscribe<T>(
  bridge: DesktopBridge,
  event: string,
  handler: (payload: T) => void,
  onListenError: (error: unknown) => void = (error) => console.warn(`[desktop] listen to ${event} failed:`, error),
): () => void {
  let disposed = false;
  let unlisten: Unlisten | null = null;
  bridge
    .listen<T>(event, (message) => {
      if (!disposed) handler(message.payload);
    })
    .then((release) => {
      if (disposed) void release();
      else unlisten = release;
    })
    .catch(onListenError);
  return () => {
    disposed = true;
    if (unlisten) void unlisten();
    unlisten = null;
  };
}
