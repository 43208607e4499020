// The preset sandbox: while a provider is active, the sandbox project's writes are suspended in
// the backend client (held per project and counted, so a second sandbox or a real project beside
// it is unaffected), pages refuse their writes with the preview-only notice, and the user's
// arrangement collects in a draft of the project preset that only savePreset stores.
import { useQueryClient } from "@tanstack/react-query";
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { suspendWrites } from "@/lib/offline/writeSuspension";
import { toast } from "@/lib/toast/toastStore";
import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";
import {
  copyPreset,
  isDraftDirty,
  withColumnConfig,
  withCustomColumnVisibility,
  withDefaultView,
  withOverviewBlocks,
  withOverviewLayout,
  withToolbarConfig,
} from "@/lib/preset/presetDraft";
import {
  EMPTY_PRESET,
  projectPresetKey,
  storeProjectPreset,
  useProjectPreset,
  type JsonObject,
  type ProjectPreset,
} from "@/lib/preset/projectPreset";

export function previewOnlyText(action: string): string {
  return `${action} is preview-only inside the Preset Sandbox`;
}

/** Shows the refusal of a write inside the sandbox; the caller writes nothing. */
export function refusePreviewWrite(action: string, description?: string): void {
  toast({ title: previewOnlyText(action), description });
}

export interface PresetSandbox {
  isPresetSandbox: boolean;
  draft: ProjectPreset;
  isDirty: boolean;
  isSaving: boolean;
  setDefaultView: (page: string, view: string) => void;
  setColumnConfig: (surface: string, partial: JsonObject) => void;
  setOverviewLayout: (layout: ProjectPreset["overviewLayout"]) => void;
  setOverviewBlocks: (blocks: readonly JsonObject[]) => void;
  setCustomColumnVisibility: (surface: string, columnId: string, visible: boolean) => void;
  setToolbarConfig: (key: string, config: JsonObject) => void;
  savePreset: () => Promise<void>;
  resetDraft: () => void;
}

const ignore = () => undefined;

const INACTIVE: PresetSandbox = Object.freeze({
  isPresetSandbox: false,
  draft: EMPTY_PRESET,
  isDirty: false,
  isSaving: false,
  setDefaultView: ignore,
  setColumnConfig: ignore,
  setOverviewLayout: ignore,
  setOverviewBlocks: ignore,
  setCustomColumnVisibility: ignore,
  setToolbarConfig: ignore,
  savePreset: async () => undefined,
  resetDraft: ignore,
});

const PresetSandboxContext = createContext<PresetSandbox>(INACTIVE);

function useSuspendedWhile(active: boolean): void {
  // Taken while rendering, so the pages' own mount effects (which run before this provider's)
  // already meet the suspension; the effect owns the release.
  const hold = useRef<(() => void) | null>(null);
  if (active && !hold.current) hold.current = suspendWrites(PRESET_PROJECT_ID);
  useEffect(() => {
    if (!active) return;
    hold.current ??= suspendWrites(PRESET_PROJECT_ID);
    return () => {
      hold.current?.();
      hold.current = null;
    };
  }, [active]);
}

function ActiveSandbox({ children }: { children: ReactNode }) {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const { preset: stored } = useProjectPreset();
  const [draft, setDraft] = useState<ProjectPreset>({});
  const [isSaving, setIsSaving] = useState(false);
  const saving = useRef(false);

  // The draft takes the stored preset once it arrives, unless the user has already changed it.
  useEffect(() => {
    if (stored) setDraft((current) => (Object.keys(current).length === 0 ? copyPreset(stored) : current));
  }, [stored]);

  const latestDraft = useRef(draft);
  latestDraft.current = draft;

  const savePreset = useCallback(async () => {
    if (!userId) {
      toast({ title: "Sign in to save your preset", variant: "destructive" });
      return;
    }
    if (saving.current) return;
    saving.current = true;
    setIsSaving(true);
    const saved = copyPreset(latestDraft.current);
    try {
      await storeProjectPreset(userId, saved);
      queryClient.setQueryData(projectPresetKey(userId), saved);
      toast({ title: "Project preset saved" });
    } catch (error) {
      const message = error instanceof Error && error.message ? error.message : "Could not save preset";
      toast({ title: message, variant: "destructive" });
    } finally {
      saving.current = false;
      setIsSaving(false);
    }
  }, [userId, queryClient]);

  const value = useMemo<PresetSandbox>(
    () => ({
      isPresetSandbox: true,
      draft,
      isDirty: isDraftDirty(draft, stored),
      isSaving,
      setDefaultView: (page, view) => setDraft((d) => withDefaultView(d, page, view)),
      setColumnConfig: (surface, partial) => setDraft((d) => withColumnConfig(d, surface, partial)),
      setOverviewLayout: (layout) => setDraft((d) => withOverviewLayout(d, layout)),
      setOverviewBlocks: (blocks) => setDraft((d) => withOverviewBlocks(d, blocks)),
      setCustomColumnVisibility: (surface, columnId, visible) => setDraft((d) => withCustomColumnVisibility(d, surface, columnId, visible)),
      setToolbarConfig: (key, config) => setDraft((d) => withToolbarConfig(d, key, config)),
      savePreset,
      resetDraft: () => setDraft(copyPreset(stored)),
    }),
    [draft, stored, isSaving, savePreset],
  );
  return <PresetSandboxContext.Provider value={value}>{children}</PresetSandboxContext.Provider>;
}

export function PresetSandboxProvider({ active, children }: { active: boolean; children: ReactNode }) {
  useSuspendedWhile(active);
  if (!active) return <PresetSandboxContext.Provider value={INACTIVE}>{children}</PresetSandboxContext.Provider>;
  return <ActiveSandbox>{children}</ActiveSandbox>;
}

/** The sandbox state of the nearest provider; inactive outside any. */
export function usePresetSandbox(): PresetSandbox {
  return useContext(PresetSandboxContext);
}

export function useIsPresetSandbox(): boolean {
  return usePresetSandbox().isPresetSandbox;
}
