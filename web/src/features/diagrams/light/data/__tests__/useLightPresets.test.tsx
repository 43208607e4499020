import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { presetColumns, type LightPresetFields } from "../../model/lightPresets";
import { useLightPresets } from "../useLightPresets";

type Answer = { data: unknown; error: { code?: string; message: string } | null };

// The backend client's table calls, each recorded with its arguments; the answer to an awaited
// chain comes from `db.answer`, given the operations chained.
const db = vi.hoisted(() => ({
  user: { id: "u1" } as { id: string } | null,
  calls: [] as unknown[][][],
  answer: (() => ({ data: [], error: null })) as (ops: string[]) => Answer,
  toasts: [] as { title?: string; description?: string }[],
}));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: db.user }) }));
vi.mock("@/lib/toast/toastStore", () => ({ toast: (fields: { title?: string }) => db.toasts.push(fields) }));
vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: (table: string) => {
      const calls: unknown[][] = [["from", table]];
      db.calls.push(calls);
      const chain: Record<string, unknown> = {
        then: (done: (value: Answer) => unknown, fail: (reason: unknown) => unknown) =>
          Promise.resolve(db.answer(calls.map((call) => call[0] as string))).then(done, fail),
      };
      for (const op of ["select", "eq", "order", "insert", "update", "delete", "single"]) {
        chain[op] = (...args: unknown[]) => {
          calls.push([op, ...args]);
          return chain;
        };
      }
      return chain;
    },
  },
}));

const fields: LightPresetFields = {
  fixture: "tungsten",
  attachment: "barndoors",
  gobo: "none",
  support: "lightstand",
  beamMode: "cct",
  beamHex: "#FFC894",
  beamCct: 3200,
  beamDuv: 0,
  beamHue: 0,
  beamSat: 0,
  beamIntensity: 0.6,
  beamAngleDeg: 30,
};
const storedRow = (id: string, name: string, extra: Record<string, unknown> = {}) => ({
  id,
  user_id: "u1",
  name,
  ...presetColumns(fields),
  ...extra,
});

function mount() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
  return renderHook(() => useLightPresets(), { wrapper });
}

const listCalls = () => db.calls.filter((calls) => calls.some((call) => call[0] === "order"));

beforeEach(() => {
  db.user = { id: "u1" };
  db.calls = [];
  db.answer = () => ({ data: [], error: null });
  db.toasts = [];
});

describe("useLightPresets", () => {
  it("lists the user's readable presets by name and leaves out rows of unknown fixtures", async () => {
    db.answer = () => ({ data: [storedRow("a", "Fill"), storedRow("b", "Future", { fixture: "hmi-18k" })], error: null });
    const { result } = mount();
    await waitFor(() => expect(result.current.presets.map((preset) => preset.name)).toEqual(["Fill"]));
    expect(listCalls()[0]).toEqual([
      ["from", "light_presets"],
      ["select", "*"],
      ["eq", "user_id", "u1"],
      ["order", "name", { ascending: true }],
    ]);
  });

  it("creates a preset for the user, hands it back and refetches the list", async () => {
    db.answer = (ops) => (ops.includes("insert") ? { data: storedRow("n", "Rim"), error: null } : { data: [], error: null });
    const { result } = mount();
    await waitFor(() => expect(result.current.isLoading).toBe(false));
    const created = await act(() => result.current.createPreset({ name: "Rim", fields }));
    expect(created).toEqual({ id: "n", name: "Rim", ...fields });
    const insert = db.calls.find((calls) => calls.some((call) => call[0] === "insert"));
    expect(insert?.[1]).toEqual(["insert", { user_id: "u1", name: "Rim", ...presetColumns(fields) }]);
    await waitFor(() => expect(listCalls()).toHaveLength(2));
  });

  it("updates only the user's row with the same id", async () => {
    db.answer = (ops) => (ops.includes("update") ? { data: storedRow("a", "Soft rim"), error: null } : { data: [], error: null });
    const { result } = mount();
    await act(() => result.current.updatePreset({ id: "a", name: "Soft rim", fields }));
    const update = db.calls.find((calls) => calls.some((call) => call[0] === "update"));
    expect(update?.slice(2, 4)).toEqual([
      ["eq", "id", "a"],
      ["eq", "user_id", "u1"],
    ]);
  });

  it.each([
    [
      "create",
      { code: "23505", message: "duplicate key" },
      'You already have a preset named "Key"',
      'You already have a preset named "Key"',
    ],
    ["create", { code: "XX000", message: "server failed" }, 'The preset "Key" was not saved', "server failed"],
    [
      "update",
      { code: "23505", message: "duplicate key" },
      'You already have a preset named "Key"',
      'You already have a preset named "Key"',
    ],
    ["update", { code: "XX000", message: "server failed" }, 'The preset "Key" was not updated', "server failed"],
    ["delete", { code: "XX000", message: "server failed" }, "The preset was not deleted", "server failed"],
  ] as const)("a failed %s (%j) toasts %j and rejects", async (operation, error, title, message) => {
    db.answer = (ops) => (ops.includes("order") ? { data: [], error: null } : { data: null, error });
    const { result } = mount();
    await waitFor(() => expect(result.current.isLoading).toBe(false));
    const write =
      operation === "create"
        ? result.current.createPreset({ name: "Key", fields })
        : operation === "update"
          ? result.current.updatePreset({ id: "a", name: "Key", fields })
          : result.current.deletePreset("a");
    await act(() => expect(write).rejects.toThrow(message));
    expect(db.toasts[0]?.title).toBe(title);
  });

  it("fails a write whose row cannot be read back", async () => {
    db.answer = (ops) =>
      ops.includes("insert") ? { data: storedRow("n", "Rim", { beam_hex: "warm" }), error: null } : { data: [], error: null };
    const { result } = mount();
    await act(() =>
      expect(result.current.createPreset({ name: "Rim", fields })).rejects.toThrow("The saved preset could not be read back"),
    );
    expect(db.toasts[0]?.title).toBe('The preset "Rim" was not saved');
  });

  it("reads nothing and writes nothing while signed out", async () => {
    db.user = null;
    const { result } = mount();
    await act(() => expect(result.current.createPreset({ name: "Rim", fields })).rejects.toThrow("Not signed in"));
    await act(() => expect(result.current.deletePreset("a")).rejects.toThrow("Not signed in"));
    expect(result.current.presets).toEqual([]);
    expect(db.calls).toEqual([]);
  });
});
