// A call sheet's look: printed pages of configurable blocks. The registry lists every block kind
// with its label, icon, whether a sheet may hold more than one, and the configuration a new block
// starts with.

export type BlockConfig = Record<string, unknown>;

export interface CallsheetBlock {
  id: string;
  type: string;
  config: BlockConfig;
}

export interface CallsheetPage {
  id: string;
  blocks: CallsheetBlock[];
}

export type PageSize = "letter" | "a4";
export type PageOrientation = "portrait" | "landscape";

export interface CallsheetLayout {
  version: 1;
  pageSize: PageSize;
  pageOrientation: PageOrientation;
  globalConfig: BlockConfig;
  repeatedHeader?: CallsheetBlock;
  pages: CallsheetPage[];
}

export interface MealEntry {
  id: string;
  label: string;
  time: string;
  location: string;
}

export const DEFAULT_MEALS: readonly MealEntry[] = [
  { id: "breakfast", label: "Breakfast", time: "07:00", location: "Base camp" },
  { id: "lunch", label: "Lunch", time: "12:30", location: "Catering tent" },
];

export const DEFAULT_WALKIE_CHANNELS: readonly { id: string; channel: string; department: string }[] = [
  "Production",
  "Camera",
  "Grip / Electric",
  "Art",
  "Open",
].map((department, index) => ({ id: `ch-${index + 1}`, channel: String(index + 1), department }));

export interface BlockKind {
  label: string;
  icon: string;
  singleton: boolean;
  defaultConfig: BlockConfig;
}

export const BLOCK_REGISTRY = {
  header: { label: "Header", icon: "Film", singleton: true, defaultConfig: { showWeather: true, showLogo: true } },
  production_info: { label: "Production info", icon: "Info", singleton: true, defaultConfig: { showContact: true } },
  schedule_grid: { label: "Schedule", icon: "Clock", singleton: true, defaultConfig: { showLocation: true, showCast: true } },
  advance_schedule: { label: "Advance schedule", icon: "CalendarClock", singleton: true, defaultConfig: {} },
  cast_list: { label: "Cast", icon: "Theater", singleton: true, defaultConfig: { showHmu: true, showPickup: true, showStatus: true } },
  crew_list: {
    label: "Crew",
    icon: "HardHat",
    singleton: true,
    defaultConfig: { groupByDepartment: true, showCallTime: true, showNotes: true },
  },
  locations: { label: "Locations", icon: "MapPin", singleton: true, defaultConfig: {} },
  dept_notes: { label: "Department notes", icon: "ClipboardList", singleton: true, defaultConfig: { title: "Special Instructions" } },
  meals: { label: "Meals", icon: "Utensils", singleton: false, defaultConfig: { meals: DEFAULT_MEALS } },
  weather: { label: "Weather", icon: "CloudSun", singleton: false, defaultConfig: {} },
  transport: { label: "Transport", icon: "Bus", singleton: false, defaultConfig: { entries: [] } },
  safety: {
    label: "Safety",
    icon: "ShieldAlert",
    singleton: false,
    defaultConfig: { hospitalName: "", hospitalAddress: "", emergencyPhone: "", notes: "" },
  },
  custom_text: { label: "Custom text", icon: "Type", singleton: false, defaultConfig: { text: "" } },
  image: { label: "Image", icon: "Image", singleton: false, defaultConfig: { url: "", caption: "" } },
  qr_code: { label: "QR code", icon: "QrCode", singleton: false, defaultConfig: { url: "", label: "" } },
  divider: { label: "Divider", icon: "Minus", singleton: false, defaultConfig: { style: "solid", thickness: "medium" } },
  walkie_channels: { label: "Walkie channels", icon: "Radio", singleton: false, defaultConfig: { channels: DEFAULT_WALKIE_CHANNELS } },
  footer_notes: { label: "Footer", icon: "AlignJustify", singleton: true, defaultConfig: { text: "" } },
} as const satisfies Record<string, BlockKind>;

export type CallsheetBlockKind = keyof typeof BLOCK_REGISTRY;

export const CALLSHEET_BLOCK_KINDS = Object.keys(BLOCK_REGISTRY) as CallsheetBlockKind[];

