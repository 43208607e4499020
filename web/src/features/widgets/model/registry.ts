// Every widget type the overview knows: its title, catalogue line, category, sizes, the data it
// reads and the project page its "Open" button leads to.
import type { WidgetSize } from "./sizes";

export type WidgetCategoryId = "status" | "operational" | "instrument" | "insight" | "reference" | "focus";

export interface WidgetCategory {
  id: WidgetCategoryId;
  label: string;
  color: string;
  icon: string;
}

export const WIDGET_CATEGORIES: readonly WidgetCategory[] = [
  { id: "status", label: "STATUS", color: "#E94740", icon: "activity" },
  { id: "operational", label: "OPERATIONAL", color: "#F59E0B", icon: "wrench" },
  { id: "instrument", label: "INSTRUMENT", color: "#3B82F6", icon: "gauge" },
  { id: "insight", label: "INSIGHT", color: "#A855F7", icon: "lightbulb" },
  { id: "reference", label: "REFERENCE", color: "#16A34A", icon: "book-open" },
  { id: "focus", label: "FOCUS", color: "#EC4899", icon: "target" },
];

export interface WidgetDefinition {
  widget_type: string;
  title: string;
  description: string;
  category: WidgetCategoryId;
  default_size: WidgetSize;
  supported_sizes: readonly WidgetSize[];
  required_data_sources: readonly string[];
  empty_state_copy: string;
  hidden?: boolean;
}

type Row = [
  type: string,
  title: string,
  description: string,
  category: WidgetCategoryId,
  defaultSize: WidgetSize,
  sizes: WidgetSize[],
  sources: string[],
  empty: string,
  hidden?: true,
];

