// The toolbar configuration of one page (which buttons show, in which order, icons with or
// without labels), per user, project and page. Edits stay in a working copy until saveView; inside
// the preset sandbox they go straight into the preset draft instead.
import { useQueryClient } from "@tanstack/react-query";
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";
import {
  fetchUserSettings,
  mergeUserPreferences,
  userSettingsKey,
  useUserSettings,
  type UserSettings,
} from "@/lib/preferences/userSettings";
import { usePresetSandbox } from "./PresetSandboxContext";
import { useProjectPreset } from "@/lib/preset/projectPreset";
import {
  defaultToolbarConfig,
  displayModeOf,
  mergeToolbarConfig,
  storedToolbarFor,
  toolbarSavePatch,
  withoutDisplayMode,
  type ToolbarConfig,
} from "./toolbarConfig";

export interface ShotlistToolbarConfigValue {
  config: ToolbarConfig;
  updateConfig: (patch: Partial<ToolbarConfig>) => void;
  isEditing: boolean;
  setIsEditing: (open: boolean) => void;
  isLoaded: boolean;
  saveView: () => Promise<boolean>;
  resetView: () => void;
  isDirty: boolean;
  pageKey: string;
}

const OUTSIDE: ShotlistToolbarConfigValue = Object.freeze({
  config: defaultToolbarConfig("shotlist"),
  updateConfig: () => undefined,
  isEditing: false,
  setIsEditing: () => undefined,
  isLoaded: false,
  saveView: async () => false,
  resetView: () => undefined,
  isDirty: false,
  pageKey: "shotlist",
});

const ToolbarConfigContext = createContext<ShotlistToolbarConfigValue>(OUTSIDE);

const sameJson = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);

export function ShotlistToolbarConfigProvider({
  children,
  projectId,
  pageKey = "shotlist",
}: {
  children: ReactNode;
  projectId?: string | null;
  pageKey?: string;
}) {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const sandbox = usePresetSandbox();
  const { settings, isLoading: settingsLoading } = useUserSettings();
  const { preset, isLoading: presetLoading } = useProjectPreset();
  const defaults = defaultToolbarConfig(pageKey);
  const object = settings?.shotlist_toolbar_config;
  const displayMode = displayModeOf(sandbox.isPresetSandbox ? sandbox.draft.toolbarStyle : object?.toolbarStyle);

  // The stored entry this page starts from, as JSON so a new but equal object does not reset edits.
  const storedJson =
    JSON.stringify(
      sandbox.isPresetSandbox
        ? sandbox.draft.toolbar?.[pageKey]
        : userId
          ? storedToolbarFor(object, projectId ?? null, pageKey, preset?.toolbar?.[pageKey])
          : undefined,
    ) ?? "null";
  const isLoaded = sandbox.isPresetSandbox || !userId || (!settingsLoading && !presetLoading);

  const [saved, setSaved] = useState<ToolbarConfig>(() => mergeToolbarConfig(JSON.parse(storedJson), defaults, "icon-label"));
  const [working, setWorking] = useState<ToolbarConfig>(saved);
  const [isEditing, setEditing] = useState(false);
  const justSaved = useRef(false);

  useEffect(() => {
    const next = mergeToolbarConfig(JSON.parse(storedJson), defaultToolbarConfig(pageKey), "icon-label");
    setSaved(next);
    setWorking(next);
    // Reloads per user, project, page, stored entry and sandbox state; the display mode applies below.
  }, [storedJson, pageKey, projectId, userId, sandbox.isPresetSandbox]);

  const config = useMemo(() => ({ ...working, displayMode }), [working, displayMode]);
  const savedConfig = useMemo(() => ({ ...saved, displayMode }), [saved, displayMode]);
  const isDirty = !sandbox.isPresetSandbox && !sameJson(config, savedConfig);

  const { isPresetSandbox, setToolbarConfig, draft } = sandbox;
  const updateConfig = useCallback(
    (patch: Partial<ToolbarConfig>) => {
      const next = { ...working, ...patch };
      setWorking(next);
      if (isPresetSandbox) {
        setToolbarConfig(pageKey, withoutDisplayMode(next));
        setSaved(next);
      }
    },
    [working, isPresetSandbox, setToolbarConfig, pageKey],
  );

  const saveView = useCallback(async (): Promise<boolean> => {
    setSaved(working);
    const entry = withoutDisplayMode(working);
    if (isPresetSandbox) {
      setToolbarConfig(pageKey, { ...draft.toolbar?.[pageKey], ...entry });
      toast({ title: "Preset updated. Click Save preset to keep" });
      justSaved.current = true;
      return true;
    }
    if (!userId) return false;
    try {
      const key = userSettingsKey(userId);
      const fresh = await fetchUserSettings(userId).catch(() => null);
      const current = fresh?.shotlist_toolbar_config ?? queryClient.getQueryData<UserSettings | null>(key)?.shotlist_toolbar_config ?? {};
      const merged = await mergeUserPreferences(toolbarSavePatch(current, projectId ?? null, pageKey, entry));
      const row = queryClient.getQueryData<UserSettings | null>(key);
      if (row) queryClient.setQueryData<UserSettings | null>(key, { ...row, shotlist_toolbar_config: merged });
      toast({ title: "View saved" });
      justSaved.current = true;
      return true;
    } catch {
      toast({ title: "Failed to save toolbar config", variant: "destructive" });
      return false;
    }
  }, [working, isPresetSandbox, setToolbarConfig, pageKey, draft, userId, queryClient, projectId]);

  const resetView = useCallback(() => setWorking(saved), [saved]);

  const setIsEditing = useCallback(
    (open: boolean) => {
      setEditing(open);
      if (open) return;
      if (justSaved.current) justSaved.current = false;
      else setWorking((current) => (sameJson(current, saved) ? current : saved));
    },
    [saved],
  );

  const value = useMemo<ShotlistToolbarConfigValue>(
    () => ({ config, updateConfig, isEditing, setIsEditing, isLoaded, saveView, resetView, isDirty, pageKey }),
    [config, updateConfig, isEditing, setIsEditing, isLoaded, saveView, resetView, isDirty, pageKey],
  );
  return <ToolbarConfigContext.Provider value={value}>{children}</ToolbarConfigContext.Provider>;
}

export function useShotlistToolbarConfig(): ShotlistToolbarConfigValue {
  return useContext(ToolbarConfigContext);
}