export function isBlockKind(type: string): type is CallsheetBlockKind {
  return Object.hasOwn(BLOCK_REGISTRY, type);
}

export function blockKind(type: string): BlockKind | null {
  return isBlockKind(type) ? BLOCK_REGISTRY[type] : null;
}

export const isSingletonKind = (type: string) => blockKind(type)?.singleton === true;

/** Hidden only when the flag is exactly true. */
export const isBlockHidden = (block: CallsheetBlock) => block.config.hidden === true;

export const HEADER_SECTION_KEYS = ["company", "staff", "dayDate", "weather", "callTimes", "notes"] as const;
export type HeaderSection = (typeof HEADER_SECTION_KEYS)[number];
export const DEFAULT_HEADER_SECTIONS: Readonly<Record<HeaderSection, boolean>> = Object.freeze(
  Object.fromEntries(HEADER_SECTION_KEYS.map((key) => [key, true])) as Record<HeaderSection, boolean>,
);

/** A header section is shown unless its stored value is false. */
export function headerSectionShown(config: BlockConfig, section: HeaderSection): boolean {
  const sections = config.sections;
  return !(sections !== null && typeof sections === "object" && (sections as Record<string, unknown>)[section] === false);
}

export interface TableColumn {
  key: string;
  label: string;
  defaultVisible: boolean;
  required?: boolean;
}

const column = (key: string, label: string, defaultVisible = true, required = false): TableColumn =>
  required ? { key, label, defaultVisible, required } : { key, label, defaultVisible };

export const CALLSHEET_COLUMN_SETS = {
  schedule: [
    column("startTime", "Start Time"),
    column("scene", "Scene"),
    column("description", "Description"),
    column("customDescription", "Custom description", false),
    column("dayNight", "D/N"),
    column("cast", "Cast IDs"),
    column("location", "Location"),
    column("pages", "Pages", false),
    column("duration", "Est. Time"),
  ],
  cast: [
    column("id", "ID"),
    column("name", "Name", true, true),
    column("role", "Role"),
    column("status", "Status"),
    column("pickup", "Pickup"),
    column("call", "Call"),
    column("hmu", "H/MU"),
    column("onSet", "On Set"),
    column("wrap", "Wrap"),
  ],
  crew: [
    column("name", "Name", true, true),
    column("role", "Role"),
    column("call", "Call"),
    column("email", "Email", false),
    column("phone", "Phone", false),
  ],
  locations: [column("setLocation", "Set Location", true, true), column("parking", "Parking"), column("hospital", "Hospital")],
} as const satisfies Record<string, readonly TableColumn[]>;

export type ColumnSetName = keyof typeof CALLSHEET_COLUMN_SETS;

/** A column's visibility: a required column always shows; else the stored boolean, else its default. */
export function isColumnVisible(config: BlockConfig, set: ColumnSetName, key: string): boolean {
  const found = (CALLSHEET_COLUMN_SETS[set] as readonly TableColumn[]).find((entry) => entry.key === key);
  if (found?.required) return true;
  const columns = config.columns;
  const stored = columns !== null && typeof columns === "object" ? (columns as Record<string, unknown>)[key] : undefined;
  if (typeof stored === "boolean") return stored;
  return found?.defaultVisible ?? true;
}

export type IdSource = () => string;
export const randomId: IdSource = () => crypto.randomUUID();

/**
 * Ids that come out the same on every call for one seed: the sheet id's first four groups and a
 * running number as the last group, so the default layout of a sheet not laid out yet keeps its
 * ids from one load to the next and an unchanged sheet still matches its published version.
 */
export function seededIds(seed: string): IdSource {
  let count = 0;
  return () => {
    count += 1;
    return `${seed.slice(0, 24)}${count.toString(16).padStart(12, "0")}`;
  };
}

/** A new block of a kind: a fresh id and its own copy of the kind's default configuration. */
export function createBlock(type: string, newId: IdSource = randomId): CallsheetBlock {
  return { id: newId(), type, config: structuredClone(blockKind(type)?.defaultConfig ?? {}) as BlockConfig };
}