const ROWS: readonly Row[] = [
  [
    "shot-completion",
    "Shot Completion Ring",
    "Donut ring showing overall shot completion percentage",
    "status",
    "square",
    ["square", "wide", "tall"],
    ["shots"],
    "Add shots to your project to track completion",
  ],
  [
    "production-countdown",
    "Production Countdown",
    "Days until production with readiness breakdown",
    "status",
    "square",
    ["square", "wide", "tall", "large"],
    ["projects", "shoot_days"],
    "Set a production start date or add shoot days",
  ],
  [
    "scene-readiness",
    "Scene Readiness Matrix",
    "Per-scene readiness based on shots and duration",
    "status",
    "wide",
    ["wide", "large", "full"],
    ["script_scenes", "shots"],
    "Import a script to see scene readiness",
  ],
  [
    "budget-burn",
    "Budget Burn Indicator",
    "Progress bar showing budget spent vs total",
    "status",
    "square",
    ["square", "wide"],
    ["budget_items"],
    "Add budget line items to track spending",
    true,
  ],
  [
    "crew-confirmation",
    "Crew Confirmation",
    "Department-level crew confirmation progress",
    "status",
    "square",
    ["square", "wide", "tall"],
    ["project_crew"],
    "Add crew members to track confirmations",
  ],
  [
    "coverage-tracker",
    "Coverage Tracker",
    "Visual bar chart showing shot coverage per scene",
    "status",
    "wide",
    ["square", "wide", "large", "full"],
    ["scenes", "shots"],
    "Add scenes and shots to track coverage",
  ],
  [
    "pending-crew",
    "Pending Crew Actions",
    "List of crew members awaiting confirmation",
    "operational",
    "square",
    ["square", "wide"],
    ["project_crew"],
    "No pending crew actions",
  ],
  [
    "missing-equipment",
    "Missing Equipment",
    "Equipment items marked as missing or needed",
    "operational",
    "square",
    ["square", "wide"],
    ["project_equipment"],
    "Add equipment to your gear list",
  ],
  [
    "incomplete-tags",
    "Incomplete Script Tags",
    "Script blocks without shot links",
    "operational",
    "square",
    ["square", "wide"],
    ["script_blocks", "shot_script_links"],
    "Import a script to see untagged blocks",
  ],
  [
    "tasks",
    "Tasks",
    "Interactive task list with add, complete, and delete",
    "operational",
    "wide",
    ["square", "wide", "tall", "large"],
    ["project_tasks"],
    "No tasks yet. Add your first task",
  ],
  [
    "production-calendar",
    "Production Calendar",
    "Monthly calendar with shoot days, crew, and gear pickups",
    "instrument",
    "wide",
    ["wide", "large"],
    ["projects", "shoot_days", "project_crew", "project_equipment"],
    "Set production dates to use the calendar",
  ],
  [
    "timeline-strip",
    "Timeline Strip",
    "Visual timeline with project dates and scene markers",
    "instrument",
    "wide",
    ["wide", "large", "full"],
    ["projects", "script_scenes"],
    "Add shoot days on the Schedule page to see the timeline",
  ],
  [
    "shooting-order",
    "Shooting Order Grid",
    "Scenes ordered by shooting index with shot counts",
    "instrument",
    "square",
    ["square", "wide", "large"],
    ["script_scenes", "shots"],
    "Import a script and add shots",
  ],
  [
    "gear-case",
    "Gear Case Overview",
    "Equipment grouped by category with status",
    "instrument",
    "wide",
    ["square", "wide"],
    ["project_equipment"],
    "Add equipment to your gear case",
  ],
  [
    "camera-lens",
    "Camera + Lens Pairing",
    "Shot-level camera and lens assignments",
    "instrument",
    "square",
    ["square", "wide"],
    ["shots"],
    "Assign camera and lens info to shots",
  ],
  [
    "lighting-setup",
    "Lighting Setup Block",
    "Lighting equipment and configurations",
    "instrument",
    "square",
    ["square", "wide"],
    ["project_equipment"],
    "Add lighting setups to your equipment list",
  ],
  [
    "gear-intel",
    "Gear Intelligence",
    "Spec coverage, weight, power draw, and circuit estimates from catalog data",
    "instrument",
    "wide",
    ["square", "wide", "large"],
    ["project_equipment", "gear_catalog_items"],
    "Add equipment and link to catalog for intelligence",
  ],
  [
    "power-draw",
    "Power Draw",
    "Total power draw with circuit estimates and safety warnings",
    "instrument",
    "square",
    ["square", "wide"],
    ["project_equipment", "gear_catalog_items"],
    "Link gear to catalog to see power draw",
  ],
  [
    "budget-vs-plan",
    "Budget vs Plan",
    "Planned vs actual spend comparison chart",
    "insight",
    "wide",
    ["wide", "large", "full"],
    ["budget_items"],
    "Add budget items with planned and actual amounts",
    true,
  ],
  [
    "efficiency-trend",
    "Shoot Efficiency Trend",
    "Shots completed over time trend line",
    "insight",
    "square",
    ["square", "wide", "full"],
    ["shots.completed_at", "shot_execution_state"],
    "Complete shots to see efficiency trends",
  ],
  [
    "scene-velocity",
    "Scene Velocity",
    "Per-scene completion speed comparison",
    "insight",
    "square",
    ["square", "wide", "full"],
    ["script_scenes", "shots"],
    "Add and complete shots to track scene velocity",
  ],
  [
    "key-contacts",
    "Key Contacts",
    "Production key contacts directory",
    "reference",
    "square",
    ["square", "wide"],
    ["project_contacts"],
    "Add key contacts for this production",
  ],
  [
    "location-block",
    "Location Block",
    "Unique locations extracted from scene headings",
    "reference",
    "square",
    ["square", "wide"],
    ["script_scenes"],
    "Import a script with INT/EXT scene headings",
  ],
  [
    "weather",
    "Weather",
    "Weather forecast for shoot locations",
    "reference",
    "square",
    ["square", "wide", "tall", "large"],
    [],
    "Coming soon: weather integration in development",
  ],
  [
    "script-snapshot",
    "Script Snapshot",
    "Script statistics: scenes, blocks, characters",
    "reference",
    "square",
    ["square", "wide"],
    ["scripts", "script_scenes", "script_blocks"],
    "Import a script to see the snapshot",
  ],
  [
    "scene-breakdown",
    "Full Scene Breakdown",
    "Complete scene with blocks, shots, and links",
    "focus",
    "large",
    ["large", "wide"],
    ["script_scenes", "script_blocks", "shots", "shot_script_links"],
    "Select a scene to view its full breakdown",
  ],
  [
    "call-sheet",
    "Call Sheet Live View",
    "Daily shoot sheet with crew and equipment",
    "focus",
    "large",
    ["large", "wide"],
    ["shoot_days", "project_crew", "project_equipment"],
    "Create a schedule and assign scenes to shoot days",
  ],
  [
    "script-page",
    "Script Page Mode",
    "Screenplay-formatted script page viewer",
    "focus",
    "tall",
    ["tall", "large"],
    ["script_blocks"],
    "Import a script to view pages",
  ],
];

