// Global view switches per page (today: whether owner addresses show), kept in the user's
// preference object. A change is merged on the server, so members other pages wrote are kept.
import { useMutation, useQueryClient } from "@tanstack/react-query";
import { createContext, useContext, useMemo, useState, type ReactNode } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";
import { mergeUserPreferences, userSettingsKey, useUserSettings, type UserSettings } from "@/lib/preferences/userSettings";

export interface PageViewPreference {
  showOwnerAddress?: boolean;
}

export const VIEW_PREFERENCE_PAGES = ["shotlist", "gear", "people", "callsheet", "schedule", "documents", "script", "dashboard"] as const;

export type ViewPreferences = Readonly<Record<string, PageViewPreference>>;

export interface GlobalViewPreferences {
  isGlobalEditMode: boolean;
  setIsGlobalEditMode: (on: boolean) => void;
  viewPreferences: ViewPreferences;
  updateViewPreference: (pageKey: string, patch: PageViewPreference) => void;
  isLoaded: boolean;
}

/** The defaults plus, per stored page entry, its showOwnerAddress when that is a boolean. */
export function readViewPreferences(stored: unknown): Record<string, PageViewPreference> {
  const result: Record<string, PageViewPreference> = Object.fromEntries(VIEW_PREFERENCE_PAGES.map((page) => [page, {}]));
  if (typeof stored !== "object" || stored === null) return result;
  for (const [page, entry] of Object.entries(stored as Record<string, unknown>)) {
    if (typeof entry !== "object" || entry === null) continue;
    const { showOwnerAddress } = entry as { showOwnerAddress?: unknown };
    result[page] = typeof showOwnerAddress === "boolean" ? { showOwnerAddress } : {};
  }
  return result;
}

const GlobalViewPreferencesContext = createContext<GlobalViewPreferences | null>(null);

export function GlobalViewPreferencesProvider({ children }: { children: ReactNode }) {
  const userId = useAuth().user?.id;
  const { settings, isLoading } = useUserSettings();
  const queryClient = useQueryClient();
  const [isGlobalEditMode, setIsGlobalEditMode] = useState(false);
  const key = userSettingsKey(userId);

  const save = useMutation({
    mutationFn: ({ pageKey, patch }: { pageKey: string; patch: PageViewPreference }) =>
      mergeUserPreferences({ globalViewPreferences: { [pageKey]: patch } }),
    onMutate: async ({ pageKey, patch }) => {
      await queryClient.cancelQueries({ queryKey: key });
      const previous = queryClient.getQueryData<UserSettings | null>(key) ?? null;
      if (previous) {
        const config = previous.shotlist_toolbar_config ?? {};
        const pages = readViewPreferences(config.globalViewPreferences);
        const next = { ...config, globalViewPreferences: { ...pages, [pageKey]: { ...pages[pageKey], ...patch } } };
        queryClient.setQueryData<UserSettings | null>(key, { ...previous, shotlist_toolbar_config: next });
      }
      return { previous };
    },
    onSuccess: (merged) => {
      const current = queryClient.getQueryData<UserSettings | null>(key);
      if (current) queryClient.setQueryData<UserSettings | null>(key, { ...current, shotlist_toolbar_config: merged });
    },
    onError: (_error, _variables, context) => {
      queryClient.setQueryData(key, context?.previous ?? null);
      toast({ title: "Failed to save settings", variant: "destructive" });
    },
  });

  const value = useMemo<GlobalViewPreferences>(
    () => ({
      isGlobalEditMode,
      setIsGlobalEditMode,
      viewPreferences: readViewPreferences(settings?.shotlist_toolbar_config?.globalViewPreferences),
      updateViewPreference: (pageKey, patch) => {
        if (userId) save.mutate({ pageKey, patch });
      },
      isLoaded: !isLoading && userId !== undefined,
    }),
    [isGlobalEditMode, settings, isLoading, userId, save],
  );
  return <GlobalViewPreferencesContext.Provider value={value}>{children}</GlobalViewPreferencesContext.Provider>;
}

export function useGlobalViewPreferences(): GlobalViewPreferences {
  const value = useContext(GlobalViewPreferencesContext);
  if (!value) throw new Error("useGlobalViewPreferences must be used within GlobalViewPreferencesProvider");
  return value;
}
