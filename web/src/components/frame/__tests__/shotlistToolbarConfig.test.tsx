import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { dismissToast, getToasts } from "@/lib/toast/toastStore";
import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";
import { PresetSandboxProvider, usePresetSandbox } from "../PresetSandboxContext";
import { ShotlistToolbarConfigProvider, useShotlistToolbarConfig } from "../ShotlistToolbarConfig";

// The user's settings row and stored preset, and every merge patch sent for the preference object.
const backend = vi.hoisted(() => ({
  preferences: {} as Record<string, unknown>,
  preset: null as unknown,
  patches: [] as unknown[],
  failMerge: false,
}));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "user-1" } }) }));

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: (table: string) => ({
      select: () => ({
        eq: () => ({
          maybeSingle: async () =>
            table === "profiles"
              ? { data: { project_preset: backend.preset }, error: null }
              : { data: { user_id: "user-1", shotlist_toolbar_config: backend.preferences }, error: null },
        }),
      }),
    }),
    rpc: async (name: string, args: { p_patch: unknown }) => {
      if (name !== "merge_user_preferences") throw new Error(`unexpected function ${name}`);
      if (backend.failMerge) return { data: null, error: { message: "offline" } };
      backend.patches.push(args.p_patch);
      return { data: { ...backend.preferences, ...(args.p_patch as object) }, error: null };
    },
  },
}));

afterEach(() => {
  Object.assign(backend, { preferences: {}, preset: null, patches: [], failMerge: false });
  dismissToast();
});

function setup({ sandbox = false, projectId = "p1", pageKey = "shotlist" } = {}) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <QueryClientProvider client={client}>
      <PresetSandboxProvider active={sandbox}>
        <ShotlistToolbarConfigProvider projectId={sandbox ? PRESET_PROJECT_ID : projectId} pageKey={pageKey}>
          {children}
        </ShotlistToolbarConfigProvider>
      </PresetSandboxProvider>
    </QueryClientProvider>
  );
  return renderHook(() => ({ toolbar: useShotlistToolbarConfig(), sandbox: usePresetSandbox() }), { wrapper });
}

const lastToast = () => getToasts()[0];

describe("ShotlistToolbarConfigProvider", () => {
  it("loads the project's stored entry merged over the defaults, in the stored display mode", async () => {
    backend.preferences = { toolbarStyle: "icon-only", byProject: { p1: { shotlist: { rightOrder: ["addScene", "script", "bogus"] } } } };
    const { result } = setup();
    await waitFor(() => expect(result.current.toolbar.isLoaded).toBe(true));
    await waitFor(() => expect(result.current.toolbar.config.rightOrder).toEqual(["addScene", "script"]));
    expect(result.current.toolbar.config.leftOrder).toEqual(["columns", "display", "smartShot"]);
    expect(result.current.toolbar.config.displayMode).toBe("icon-only");
  });

  it("saves the working copy into the project's entry, keeping every other member, and reports it", async () => {
    backend.preferences = { pdfExportPrefs: { paper: "a4" }, global: { leftOrder: [] } };
    const { result } = setup({ pageKey: "gear" });
    await waitFor(() => expect(result.current.toolbar.isLoaded).toBe(true));
    act(() => result.current.toolbar.updateConfig({ leftOrder: ["sort", "department"] }));
    expect(result.current.toolbar.isDirty).toBe(true);
    let saved = false;
    await act(async () => {
      saved = await result.current.toolbar.saveView();
    });
    expect(saved).toBe(true);
    expect(lastToast()?.title).toBe("View saved");
    expect(backend.patches).toHaveLength(1);
    const patch = backend.patches[0] as { byProject: { p1: { gear: { leftOrder: string[] } } }; global?: unknown };
    expect(patch.byProject.p1.gear.leftOrder).toEqual(["sort", "department"]);
    expect(patch).not.toHaveProperty("global");
    expect(patch).not.toHaveProperty("pdfExportPrefs");
    expect(result.current.toolbar.isDirty).toBe(false);
  });

  it("reports a failed save and keeps the configuration it meant to save", async () => {
    backend.failMerge = true;
    const { result } = setup();
    await waitFor(() => expect(result.current.toolbar.isLoaded).toBe(true));
    act(() => result.current.toolbar.updateConfig({ rightOrder: ["addScene", "script"] }));
    let saved = true;
    await act(async () => {
      saved = await result.current.toolbar.saveView();
    });
    expect(saved).toBe(false);
    expect(lastToast()).toMatchObject({ title: "Failed to save toolbar config", variant: "destructive" });
    expect(result.current.toolbar.config.rightOrder).toEqual(["addScene", "script"]);
  });

  it("closing the editor unsaved restores the last saved configuration; after a save it only closes", async () => {
    const { result } = setup();
    await waitFor(() => expect(result.current.toolbar.isLoaded).toBe(true));
    act(() => result.current.toolbar.setIsEditing(true));
    act(() => result.current.toolbar.updateConfig({ leftButtons: { columns: false, display: true, smartShot: true } }));
    act(() => result.current.toolbar.setIsEditing(false));
    expect(result.current.toolbar.config.leftButtons.columns).toBe(true);
    act(() => result.current.toolbar.setIsEditing(true));
    act(() => result.current.toolbar.updateConfig({ leftButtons: { columns: false, display: true, smartShot: true } }));
    await act(async () => {
      await result.current.toolbar.saveView();
    });
    act(() => result.current.toolbar.setIsEditing(false));
    expect(result.current.toolbar.config.leftButtons.columns).toBe(false);
    expect(result.current.toolbar.isEditing).toBe(false);
  });

  it("inside the sandbox writes every change into the preset draft at once and stores nothing", async () => {
    const { result } = setup({ sandbox: true, pageKey: "people" });
    act(() => result.current.toolbar.updateConfig({ rightOrder: ["add", "export", "contacts", "insights"] }));
    expect(result.current.toolbar.isDirty).toBe(false);
    expect((result.current.sandbox.draft.toolbar?.people as { rightOrder: string[] }).rightOrder).toEqual([
      "add",
      "export",
      "contacts",
      "insights",
    ]);
    expect(result.current.sandbox.draft.toolbar?.people).not.toHaveProperty("displayMode");
    await act(async () => {
      await result.current.toolbar.saveView();
    });
    expect(lastToast()?.title).toBe("Preset updated. Click Save preset to keep");
    expect(backend.patches).toEqual([]);
  });

  it("answers the shot-list defaults outside a provider", async () => {
    const { result } = renderHook(() => useShotlistToolbarConfig());
    expect(result.current.config.rightOrder).toEqual(["script", "addScene"]);
    expect(result.current.isLoaded).toBe(false);
    expect(await result.current.saveView()).toBe(false);
  });
});