export const WIDGET_REGISTRY: readonly WidgetDefinition[] = ROWS.map(
  ([widget_type, title, description, category, default_size, supported_sizes, required_data_sources, empty_state_copy, hidden]) => ({
    widget_type,
    title,
    description,
    category,
    default_size,
    supported_sizes,
    required_data_sources,
    empty_state_copy,
    ...(hidden ? { hidden } : {}),
  }),
);

/** Page path suffix and label of each widget's "Open" button; widgets without one have no entry. */
const SHOT_LIST = { suffix: "shotlist", label: "Shot list" };
const SCHEDULE = { suffix: "schedule", label: "Schedule" };
const PEOPLE = { suffix: "people", label: "People" };
const GEAR = { suffix: "gear", label: "Gear" };
const SCRIPT = { suffix: "script", label: "Script" };

export const WIDGET_PAGE_LINKS: Readonly<Record<string, { suffix: string; label: string }>> = {
  "shot-completion": SHOT_LIST,
  "production-countdown": SCHEDULE,
  "scene-readiness": SHOT_LIST,
  "crew-confirmation": PEOPLE,
  "coverage-tracker": SHOT_LIST,
  "pending-crew": PEOPLE,
  "missing-equipment": GEAR,
  "incomplete-tags": SCRIPT,
  "production-calendar": SCHEDULE,
  "timeline-strip": SCHEDULE,
  "shooting-order": SCHEDULE,
  "gear-case": GEAR,
  "camera-lens": SHOT_LIST,
  "lighting-setup": GEAR,
  "gear-intel": GEAR,
  "power-draw": GEAR,
  "efficiency-trend": { suffix: "set-view", label: "Set view" },
  "scene-velocity": SHOT_LIST,
  "key-contacts": PEOPLE,
  "location-block": SCRIPT,
  weather: SCHEDULE,
  "script-snapshot": SCRIPT,
  "scene-breakdown": SCRIPT,
  "call-sheet": { suffix: "callsheets", label: "Callsheets" },
  "script-page": SCRIPT,
};

export const DATA_SOURCE_PAGE: Readonly<Record<string, string>> = {
  budget_items: "finance",
  "shots.completed_at": "set-view",
  shot_execution_state: "set-view",
};

const ALIASES: Readonly<Record<string, string>> = { "open-tasks": "tasks" };

export const KNOWN_WIDGET_TYPES: ReadonlySet<string> = new Set([...WIDGET_REGISTRY.map((d) => d.widget_type), ...Object.keys(ALIASES)]);
export const HIDDEN_WIDGET_TYPES: ReadonlySet<string> = new Set(WIDGET_REGISTRY.filter((d) => d.hidden).map((d) => d.widget_type));

const BY_TYPE = new Map(WIDGET_REGISTRY.map((definition) => [definition.widget_type, definition]));

export function resolveWidgetType(type: string): string {
  return ALIASES[type] ?? type;
}

export function isWidgetAlias(type: string): boolean {
  return type in ALIASES;
}

export function getWidgetDefinition(type: string): WidgetDefinition | undefined {
  return BY_TYPE.get(resolveWidgetType(type));
}

export function getWidgetsInCategory(categoryId: string): WidgetDefinition[] {
  return WIDGET_REGISTRY.filter((definition) => definition.category === categoryId);
}

export function getWidgetCategory(id: string): WidgetCategory | undefined {
  return WIDGET_CATEGORIES.find((category) => category.id === id);
}

export function widgetDependentPage(type: string): string | null {
  const definition = getWidgetDefinition(type);
  if (!definition) return null;
  for (const source of definition.required_data_sources) {
    const page = DATA_SOURCE_PAGE[source];
    if (page) return page;
  }
  return null;
}

export function widgetPagePath(type: string, projectId: string): string | null {
  const link = WIDGET_PAGE_LINKS[resolveWidgetType(type)];
  return link ? `/project/${projectId}/${link.suffix}` : null;
}

export function widgetPageLabel(type: string): string | null {
  return WIDGET_PAGE_LINKS[resolveWidgetType(type)]?.label ?? null;
}
