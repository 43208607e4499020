// A stand-in for the shell's page bridge: records invocations and lets a test deliver events.
import { vi } from "vitest";

import type { BridgeEvent } from "@/lib/desktop/desktopBridge";

type Handler = (event: BridgeEvent<unknown>) => void;

export interface FakeBridge {
  invoke: ReturnType<typeof vi.fn<(command: string, args?: Record<string, unknown>) => Promise<unknown>>>;
  listen: (event: string, handler: Handler) => Promise<() => void>;
  emit: () => Promise<null>;
  deliver(event: string, payload: unknown): void;
  listenerCount(event: string): number;
  callsOf(command: string): unknown[];
}

export function installFakeBridge(answers: Record<string, () => Promise<unknown>> = {}): FakeBridge {
  const handlers = new Map<string, Set<Handler>>();
  const invoke = vi.fn((command: string, _args?: Record<string, unknown>) => (answers[command] ?? (() => Promise.resolve(null)))());
  const bridge: FakeBridge = {
    invoke,
    listen(event, handler) {
      const set = handlers.get(event) ?? new Set<Handler>();
      handlers.set(event, set);
      set.add(handler);
      return Promise.resolve(() => set.delete(handler));
    },
    emit: () => Promise.resolve(null),
    deliver(event, payload) {
      for (const handler of handlers.get(event) ?? []) handler({ event, id: 1, payload });
    },
    listenerCount: (event) => handlers.get(event)?.size ?? 0,
    callsOf: (command) => invoke.mock.calls.filter(([name]) => name === command).map(([, args]) => args),
  };
  (window as unknown as Record<string, unknown>).__REELMARK_DESKTOP__ = bridge;
  return bridge;
}

export function removeFakeBridge(): void {
  delete (window as unknown as Record<string, unknown>).__REELMARK_DESKTOP__;
}