function layoutOfPages(pages: readonly (readonly string[])[], newId: IdSource): CallsheetLayout {
  return {
    version: 1,
    pageSize: "letter",
    pageOrientation: "portrait",
    globalConfig: { showWeather: true },
    pages: pages.map((kinds) => ({ id: newId(), blocks: kinds.map((kind) => createBlock(kind, newId)) })),
  };
}

export function defaultCallsheetLayout(newId: IdSource = randomId): CallsheetLayout {
  return layoutOfPages([["header", "schedule_grid", "cast_list"]], newId);
}

export interface StarterTemplate {
  id: string;
  name: string;
  description: string;
  chip: string;
  pages: readonly (readonly CallsheetBlockKind[])[];
}

export const STARTER_TEMPLATES: readonly StarterTemplate[] = [
  { id: "blank", name: "Blank", description: "Just the masthead. Add the rest yourself.", chip: "Minimal", pages: [["header"]] },
  {
    id: "standard",
    name: "Standard",
    description: "Header, schedule, and cast on one sheet.",
    chip: "Recommended",
    pages: [["header", "schedule_grid", "cast_list"]],
  },
  {
    id: "detailed",
    name: "Detailed",
    description: "Adds crew and locations on a second page.",
    chip: "2 pages",
    pages: [
      ["header", "schedule_grid"],
      ["cast_list", "crew_list", "locations"],
    ],
  },
  {
    id: "full",
    name: "Full Production",
    description: "Production info, transport, safety, walkie channels, and more.",
    chip: "3 pages",
    pages: [
      ["header", "production_info", "schedule_grid", "advance_schedule"],
      ["cast_list", "crew_list", "walkie_channels"],
      ["locations", "transport", "safety", "dept_notes", "footer_notes"],
    ],
  },
];

export const DEFAULT_STARTER_TEMPLATE_ID = "standard";

export function layoutFromTemplate(template: StarterTemplate, newId: IdSource = randomId): CallsheetLayout {
  return layoutOfPages(template.pages, newId);
}

const isRecord = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === "object" && !Array.isArray(value);

/** Null, not an object, no keys, or no page list: a sheet not laid out yet. */
export function isLayoutEmpty(stored: unknown): boolean {
  return !isRecord(stored) || Object.keys(stored).length === 0 || !Array.isArray(stored.pages);
}

/** The stored layout, or, for a sheet not laid out yet, the default one with ids seeded by the sheet's id. */
export function layoutOrDefault(stored: unknown, callsheetId: string): { layout: CallsheetLayout; isLayoutEmpty: boolean } {
  if (isLayoutEmpty(stored)) return { layout: defaultCallsheetLayout(seededIds(callsheetId)), isLayoutEmpty: true };
  return { layout: stored as CallsheetLayout, isLayoutEmpty: false };
}

function carriedHeaderConfig(stored: Record<string, unknown>): BlockConfig {
  if (Array.isArray(stored.pages)) {
    for (const page of stored.pages) {
      const blocks = isRecord(page) ? page.blocks : undefined;
      if (!Array.isArray(blocks)) continue;
      const header = blocks.find((block) => isRecord(block) && block.type === "header");
      if (header) return isRecord(header.config) ? header.config : {};
    }
  }
  const legacy = stored.repeatedHeader;
  return isRecord(legacy) && legacy.type === "header" && isRecord(legacy.config) ? legacy.config : {};
}

/**
 * The layout a new call sheet starts with: the default layout carrying the header configuration
 * and global settings of the project's newest sheet, or none when there is nothing to carry.
 */
export function layoutForNewCallsheet(newestSibling: unknown, newId: IdSource = randomId): CallsheetLayout | null {
  if (!isRecord(newestSibling)) return null;
  const header = carriedHeaderConfig(newestSibling);
  const global = isRecord(newestSibling.globalConfig) ? newestSibling.globalConfig : {};
  if (Object.keys(header).length === 0 && Object.keys(global).length === 0) return null;
  const layout = defaultCallsheetLayout(newId);
  layout.globalConfig = { ...layout.globalConfig, ...structuredClone(global) };
  layout.pages = layout.pages.map((page) => ({
    ...page,
    blocks: page.blocks.map((block) =>
      block.type === "header" ? { ...block, config: { ...block.config, ...structuredClone(header) } } : block,
    ),
  }));
  return layout;
}
