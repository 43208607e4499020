// Local switches that run the tabs model and keep-alive panes outside the desktop shell, or let
// every pane see the live location. A URL parameter "1" or "0" sets or clears the stored switch.
import { readKey, removeKey, writeKey } from "@/lib/auth/authStorage";

function readSwitch(parameter: string, storageKey: string): boolean {
  if (typeof window === "undefined") return false;
  let value: string | null;
  try {
    value = new URLSearchParams(window.location.search).get(parameter);
  } catch {
    return false;
  }
  if (value === "1") {
    writeKey("local", storageKey, "1");
    return true;
  }
  if (value === "0") {
    removeKey("local", storageKey);
    return false;
  }
  return readKey("local", storageKey) === "1";
}

export function isKeepAliveEnabled(): boolean {
  return readSwitch("keepalive", "ff:desktop-keepalive");
}

export function isKeepAliveLeakEnabled(): boolean {
  return readSwitch("keepaliveLeak", "ff:desktop-keepalive-leak");
}
