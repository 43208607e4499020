import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { SHOT_TABLE_DEFINITION } from "../../model/tableDefinition";
import { LAYOUT_SAVE_FAILED, useTableLayoutPreferences } from "../useTableLayoutPreferences";

const backend = vi.hoisted(() => ({
  upserts: [] as { values: Record<string, unknown>; settle: (error: { message: string } | null) => void }[],
  toastError: vi.fn(),
}));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u1" } }) }));
vi.mock("sonner", () => ({ toast: { error: backend.toastError } }));
vi.mock("@/lib/backend/supabase", () => {
  const read = { select: () => read, eq: () => read, maybeSingle: async () => ({ data: null, error: null }) };
  return {
    supabase: {
      from: () => ({
        ...read,
        upsert: (values: Record<string, unknown>) =>
          new Promise((resolve) => backend.upserts.push({ values, settle: (error) => resolve({ error }) })),
      }),
    },
  };
});

function setup() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
  return renderHook(() => useTableLayoutPreferences("shotlist", "p1", true, SHOT_TABLE_DEFINITION), { wrapper });
}

beforeEach(() => {
  backend.upserts.length = 0;
  backend.toastError.mockReset();
});

describe("the shot table's stored layout", () => {
  it("writes quick changes one after another, the second holding the first", async () => {
    const { result } = setup();
    await waitFor(() => expect(result.current.isLoaded).toBe(true));
    act(() => {
      result.current.save({ visibleColumns: ["shot", "actions"] });
      result.current.save({ columnOrder: ["type", "shot", "actions"] });
    });
    await waitFor(() => expect(result.current.layout.visibleColumns).toEqual(["shot", "actions"]));
    await waitFor(() => expect(backend.upserts).toHaveLength(1));
    backend.upserts[0]!.settle(null);
    await waitFor(() => expect(backend.upserts).toHaveLength(2));
    expect(backend.upserts[1]!.values).toMatchObject({ visible_columns: ["shot", "actions"], column_order: ["type", "shot", "actions"] });
    backend.upserts[1]!.settle(null);
    expect(backend.toastError).not.toHaveBeenCalled();
  });

  it("reports a failed newest write, and not an older one that a newer write replaces", async () => {
    const { result } = setup();
    await waitFor(() => expect(result.current.isLoaded).toBe(true));
    act(() => {
      result.current.save({ visibleColumns: ["shot", "actions"] });
      result.current.save({ visibleColumns: ["shot", "notes", "actions"] });
    });
    await waitFor(() => expect(backend.upserts).toHaveLength(1));
    backend.upserts[0]!.settle({ message: "offline" });
    await waitFor(() => expect(backend.upserts).toHaveLength(2));
    expect(backend.toastError).not.toHaveBeenCalled();
    backend.upserts[1]!.settle({ message: "permission denied" });
    await waitFor(() => expect(backend.toastError).toHaveBeenCalledWith(LAYOUT_SAVE_FAILED, { description: "permission denied" }));
  });
});
