import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import type { EquipmentItem } from "../../model/equipment";
import { useProjectEquipment } from "../useProjectEquipment";

const state = vi.hoisted(() => ({
  sandbox: false,
  rows: [] as unknown[],
  reads: 0,
  deleted: [] as string[][],
  inserted: [] as unknown[],
  updated: [] as unknown[],
  releaseDelete: null as null | ((ok: boolean) => void),
  releaseUpdate: null as null | ((ok: boolean) => void),
  toasts: [] as string[],
  refusals: [] as string[],
}));

vi.mock("sonner", () => ({
  toast: Object.assign((text: string) => state.toasts.push(text), {
    success: (text: string) => state.toasts.push(text),
    error: (text: string) => state.toasts.push(`error: ${text}`),
  }),
}));
vi.mock("@/components/frame/PresetSandboxContext", () => ({
  useIsPresetSandbox: () => state.sandbox,
  refusePreviewWrite: (action: string) => state.refusals.push(action),
}));
vi.mock("@/lib/offline/useOfflineFallback", () => ({ useCacheQueryData: () => undefined, useOfflineFallback: () => undefined }));
vi.mock("../equipmentApi", () => ({
  fetchProjectEquipment: async () => {
    state.reads += 1;
    return state.rows;
  },
  insertEquipment: async (_project: string, input: unknown) => {
    state.inserted.push(input);
    return { id: "new", created_at: "e", ...(input as object) };
  },
  updateEquipmentRow: (id: string, changes: unknown) => {
    state.updated.push([id, changes]);
    return new Promise<void>((resolve, reject) => {
      state.releaseUpdate = (ok) => (ok ? resolve() : reject(Object.assign(new Error("denied"), { code: "42501" })));
    });
  },
  deleteEquipmentRows: (ids: string[]) => {
    state.deleted.push(ids);
    return new Promise<void>((resolve, reject) => {
      state.releaseDelete = (ok) => (ok ? resolve() : reject(Object.assign(new Error("denied"), { code: "42501" })));
    });
  },
}));

const item = (id: string) => ({ id, project_id: "p1", name: id, category: "camera", status: "needed", created_at: id }) as EquipmentItem;

type Hook = ReturnType<typeof useProjectEquipment>;

function mount() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
  return { client, ...renderHook(() => useProjectEquipment("p1"), { wrapper }) };
}

// Whether the list was only ever read once: a read asked for again shows as invalidated until it
// is answered, and as a second read after.
const readOnce = (client: QueryClient) => {
  expect(client.getQueryState(["project-equipment", "p1"])?.isInvalidated).toBe(false);
  expect(state.reads).toBe(1);
};

beforeEach(() => {
  Object.assign(state, {
    sandbox: false,
    rows: [item("a"), item("b"), item("c"), item("d")],
    reads: 0,
    releaseDelete: null,
    releaseUpdate: null,
    deleted: [],
    inserted: [],
    updated: [],
    toasts: [],
    refusals: [],
  });
});

describe("useProjectEquipment bulk delete", () => {
  it.each([
    [true, ["d"], "3 items removed"],
    [false, ["a", "b", "c", "d"], "error: "],
  ])("takes rows off at once; the server's answer ok=%s leaves %j", async (ok, remaining, toastStart) => {
    const { result } = mount();
    await waitFor(() => expect(result.current.equipment).toHaveLength(4));
    act(() => result.current.bulkDeleteEquipment.mutate(["a", "b", "c"]));
    await waitFor(() => expect(result.current.equipment.map((row) => row.id)).toEqual(["d"]));
    if (ok) state.rows = [item("d")];
    await act(async () => state.releaseDelete?.(ok));
    await waitFor(() => expect(result.current.equipment.map((row) => row.id)).toEqual(remaining));
    expect(state.toasts.some((text) => text.startsWith(toastStart))).toBe(true);
    expect(state.deleted).toEqual([["a", "b", "c"]]);
  });

  it("a refused removal puts the rows back and keeps what changed meanwhile on the others", async () => {
    const { result } = mount();
    await waitFor(() => expect(result.current.equipment).toHaveLength(4));
    act(() => result.current.bulkDeleteEquipment.mutate(["a", "b"]));
    await waitFor(() => expect(state.releaseDelete).not.toBeNull());
    act(() => result.current.updateEquipment.mutate({ id: "d", status: "confirmed" }));
    await waitFor(() => expect(state.releaseUpdate).not.toBeNull());
    await act(async () => state.releaseUpdate?.(true));
    await act(async () => state.releaseDelete?.(false));
    await waitFor(() => expect(result.current.equipment.map((row) => row.id)).toEqual(["a", "b", "c", "d"]));
    expect(result.current.equipment.find((row) => row.id === "d")?.status).toBe("confirmed");
  });

  it("does nothing for an empty list", async () => {
    const { result } = mount();
    await waitFor(() => expect(result.current.equipment).toHaveLength(4));
    await act(async () => expect(await result.current.bulkDeleteEquipment.mutateAsync([])).toEqual([]));
    expect(state.deleted).toEqual([]);
    expect(state.toasts).toEqual([]);
  });
});

