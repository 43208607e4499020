// The sandbox's working copy of the project preset: each change returns a new draft, or the same
// one when nothing changed, so callers can skip a render.
import type { JsonObject, ProjectPreset } from "./projectPreset";

const sameJson = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);

export function isDraftDirty(draft: ProjectPreset, stored: ProjectPreset | null): boolean {
  return !sameJson(draft, stored ?? {});
}

export function withDefaultView(draft: ProjectPreset, page: string, view: string): ProjectPreset {
  if (draft.defaultViews?.[page] === view) return draft;
  return { ...draft, defaultViews: { ...draft.defaultViews, [page]: view } };
}

export function withColumnConfig(draft: ProjectPreset, surface: string, partial: JsonObject): ProjectPreset {
  const entry = { ...draft.columns?.[surface], ...partial };
  if (sameJson(entry, draft.columns?.[surface])) return draft;
  return { ...draft, columns: { ...draft.columns, [surface]: entry } };
}

export function withOverviewLayout(draft: ProjectPreset, layout: ProjectPreset["overviewLayout"]): ProjectPreset {
  if ("overviewLayout" in draft && sameJson(layout ?? null, draft.overviewLayout)) return draft;
  return { ...draft, overviewLayout: layout ?? null };
}

export function withOverviewBlocks(draft: ProjectPreset, blocks: readonly JsonObject[]): ProjectPreset {
  if (sameJson(blocks, draft.overviewBlocks)) return draft;
  return { ...draft, overviewBlocks: blocks };
}

export function withToolbarConfig(draft: ProjectPreset, key: string, config: JsonObject): ProjectPreset {
  if (sameJson(config, draft.toolbar?.[key])) return draft;
  return { ...draft, toolbar: { ...draft.toolbar, [key]: config } };
}

export function withCustomColumnVisibility(draft: ProjectPreset, surface: string, columnId: string, visible: boolean): ProjectPreset {
  if (draft.customColumnVisibility?.[surface]?.[columnId] === visible) return draft;
  const entry = { ...draft.customColumnVisibility?.[surface], [columnId]: visible };
  return { ...draft, customColumnVisibility: { ...draft.customColumnVisibility, [surface]: entry } };
}

/** A deep copy, so the draft never shares objects with the cached stored preset. */
export function copyPreset(preset: ProjectPreset | null): ProjectPreset {
  return preset ? (structuredClone(preset) as ProjectPreset) : {};
}
