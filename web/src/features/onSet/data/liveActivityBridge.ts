// The phone's live activity (lock-screen widget) of a feed, reached through the native host's
// message handler "liveActivity". Outside the native host there is no activity to drive.
import { isMobileNative, isNativeHosted } from "@/lib/host/host";

import type { LiveActivityPayload } from "../model/liveActivityMessage";

type Handler = { postMessage(message: unknown): void };

export type BridgeAnswer = { supported: false } | { supported: true; started?: boolean; updated?: boolean; ended?: boolean };

function handler(): Handler | null {
  const webkit = (window as { webkit?: { messageHandlers?: Record<string, Handler | undefined> } }).webkit;
  const found = webkit?.messageHandlers?.liveActivity;
  return found && typeof found.postMessage === "function" ? found : null;
}

const insideNativeHost = () => typeof window !== "undefined" && (isMobileNative() || isNativeHosted());

function post(action: "start" | "update" | "end", payload: Partial<LiveActivityPayload>): boolean {
  const target = handler();
  if (!target) return false;
  try {
    target.postMessage({ action, ...payload });
  } catch (error) {
    console.error("[LiveFeed] the live activity refused a message", error);
  }
  return true;
}

export const liveActivityBridge = {
  startActivity(payload: LiveActivityPayload): BridgeAnswer {
    return insideNativeHost() ? { supported: true, started: post("start", payload) } : { supported: false };
  },
  updateActivity(payload: LiveActivityPayload): BridgeAnswer {
    return insideNativeHost() ? { supported: true, updated: post("update", payload) } : { supported: false };
  },
  endActivity(): BridgeAnswer {
    return insideNativeHost() ? { supported: true, ended: post("end", {}) } : { supported: false };
  },
};

export const hasLiveActivity = insideNativeHost;
