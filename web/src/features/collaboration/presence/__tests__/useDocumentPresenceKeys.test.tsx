import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { describe, expect, it, vi } from "vitest";

import { useDocumentPresenceKeys } from "../data/useDocumentPresenceKeys";

const backend = vi.hoisted(() => {
  type Handler = { event: string; callback: () => void };
  const channels: { topic: string; state: string; handlers: Handler[] }[] = [];
  const keyRows: { current: unknown[] } = { current: [] };
  const supabase = {
    rpc: vi.fn(async () => ({ data: keyRows.current, error: null })),
    channel(name: string) {
      const channel = {
        topic: `realtime:${name}`,
        state: "closed",
        handlers: [] as Handler[],
        on(_type: string, filter: { event: string }, callback: () => void) {
          channel.handlers.push({ event: filter.event, callback });
          return channel;
        },
      };
      channels.push(channel);
      return channel;
    },
    getChannels: () => channels,
    removeChannel: vi.fn(async () => "ok"),
  };
  /** The document room's broadcast arriving on the page. */
  const broadcast = (room: string, event: string) => {
    for (const channel of channels.filter((c) => c.topic === `realtime:${room}`)) {
      for (const handler of channel.handlers) if (handler.event === event) handler.callback();
    }
  };
  return { supabase, keyRows, broadcast };
});

vi.mock("@/lib/backend/supabase", () => ({ supabase: backend.supabase }));

const KEY_A = "a".repeat(64);
const KEY_B = "b".repeat(64);

describe("useDocumentPresenceKeys", () => {
  it("keeps only well-formed keys and reads them again when the document's share links change", async () => {
    backend.keyRows.current = [
      { presence_key: KEY_A, created_at: "2026-12-17T07:00:00Z" },
      { presence_key: KEY_A.toUpperCase(), created_at: "2026-12-17T07:00:00Z" },
      { presence_key: "abc", created_at: "2026-12-17T07:00:00Z" },
      KEY_B,
    ];
    const client = new QueryClient();
    const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
    const { result, unmount } = renderHook(() => useDocumentPresenceKeys("doc-1", true), { wrapper });
    expect(result.current).toEqual([]);
    await waitFor(() => expect(result.current).toEqual([KEY_A]));
    expect(backend.supabase.rpc).toHaveBeenCalledWith("get_document_presence_keys", { p_document_id: "doc-1" });

    backend.keyRows.current = [{ presence_key: KEY_A }, { presence_key: KEY_B }];
    act(() => backend.broadcast("richdoc:doc-1", "share-links-changed"));
    await waitFor(() => expect(result.current).toEqual([KEY_A, KEY_B]));
    unmount();
  });

  it("asks nothing while disabled", () => {
    backend.supabase.rpc.mockClear();
    const client = new QueryClient();
    const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
    const { result } = renderHook(() => useDocumentPresenceKeys("doc-2", false), { wrapper });
    expect(result.current).toEqual([]);
    expect(backend.supabase.rpc).not.toHaveBeenCalled();
  });
});
