// Which view a list page opens in: the first present of the stored view, the project preset's
// default for the page, the local mirror, the user settings' default for the page, the page's
// own default.

export function viewModeMirrorKey(scopeKey: string): string {
  return `reelmark:view-mode:${scopeKey}`;
}

export function pageNameOf(scopeKey: string): string {
  const colon = scopeKey.indexOf(":");
  return colon < 0 ? scopeKey : scopeKey.slice(0, colon);
}

export interface ViewModeSources {
  stored: string | null | undefined;
  presetDefault: string | null | undefined;
  mirror: string | null | undefined;
  settingsDefault: string | null | undefined;
  defaultValue: string;
}

export function resolveViewMode(sources: ViewModeSources): string {
  return sources.stored || sources.presetDefault || sources.mirror || sources.settingsDefault || sources.defaultValue;
}

export function defaultViewOf(container: unknown, page: string): string | null {
  if (!container || typeof container !== "object") return null;
  const views = (container as { defaultViews?: unknown }).defaultViews;
  if (!views || typeof views !== "object") return null;
  const view = (views as Record<string, unknown>)[page];
  return typeof view === "string" && view !== "" ? view : null;
}
