import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, renderHook, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactNode } from "react";
import { createMemoryRouter, RouterProvider } from "react-router-dom";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { getToasts, dismissToast } from "@/lib/toast/toastStore";
import { PRESET_PROJECT_ID as P } from "@/lib/preset/presetProject";
import { PresetSandboxProvider, usePresetSandbox } from "@/components/frame/PresetSandboxContext";
import { PresetSandboxStatusBar } from "../PresetSandboxStatusBar";
import { projectPresetKey } from "@/lib/preset/projectPreset";
import { presetSandboxEntries, seedPresetSandbox } from "../seedPresetSandbox";

// The profiles row as the backend holds it, and every update sent to it.
const backend = vi.hoisted(() => ({
  user: { id: "user-1" } as { id: string } | null,
  preset: null as unknown,
  updates: [] as unknown[],
  failUpdate: null as string | null,
  updatedRows: 1,
  gate: null as Promise<void> | null,
}));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: backend.user }) }));

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: (table: string) => {
      if (table !== "profiles") throw new Error(`unexpected table ${table}`);
      return {
        select: () => ({ eq: () => ({ maybeSingle: async () => ({ data: { project_preset: backend.preset }, error: null }) }) }),
        update: (payload: unknown) => ({
          eq: () => ({
            select: async () => {
              await backend.gate;
              if (backend.failUpdate) return { data: null, error: { message: backend.failUpdate } };
              backend.updates.push(payload);
              return { data: Array.from({ length: backend.updatedRows }, () => ({ id: "user-1" })), error: null };
            },
          }),
        }),
      };
    },
  },
}));

let client: QueryClient;
beforeEach(() => {
  client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
});
afterEach(() => {
  Object.assign(backend, { user: { id: "user-1" }, preset: null, updates: [], failUpdate: null, updatedRows: 1, gate: null });
  dismissToast();
});

function wrapper({ children }: { children: ReactNode }) {
  return (
    <QueryClientProvider client={client}>
      <PresetSandboxProvider active>{children}</PresetSandboxProvider>
    </QueryClientProvider>
  );
}

const lastToast = () => getToasts()[0];

