// What the user's settings say about drawing the page: density, toolbar style, time format.
import { readDensityCache } from "../appearance/appearanceCache";
import { normalizeTimeFormat } from "../time/timeFormat";
import { useUserSettings } from "./userSettings";

export function useDisplayPreferences() {
  const { settings, isLoading } = useUserSettings();
  const preferences = settings?.shotlist_toolbar_config ?? {};
  const toolbarStyle = preferences["toolbarStyle"] === "icon-only" ? "icon-only" : "icon-text";
  return {
    compactDensity: settings ? settings.compact_density === true : isLoading ? readDensityCache() : false,
    isIconOnly: toolbarStyle === "icon-only",
    toolbarStyle,
    timeFormat: normalizeTimeFormat(preferences["timeFormat"]),
  } as const;
}