describe("useProjectEquipment update", () => {
  it.each([
    [true, "confirmed"],
    [false, "needed"],
  ])("shows the change before the backend answers; the answer ok=%s leaves %s", async (ok, status) => {
    const { result } = mount();
    await waitFor(() => expect(result.current.equipment).toHaveLength(4));
    act(() => result.current.updateEquipment.mutate({ id: "b", status: "confirmed" }));
    await waitFor(() => expect(result.current.equipment.find((row) => row.id === "b")?.status).toBe("confirmed"));
    expect(state.updated).toEqual([["b", { status: "confirmed" }]]);
    if (ok)
      state.rows = state.rows.map((row) => ((row as EquipmentItem).id === "b" ? { ...(row as EquipmentItem), status: "confirmed" } : row));
    await act(async () => state.releaseUpdate?.(ok));
    await waitFor(() => expect(result.current.equipment.find((row) => row.id === "b")?.status).toBe(status));
    expect(result.current.equipment.map((row) => row.id)).toEqual(["a", "b", "c", "d"]);
  });
});

describe("useProjectEquipment keeps the cached list without reading it again", () => {
  const released = async (release: () => ((ok: boolean) => void) | null, ok: boolean) => {
    await waitFor(() => expect(release()).not.toBeNull());
    await act(async () => release()?.(ok));
  };
  const update = () => state.releaseUpdate;
  const remove = () => state.releaseDelete;
  const stored = () => () => undefined;

  it.each([
    ["a status change", (hook: Hook) => hook.updateEquipment, { id: "b", status: "confirmed" }, update, ["a", "b", "c", "d"]],
    ["a removal", (hook: Hook) => hook.deleteEquipment, "c", remove, ["a", "b", "d"]],
    ["a bulk removal", (hook: Hook) => hook.bulkDeleteEquipment, ["a", "d"], remove, ["b", "c"]],
    [
      "an added item",
      (hook: Hook) => hook.addEquipment,
      { name: "Dolly", category: "camera", quantity: 1, urgency: "medium" },
      stored,
      ["a", "b", "c", "d", "new"],
    ],
  ] as const)("%s stored by the backend", async (_name, mutation, input, release, ids) => {
    const { client, result } = mount();
    await waitFor(() => expect(result.current.equipment).toHaveLength(4));
    act(() => (mutation(result.current).mutate as (value: unknown) => void)(input));
    await released(release, true);
    await waitFor(() => expect(mutation(result.current).isSuccess).toBe(true));
    expect(result.current.equipment.map((row) => row.id)).toEqual(ids);
    readOnce(client);
  });

  it("a refused change takes back only itself, not the changes made after it", async () => {
    const { result } = mount();
    await waitFor(() => expect(result.current.equipment).toHaveLength(4));
    act(() => result.current.updateEquipment.mutate({ id: "a", status: "missing" }));
    await waitFor(() => expect(state.releaseUpdate).not.toBeNull());
    const refuseFirst = state.releaseUpdate;
    act(() => result.current.updateEquipment.mutate({ id: "b", status: "confirmed" }));
    act(() => result.current.updateEquipment.mutate({ id: "a", name: "Dolly" }));
    await waitFor(() => expect(state.updated).toHaveLength(3));
    await act(async () => state.releaseUpdate?.(true));
    await act(async () => refuseFirst?.(false));
    await waitFor(() => expect(state.toasts.some((text) => text.startsWith("error: "))).toBe(true));
    expect(result.current.equipment.slice(0, 2).map(({ id, name, status }) => ({ id, name, status }))).toEqual([
      { id: "a", name: "Dolly", status: "needed" },
      { id: "b", name: "b", status: "confirmed" },
    ]);
  });

  it("a refused change puts the stored value back without reading the list", async () => {
    const { client, result } = mount();
    await waitFor(() => expect(result.current.equipment).toHaveLength(4));
    act(() => result.current.updateEquipment.mutate({ id: "a", status: "missing" }));
    await released(update, false);
    await waitFor(() => expect(result.current.updateEquipment.isError).toBe(true));
    expect(result.current.equipment.find((row) => row.id === "a")?.status).toBe("needed");
    readOnce(client);
  });
});

describe("useProjectEquipment inside the preset sandbox", () => {
  it("writes nothing and says which action is preview-only", async () => {
    state.sandbox = true;
    const { result } = mount();
    await act(async () => {
      expect(await result.current.addEquipment.mutateAsync({ name: "Dolly", category: "grip", quantity: 1, urgency: "medium" })).toBeNull();
      expect(await result.current.bulkDeleteEquipment.mutateAsync(["a"])).toEqual([]);
      await result.current.updateEquipment.mutateAsync({ id: "a", name: "x" }).catch(() => undefined);
    });
    expect(state.refusals).toEqual(["Adding equipment", "Removing equipment", "Editing equipment"]);
    expect(state.inserted).toEqual([]);
    expect(state.deleted).toEqual([]);
    expect(state.updated).toEqual([]);
    expect(result.current.equipment).toEqual([]);
    expect(state.toasts).toEqual([]);
  });
});