describe("seedPresetSandbox", () => {
  const now = new Date("2026-03-10T12:00:00Z");

  it("writes the sample project under the keys the pages and widgets read", () => {
    seedPresetSandbox(client, now);
    const data = (key: unknown[]) => client.getQueryData(key);
    expect(data(["project", P])).toMatchObject({ title: "Preset Sandbox: Lorem Ipsum", user_id: "preset-sandbox-user", currency: "USD" });
    expect(data(["projects", "preset-sandbox-user"])).toHaveLength(1);
    expect(data(["scenes", P])).toHaveLength(4);
    expect(data(["shotlist-shots", P, "preset-sandbox-version"])).toHaveLength(12);
    expect(data(["project-cast", P])).toHaveLength(5);
    expect(data(["project-crew", P])).toHaveLength(6);
    expect(data(["project-equipment", P])).toHaveLength(10);
    expect(data(["gear-summary", P])).toEqual({
      total_items: 10,
      total_quantity: 10,
      next_pickups: [
        { id: "preset-gear-3", name: "Dana Dolly Kit", pickup_date: "2026-03-11" },
        { id: "preset-gear-7", name: "Sennheiser MKH 416", pickup_date: "2026-03-11" },
      ],
      overdue_dropoffs: [],
      by_department: ["camera", "grip", "lighting", "sound", "wardrobe"].map((department) => ({ department, count: 2, qty: 2 })),
      by_urgency: [
        { urgency: "high", count: 4 },
        { urgency: "low", count: 3 },
        { urgency: "medium", count: 3 },
      ],
    });
    expect(data(["project-tech-summary", P])).toMatchObject({ item_count: 10, total_watts: 1250, estimated_circuits_120v: 1 });
    expect(data(["widget", "shot-completion", P])).toEqual({ total_shots: 12, completed_shots: 4, completion_percent: 33 });
    expect(data(["project-owner", P])).toBe("preset-sandbox-user");
    for (const id of ["preset-callsheet-1", "preset-callsheet-2"]) {
      expect(data(["callsheet-versions", id])).toEqual([]);
      expect(data(["callsheet-shares", id])).toEqual([]);
    }
    expect(data(["shoot-day-detail", "preset-shoot-day-2"])).toMatchObject({ label: "Day 2", date: "2026-03-12" });
  });

  it("gives the readiness widget the scenes with and without a duration", () => {
    seedPresetSandbox(client, now);
    expect(client.getQueryData(["widget", "scene-readiness", P])).toEqual([
      { scene_number: "1", heading: "Scene 1: Lorem Ipsum", shot_count: 3, has_duration: false, is_ready: false },
      { scene_number: "2", heading: "Scene 2: Dolor Sit Amet", shot_count: 3, has_duration: true, is_ready: true },
      { scene_number: "3", heading: "Scene 3: Consectetur Adipiscing", shot_count: 3, has_duration: true, is_ready: true },
      { scene_number: "4", heading: "Scene 4: Sed Do Eiusmod", shot_count: 3, has_duration: false, is_ready: false },
    ]);
  });

  it("gives the crew, gear, countdown and coverage widgets figures of the sample", () => {
    seedPresetSandbox(client, now);
    const data = (name: string) => client.getQueryData(["widget", name, P]);
    expect(data("crew-status")).toMatchObject({ total: 6, confirmed: 5 });
    expect(data("pending-crew")).toEqual([expect.objectContaining({ name: "Quintus Ennius" })]);
    expect(data("equipment-by-cat")).toHaveLength(10);
    expect(data("lighting-setup")).toHaveLength(2);
    expect(data("missing-equipment")).toHaveLength(3);
    expect(data("camera-lens")).toHaveLength(12);
    // The first shoot day is tomorrow.
    expect(data("production-countdown")).toMatchObject({ daysUntil: 1, startDate: "2026-03-11" });
    expect(client.getQueryData(["coverage-tracker", P, "active"])).toHaveLength(4);
  });

  it("keeps each call sheet's planning record between its markers, readable as JSON", () => {
    seedPresetSandbox(client, now);
    const sheets = client.getQueryData<{ notes: string; status: string; general_call_time: string }[]>(["callsheets", P]) ?? [];
    expect(sheets.map((s) => [s.status, s.general_call_time])).toEqual([
      ["published", "07:00"],
      ["draft", "09:00"],
    ]);
    const record = JSON.parse(/<RK_CALLSHEET_V5>(.*)<\/RK_CALLSHEET_V5>$/.exec(sheets[0]!.notes)![1]!) as {
      schedule: { type: string; durationMinutes: number }[];
      walkieChannels: unknown[];
      locations: unknown[];
    };
    expect(record.schedule.map((item) => [item.type, item.durationMinutes])).toEqual([
      ["crew_call", 30],
      ["scene", 90],
      ["scene", 75],
      ["lunch", 60],
      ["scene", 80],
      ["wrap", 30],
    ]);
    expect(record.walkieChannels).toHaveLength(3);
    expect(record.locations).toHaveLength(2);
  });

  it("balances the finance sample: departments add up to the total budget", () => {
    seedPresetSandbox(client, now);
    const settings = client.getQueryData<{ total_budget: number }>(["finance", P, "settings"]);
    const departments = client.getQueryData<{ budget: number }[]>(["finance", P, "departments"]) ?? [];
    expect(departments.reduce((sum, d) => sum + d.budget, 0)).toBe(settings?.total_budget);
    expect(client.getQueryData(["finance", P, "lines"])).toHaveLength(10);
    expect(client.getQueryData(["finance", P, "shoot_day_crew"])).toHaveLength(8);
  });

  it("produces no key twice", () => {
    const keys = presetSandboxEntries(now).map(([key]) => JSON.stringify(key));
    expect(new Set(keys).size).toBe(keys.length);
  });
});

