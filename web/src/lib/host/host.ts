// Which host runs the page: the desktop shell, the mobile app shell, the native Apple host, or a
// plain browser; and the origin that links leaving the app carry.
import { PUBLIC_APP_ORIGIN } from "../deployment/buildSettings";

// The global object the desktop shell's page bridge installs before the page's scripts run.
export const DESKTOP_BRIDGE_GLOBAL = "__REELMARK_DESKTOP__";
export const NATIVE_SHELL_HANDLER = "reelmarkShell";

// Origins on which a host shell serves the page from the local machine.
export const localAppOrigins: ReadonlySet<string> = new Set([
  "http://localhost:17421",
  "reelmark-asset://localhost",
  "http://reelmark-asset.localhost",
  "https://reelmark-asset.localhost",
  "reelmark-mobile://localhost",
]);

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
  return !isDesktop() && !isMobileNative() && !isNativeHosted();
}

// The mobile app shell's bridge, as far as the page reads it.
type MobileBridge = { isNativePlatform?: () => boolean; getPlatform?: () => string };
export const MOBILE_BRIDGE_GLOBAL = "__REELMARK_MOBILE__";
export const NATIVE_OS_GLOBAL = "__REELMARK_NATIVE_OS__";
export const AUTH_REDIRECT_URL = "reelmark://auth/callback";

export type HostPlatform = "desktop" | "ios" | "android" | "web";

function mobileBridge(): MobileBridge | null {
  if (typeof window === "undefined") return null;
  const bridge = (window as unknown as Record<string, unknown>)[MOBILE_BRIDGE_GLOBAL];
  return typeof bridge === "object" && bridge !== null ? (bridge as MobileBridge) : null;
}

function mobilePlatform(): "ios" | "android" | "web" {
  const bridge = mobileBridge();
  if (!bridge || typeof bridge.isNativePlatform !== "function" || !bridge.isNativePlatform()) return "web";
  const name = typeof bridge.getPlatform === "function" ? bridge.getPlatform() : "web";
  return name === "ios" || name === "android" ? name : "web";
}

export function isMobileNative(): boolean {
  return mobilePlatform() !== "web";
}

export function isIosNative(): boolean {
  return mobilePlatform() === "ios";
}

export function isAppShellHost(): boolean {
  return isDesktop() || isMobileNative();
}

export function getHostPlatform(): HostPlatform {
  return isDesktop() ? "desktop" : mobilePlatform();
}

export function getNativeOs(): { platform: string; major: number } | null {
  if (typeof window === "undefined") return null;
  const os = (window as unknown as Record<string, unknown>)[NATIVE_OS_GLOBAL];
  if (typeof os !== "object" || os === null) return null;
  const { platform, major } = os as Record<string, unknown>;
  return typeof platform === "string" && typeof major === "number" && Number.isFinite(major) ? { platform, major } : null;
}

export function getAuthRedirectUrl(): string {
  if (isAppShellHost()) return AUTH_REDIRECT_URL;
  return typeof window === "undefined" ? PUBLIC_APP_ORIGIN : window.location.origin;
}

// Links that leave the app must open on the public web app, never on a shell's local server.
export function getPublicAppOrigin(): string {
  if (typeof window === "undefined") return PUBLIC_APP_ORIGIN;
  const origin = window.location.origin;
  return localAppOrigins.has(origin) ? PUBLIC_APP_ORIGIN : origin;
}

export function buildInviteUrl(token: string): string {
  return `${getPublicAppOrigin()}/invite/${encodeURIComponent(token)}`;
}

const TEXT_ENTRY_SELECTOR = "input, textarea, select, [role='combobox'], [contenteditable]:not([contenteditable='false'])";

export function isTextEntryTarget(target: unknown): boolean {
  return typeof Element !== "undefined" && target instanceof Element && target.closest(TEXT_ENTRY_SELECTOR) !== null;
}
