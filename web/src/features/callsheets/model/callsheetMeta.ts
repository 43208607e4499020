// The planning record of a call sheet, kept as JSON between two markers inside its free-text
// notes, so the notes stay readable text and several pages can add their keys to one record.

export interface CallsheetScheduleItem {
  id: string;
  type: string;
  sceneId?: string | null;
  shotId?: string | null;
  label: string;
  durationMinutes: number;
  scheduleHeading?: string;
  scheduleDescription?: string;
  sceneNumberDisplay?: string;
}

export interface TalentCall {
  castId: string;
  callTime: string;
  pickupTime: string;
  hmuTime: string;
  status: string;
}

export interface CrewOverride {
  crewId: string;
  callTime: string;
  included: boolean;
}

export interface HospitalDetail {
  name: string;
  address: string;
  phone: string;
}

export interface CallsheetLocation {
  id: string;
  name: string;
  address: string;
  description?: string;
  parking: string;
  parkingAddress?: string;
  hospital: string;
  hospitalDetail?: HospitalDetail;
  showMap: boolean;
  lat: number | null;
  lon: number | null;
}

/** A location's nearest hospital: its detail, the name falling back to the bare hospital name. */
export function locationHospital(location: Pick<Partial<CallsheetLocation>, "hospital" | "hospitalDetail">): HospitalDetail {
  const detail = location.hospitalDetail;
  return { name: detail?.name || location.hospital || "", address: detail?.address ?? "", phone: detail?.phone ?? "" };
}

export interface WalkieChannel {
  id: string;
  channel: string;
  department: string;
}

export type TemperatureUnit = "both" | "F" | "C";

export interface CallsheetMeta {
  dayNumber: number;
  totalDays: number;
  selectedSceneIds: string[];
  locations: CallsheetLocation[];
  schedule: CallsheetScheduleItem[];
  talentCalls: TalentCall[];
  crewOverrides: CrewOverride[];
  deptNotes: Record<string, string>;
  announcements: string;
  walkieChannels: WalkieChannel[];
  scheduleDisplayFields: string[];
  sceneShotOrder: Record<string, string[]>;
  durationOverrides: Record<string, number>;
  showShotsInSchedule: boolean;
  scheduleShareAsScenesOnly: boolean;
  showHeaderMap: boolean;
  temperatureUnit: TemperatureUnit;
}

export const DEFAULT_CALLSHEET_META: Readonly<CallsheetMeta> = Object.freeze({
  dayNumber: 1,
  totalDays: 1,
  selectedSceneIds: [],
  locations: [],
  schedule: [],
  talentCalls: [],
  crewOverrides: [],
  deptNotes: {},
  announcements: "",
  walkieChannels: [],
  scheduleDisplayFields: ["shot_number", "description"],
  sceneShotOrder: {},
  durationOverrides: {},
  showShotsInSchedule: true,
  scheduleShareAsScenesOnly: false,
  showHeaderMap: true,
  temperatureUnit: "both",
});

export const META_BEGIN = "<RK_CALLSHEET_V5>";
export const META_END = "</RK_CALLSHEET_V5>";

/** A fresh, unshared copy of the defaults (the lists and objects are new each time). */
export function defaultCallsheetMeta(): CallsheetMeta {
  return structuredClone(DEFAULT_CALLSHEET_META) as CallsheetMeta;
}

export interface ParsedNotes {
  plainText: string;
  meta: CallsheetMeta;
}

const isRecord = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === "object" && !Array.isArray(value);

// Every marker block, readable or not. Notes saved before a broken block was mended can hold
// several; the newest is the last one.
const MARKER_BLOCK = /<RK_CALLSHEET_V5>([\s\S]*?)<\/RK_CALLSHEET_V5>/g;

function readMetaJson(json: string): Record<string, unknown> | null {
  try {
    const stored: unknown = JSON.parse(json);
    return isRecord(stored) ? stored : null;
  } catch {
    return null;
  }
}

/** The plain text with every marker block taken out (a broken block's JSON goes with it). */
export function stripMarkerBlocks(text: string): string {
  return text.replace(MARKER_BLOCK, "").trim();
}

export function parseNotes(notes: string | null | undefined): ParsedNotes {
  if (!notes) return { plainText: "", meta: defaultCallsheetMeta() };
  const begin = notes.indexOf(META_BEGIN);
  const end = notes.indexOf(META_END);
  if (begin < 0 || end < 0 || end < begin + META_BEGIN.length) return { plainText: notes, meta: defaultCallsheetMeta() };
  const readable = [...notes.matchAll(MARKER_BLOCK)].map((match) => readMetaJson(match[1] ?? "")).filter((meta) => meta !== null);
  const stored = readable.at(-1);
  if (!stored) return { plainText: notes, meta: defaultCallsheetMeta() };
  return { plainText: stripMarkerBlocks(notes), meta: { ...defaultCallsheetMeta(), ...stored } as CallsheetMeta };
}

export function serializeNotes(plainText: string, meta: CallsheetMeta): string {
  const ordered: Record<string, unknown> = {};
  for (const key of Object.keys(DEFAULT_CALLSHEET_META)) ordered[key] = meta[key as keyof CallsheetMeta];
  for (const [key, value] of Object.entries(meta)) if (!(key in ordered)) ordered[key] = value;
  ordered.locations = [];
  const block = `${META_BEGIN}${JSON.stringify(ordered)}${META_END}`;
  const plain = stripMarkerBlocks(plainText);
  return plain ? `${plain}\n${block}` : block;
}

/** The notes after laying a partial meta over the stored one; the plain text is kept. */
export function patchNotesMeta(notes: string | null | undefined, patch: Partial<CallsheetMeta>): string {
  const { plainText, meta } = parseNotes(notes);
  return serializeNotes(plainText, { ...meta, ...patch });
}

/** A shoot day's location row as the call sheet shows it. */
export interface ShootDayLocationRow {
  id: string;
  name: string | null;
  address: string | null;
  description?: string | null;
  parking_detail?: string | null;
  parking_address?: string | null;
  hospital_name?: string | null;
  hospital_detail?: string | null;
  hospital_phone?: string | null;
  show_map?: boolean | null;
  lat: number | null;
  lon: number | null;
}

export function shootDayLocationToMeta(row: ShootDayLocationRow): CallsheetLocation {
  const detail = { name: row.hospital_name ?? "", address: row.hospital_detail ?? "", phone: row.hospital_phone ?? "" };
  const location: CallsheetLocation = {
    id: row.id,
    name: row.name ?? "",
    address: row.address ?? "",
    parking: row.parking_detail ?? "",
    hospital: "",
    showMap: row.show_map ?? true,
    lat: row.lat,
    lon: row.lon,
  };
  if (row.description) location.description = row.description;
  if (row.parking_address) location.parkingAddress = row.parking_address;
  if (detail.name || detail.address || detail.phone) location.hospitalDetail = detail;
  return location;
}