describe("the preset draft", () => {
  it("starts as the stored preset and is dirty only while it differs from it", async () => {
    backend.preset = { defaultViews: { shotlist: "cards" } };
    const { result } = renderHook(() => usePresetSandbox(), { wrapper });
    await waitFor(() => expect(result.current.draft).toEqual({ defaultViews: { shotlist: "cards" } }));
    expect(result.current.isDirty).toBe(false);
    act(() => result.current.setDefaultView("shotlist", "table"));
    expect(result.current.isDirty).toBe(true);
    act(() => result.current.setDefaultView("shotlist", "cards"));
    expect(result.current.isDirty).toBe(false);
    act(() => result.current.setColumnConfig("gear", { widths: { name: 200 } }));
    act(() => result.current.resetDraft());
    expect(result.current.draft).toEqual({ defaultViews: { shotlist: "cards" } });
  });

  it("leaves the draft alone when the same overview blocks or toolbar are set again", async () => {
    backend.preset = { overviewBlocks: [{ type: "shot-completion" }], toolbar: { gear: { leftOrder: ["sort"] } } };
    const { result } = renderHook(() => usePresetSandbox(), { wrapper });
    await waitFor(() => expect(result.current.draft.overviewBlocks).toHaveLength(1));
    const before = result.current.draft;
    act(() => result.current.setOverviewBlocks([{ type: "shot-completion" }]));
    act(() => result.current.setToolbarConfig("gear", { leftOrder: ["sort"] }));
    expect(result.current.draft).toBe(before);
    act(() => result.current.setCustomColumnVisibility("shotlist", "lens", false));
    expect(result.current.draft.customColumnVisibility).toEqual({ shotlist: { lens: false } });
  });

  it("saves the draft into the user's row, caches it as the stored preset and reports it", async () => {
    const { result } = renderHook(() => usePresetSandbox(), { wrapper });
    await waitFor(() => expect(client.getQueryData(projectPresetKey("user-1"))).toEqual({}));
    act(() => result.current.setOverviewLayout({ kind: "builtin", builtinId: "production" }));
    await act(() => result.current.savePreset());
    expect(backend.updates).toEqual([{ project_preset: { overviewLayout: { kind: "builtin", builtinId: "production" } } }]);
    expect(client.getQueryData(projectPresetKey("user-1"))).toEqual({ overviewLayout: { kind: "builtin", builtinId: "production" } });
    expect(result.current.isDirty).toBe(false);
    expect(lastToast()?.title).toBe("Project preset saved");
  });

  it.each([
    ["the backend's error message", "permission denied for table profiles", 1, "permission denied for table profiles"],
    ["a save that no row took", null, 0, "Could not save preset"],
  ])("reports %s when the save fails, and keeps the draft dirty", async (_name, failure, rows, message) => {
    Object.assign(backend, { failUpdate: failure, updatedRows: rows });
    const { result } = renderHook(() => usePresetSandbox(), { wrapper });
    await waitFor(() => expect(client.getQueryData(projectPresetKey("user-1"))).toEqual({}));
    act(() => result.current.setDefaultView("gear", "cards"));
    await act(() => result.current.savePreset());
    expect(lastToast()).toMatchObject({ title: message, variant: "destructive" });
    expect(result.current.isDirty).toBe(true);
    expect(result.current.isSaving).toBe(false);
  });

  it("asks to sign in and writes nothing without a user", async () => {
    backend.user = null;
    const { result } = renderHook(() => usePresetSandbox(), { wrapper });
    await act(() => result.current.savePreset());
    expect(lastToast()?.title).toBe("Sign in to save your preset");
    expect(backend.updates).toEqual([]);
  });

  it("answers inert defaults outside a provider", async () => {
    const { result } = renderHook(() => usePresetSandbox());
    act(() => result.current.setDefaultView("gear", "cards"));
    await result.current.savePreset();
    expect(result.current).toMatchObject({ isPresetSandbox: false, draft: {}, isDirty: false, isSaving: false });
    expect(backend.updates).toEqual([]);
  });
});

describe("PresetSandboxStatusBar", () => {
  function DraftChanger() {
    const { setDefaultView } = usePresetSandbox();
    return <button onClick={() => setDefaultView("gear", "cards")}>change</button>;
  }

  function showBar() {
    const router = createMemoryRouter(
      [
        {
          path: "/project/:id",
          element: (
            <>
              <PresetSandboxStatusBar />
              <DraftChanger />
            </>
          ),
        },
        { path: "/settings", element: <p>settings</p> },
      ],
      { initialEntries: [`/project/${P}`] },
    );
    render(<RouterProvider router={router} />, { wrapper });
    return router;
  }

  it("names the sandbox and offers reset and save only while the draft differs", async () => {
    showBar();
    expect(screen.getByRole("status")).toHaveTextContent("Preset sandbox · view-only");
    const save = screen.getByRole("button", { name: "Save" });
    const reset = screen.getByRole("button", { name: "Reset draft" });
    expect(save).toBeDisabled();
    expect(reset).toBeDisabled();
    await waitFor(() => expect(client.getQueryData(projectPresetKey("user-1"))).toEqual({}));
    await userEvent.click(screen.getByRole("button", { name: "change" }));
    expect(save).toBeEnabled();
    await userEvent.click(reset);
    expect(save).toBeDisabled();
  });

  it("shows Saving while the save runs and is done once the preset is stored", async () => {
    showBar();
    await waitFor(() => expect(client.getQueryData(projectPresetKey("user-1"))).toEqual({}));
    await userEvent.click(screen.getByRole("button", { name: "change" }));
    let release = () => {};
    backend.gate = new Promise((resolve) => (release = resolve));
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(await screen.findByRole("button", { name: "Saving" })).toBeDisabled();
    expect(screen.getByRole("button", { name: "Reset draft" })).toBeDisabled();
    act(() => release());
    expect(await screen.findByRole("button", { name: "Save" })).toBeDisabled();
    expect(backend.updates).toHaveLength(1);
  });

  it("leaves the sandbox for the preset settings", async () => {
    const router = showBar();
    await userEvent.click(screen.getByRole("button", { name: "Exit sandbox" }));
    expect(`${router.state.location.pathname}${router.state.location.search}`).toBe("/settings?tab=preset");
  });
});
