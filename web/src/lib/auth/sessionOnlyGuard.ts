// "Remember me" off: in a plain browser the session ends whenever the page unloads.
import { backendSessionKeys, isSessionOnly, removeKey } from "./authStorage";
import { isPlainWeb } from "../host/host";

export function installSessionOnlyGuard(): void {
  if (typeof window === "undefined" || !isPlainWeb()) return;
  window.addEventListener("beforeunload", () => {
    if (!isSessionOnly()) return;
    for (const key of backendSessionKeys()) removeKey("local", key);
  });
}
