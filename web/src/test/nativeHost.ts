// Installs (or removes) the native host's message handler, recording what the page posts.
import { vi } from "vitest";

export function installNativeHost() {
  const postMessage = vi.fn();
  (window as { webkit?: unknown }).webkit = { messageHandlers: { reelmarkShell: { postMessage } } };
  return postMessage;
}

export function removeNativeHost(): void {
  delete (window as { webkit?: unknown }).webkit;
}
