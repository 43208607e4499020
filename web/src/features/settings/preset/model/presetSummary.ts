// What the saved project preset holds, as the Settings tab sums it up.
import type { ProjectPreset } from "@/lib/preset/projectPreset";

const holdsSomething = (value: unknown): boolean =>
  Array.isArray(value) ? value.length > 0 : typeof value === "object" && value !== null && Object.keys(value).length > 0;

/** A preset is active when at least one of its keys holds a non-empty object or list. */
export function isPresetActive(preset: ProjectPreset): boolean {
  return Object.values(preset).some(holdsSomething);
}

const counted = (count: number, noun: string, verb: string) => `${count} ${noun}${count === 1 ? "" : "s"} ${verb}`;

/** The three lines of an active preset: table layouts, default views, the overview layout. */
export function presetSummaryLines(preset: ProjectPreset): [string, string, string] {
  const layouts = Object.values(preset.columns ?? {}).filter(holdsSomething).length;
  const views = Object.keys(preset.defaultViews ?? {}).length;
  const overview = holdsSomething(preset.overviewBlocks) || holdsSomething(preset.overviewLayout);
  return [
    counted(layouts, "table layout", "configured"),
    counted(views, "default view", "set"),
    `Overview widget layout: ${overview ? "saved" : "not set"}`,
  ];
}
