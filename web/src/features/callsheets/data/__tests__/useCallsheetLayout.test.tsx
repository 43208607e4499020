import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { PresetSandboxProvider } from "@/components/frame/PresetSandboxContext";

import { defaultCallsheetLayout, type CallsheetLayout } from "../../model/layout";
import { LAYOUT_SAVE_DELAY_MS } from "../layoutSaveQueue";
import { useCallsheetLayout } from "../useCallsheetLayout";

// The stored layout column of each call sheet, and every layout write in order.
const backend = vi.hoisted(() => ({
  stored: {} as Record<string, unknown>,
  writes: [] as { id: string; layout: unknown }[],
  failWith: null as string | null,
}));
const toasts = vi.hoisted(() => ({ errors: [] as string[] }));

vi.mock("sonner", () => ({ toast: { error: (text: string) => toasts.errors.push(text) } }));
vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "user-1" } }) }));
vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: () => ({
      select: () => ({
        eq: (_column: string, id: string) => ({
          single: async () => ({ data: { layout: backend.stored[id] ?? null }, error: null }),
        }),
      }),
      update: ({ layout }: { layout: unknown }) => ({
        eq: (_column: string, id: string) => ({
          select: () => ({
            single: async () => {
              if (backend.failWith) return { data: null, error: { message: backend.failWith } };
              backend.writes.push({ id, layout });
              backend.stored[id] = layout;
              return { data: { layout }, error: null };
            },
          }),
        }),
      }),
    }),
  },
}));

afterEach(() => {
  vi.useRealTimers();
  Object.assign(backend, { stored: {}, writes: [], failWith: null });
  toasts.errors = [];
});

// A layout told apart by its one page's id.
const layoutNamed = (name: string): CallsheetLayout => ({ ...defaultCallsheetLayout(), pages: [{ id: name, blocks: [] }] });

async function open(callsheetId: string, { sandbox = false } = {}) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <QueryClientProvider client={client}>
      <PresetSandboxProvider active={sandbox}>{children}</PresetSandboxProvider>
    </QueryClientProvider>
  );
  const hook = renderHook(({ id }) => useCallsheetLayout(id), { wrapper, initialProps: { id: callsheetId } });
  await waitFor(() => expect(hook.result.current.layout).not.toBeNull());
  return { ...hook, client };
}

// Lets the write's promise settle after the timers ran.
const settle = () => act(async () => {});

describe("useCallsheetLayout", () => {
  it("opens an empty stored layout as the default one, and a stored one as it is", async () => {
    backend.stored = { a: {}, b: layoutNamed("stored-page") };
    const empty = await open("a");
    expect(empty.result.current.isLayoutEmpty).toBe(true);
    expect(empty.result.current.layout?.pages[0]?.blocks.map((block) => block.type)).toEqual(["header", "schedule_grid", "cast_list"]);
    const stored = await open("b");
    expect(stored.result.current.isLayoutEmpty).toBe(false);
    expect(stored.result.current.layout?.pages[0]?.id).toBe("stored-page");
  });

  it("opens a sheet not laid out yet with the same default layout on every visit", async () => {
    backend.stored = { a: null };
    const first = await open("a");
    const again = await open("a");
    expect(again.result.current.layout).toEqual(first.result.current.layout);
    expect(backend.writes).toEqual([]);
  });

  it("writes five quick edits once, with the last layout, 800 ms after the last", async () => {
    backend.stored = { a: layoutNamed("start") };
    const { result, client } = await open("a");
    vi.useFakeTimers();
    for (const name of ["e1", "e2", "e3", "e4", "e5"]) {
      act(() => result.current.updateLayout(layoutNamed(name)));
      act(() => vi.advanceTimersByTime(150));
    }
    expect(result.current.layout?.pages[0]?.id).toBe("e5");
    act(() => vi.advanceTimersByTime(LAYOUT_SAVE_DELAY_MS - 151));
    expect(backend.writes).toEqual([]);
    act(() => vi.advanceTimersByTime(1));
    await settle();
    expect(backend.writes.map((write) => [write.id, (write.layout as CallsheetLayout).pages[0]?.id])).toEqual([["a", "e5"]]);
    expect(client.getQueryData(["callsheet-layout", "a"])).toMatchObject({ isLayoutEmpty: false });
  });

  it("writes a pending layout to its own sheet when the editor switches to another", async () => {
    backend.stored = { a: layoutNamed("a-start"), b: layoutNamed("b-stored") };
    const { result, rerender } = await open("a");
    act(() => result.current.updateLayout(layoutNamed("a-edited")));
    rerender({ id: "b" });
    await waitFor(() => expect(result.current.layout?.pages[0]?.id).toBe("b-stored"));
    expect(backend.writes.map((write) => [write.id, (write.layout as CallsheetLayout).pages[0]?.id])).toEqual([["a", "a-edited"]]);
    expect((backend.stored.b as CallsheetLayout).pages[0]?.id).toBe("b-stored");
  });

  it("writes a pending layout at once when the editor closes", async () => {
    backend.stored = { a: layoutNamed("start") };
    const { result, unmount } = await open("a");
    act(() => result.current.updateLayout(layoutNamed("last")));
    unmount();
    await waitFor(() => expect(backend.writes).toHaveLength(1));
    expect((backend.writes[0]?.layout as CallsheetLayout).pages[0]?.id).toBe("last");
  });

  it("keeps the local copy when a save fails and says why", async () => {
    backend.stored = { a: layoutNamed("start") };
    backend.failWith = "permission denied for table callsheets";
    const { result, unmount } = await open("a");
    act(() => result.current.updateLayout(layoutNamed("kept")));
    unmount();
    await waitFor(() => expect(toasts.errors).toEqual(["Failed to save layout: permission denied for table callsheets"]));
    expect(result.current.layout?.pages[0]?.id).toBe("kept");
  });

  it("keeps its first copy when the stored layout is read again", async () => {
    backend.stored = { a: {} };
    const { result, client } = await open("a");
    const first = result.current.layout;
    await act(() => client.refetchQueries({ queryKey: ["callsheet-layout", "a"] }));
    expect(result.current.layout).toBe(first);
  });

  it("writes nothing inside the preset sandbox", async () => {
    const { result, client, unmount } = await open("a", { sandbox: true });
    act(() => result.current.updateLayout(layoutNamed("preview")));
    unmount();
    await settle();
    expect(backend.writes).toEqual([]);
    expect(client.getQueryData(["callsheet-layout", "a"])).toMatchObject({ isLayoutEmpty: false });
  });
});
