// The tables page's sample rows: ten shots, a generated gear catalogue, rows that exercise every
// cell renderer, and one shooting day.
export type ShotStatus = "none" | "in-progress" | "completed";

export interface SampleShot {
  id: string;
  status: ShotStatus;
  shot: string;
  day: number;
  description: string;
  type: string;
}

export const SMALL_SHOTS: readonly SampleShot[] = [
  { id: "s1", status: "completed", shot: "1A", day: 1, description: "Establishing wide of the diner exterior, magic hour", type: "WIDE" },
  { id: "s2", status: "completed", shot: "1B", day: 1, description: "Push in on neon sign as it flickers to life", type: "INSERT" },
  { id: "s3", status: "in-progress", shot: "2A", day: 1, description: "MS Maya at the counter, pulling out a notebook", type: "MEDIUM" },
  { id: "s4", status: "in-progress", shot: "2B", day: 1, description: "OTS Maya looking at Jules across the booth", type: "OTS" },
  { id: "s5", status: "none", shot: "2C", day: 2, description: "CU Jules: silent reaction, twelve seconds", type: "CLOSE-UP" },
  { id: "s6", status: "none", shot: "3A", day: 2, description: "Two-shot, both seated, plate of fries between them", type: "TWO-SHOT" },
  { id: "s7", status: "none", shot: "3B", day: 2, description: "Slow dolly in on the photograph in Jules's hand", type: "DOLLY" },
  { id: "s8", status: "none", shot: "4A", day: 3, description: "Maya stands, exits frame left, holds on empty booth", type: "MEDIUM" },
  { id: "s9", status: "none", shot: "4B", day: 3, description: "Reverse: Jules alone, starts to cry", type: "CLOSE-UP" },
  { id: "s10", status: "none", shot: "5A", day: 3, description: "Wide overhead, both seats now empty", type: "OVERHEAD" },
];

export interface GearRow {
  id: string;
  category: string;
  name: string;
  serial: string;
  weight: number;
  replacement: number;
  available: boolean;
  inspected: Date;
}

const GEAR_NAMES: ReadonlyArray<readonly [string, readonly string[]]> = [
  ["Camera", ["ARRI Alexa Mini LF", "Sony Venice 2", "RED V-Raptor", "Canon C500 Mk II", "Blackmagic URSA 12K"]],
  ["Lens", ["Cooke S7/i 32mm", "Zeiss Supreme 50mm", "Atlas Orion 65mm", "Leica Thalia 100mm", "Sigma Cine 24-35mm T2.2 FF Zoom"]],
  ["Lighting", ["ARRI SkyPanel S60", "Aputure 600x", "Litepanels Gemini 2x1", "Astera Titan Tube", "Quasar Crossfade"]],
  ["Grip", ['Matthews C-Stand 40"', "Kupo Master Stand", "Modern Studio Combo", "Avenger D200 Combo", "Rocky Mountain Roller"]],
  ["Sound", ["Sennheiser MKH 416", "Schoeps CMC641", "Sound Devices MixPre-10", "Wisycom MTP41S", "DPA 4017B"]],
  ["Power", ["Anton/Bauer Titon 240", "IDX CW-7", "Bebob Cube 1500", "Powerbase Edge 70", "Honda EU2200i"]],
];

const DAY_MS = 86_400_000;

export function gearCatalogue(count: number, now: Date): GearRow[] {
  return Array.from({ length: count }, (_, n) => {
    const [category, names] = GEAR_NAMES[n % GEAR_NAMES.length]!;
    return {
      id: `g-${String(n).padStart(4, "0")}`,
      category,
      name: names[(7 * n) % 5]!,
      serial: `SN-${String(100000 + 37 * n).slice(-6)}`,
      weight: Math.round((1 + ((13 * n) % 90) / 10) * 10) / 10,
      replacement: 500 + ((271 * n) % 28000),
      available: n % 4 !== 0,
      inspected: new Date(now.getTime() - n * DAY_MS),
    };
  });
}

export interface SampleUser {
  id: string;
  name: string;
}

const USERS: readonly SampleUser[] = [
  { id: "u1", name: "Maya Chen" },
  { id: "u2", name: "Jules Okonkwo" },
  { id: "u3", name: "Priya Shah" },
  { id: "u4", name: "Tomás Ramírez" },
  { id: "u5", name: "Hanna Voss" },
];

export const SAMPLE_THUMBNAIL = `data:image/svg+xml;utf8,${encodeURIComponent(
  '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32"><rect width="32" height="32" rx="4" fill="#3C93AC"/><text x="16" y="21" text-anchor="middle" font-family="sans-serif" font-size="14" font-weight="600" fill="#ffffff">RK</text></svg>',
)}`;

export interface VarietyRow {
  id: string;
  text: string | null;
  count: number | null;
  price: number;
  due: Date | null;
  status: ShotStatus | null;
  active: boolean | null;
  badge: string | null;
  chip: string | null;
  tags: string[] | null;
  thumb: string | null;
  user: SampleUser | null;
}

const STATUSES: readonly ShotStatus[] = ["none", "in-progress", "completed"];
const BADGES = ["Camera", "Lens", "Power", "Sound"];
const CHIPS = ["Day", "Night", "Dusk", "Dawn"];
const TAGS = ["primary", "rental", "owned", "rigged"];

export function varietyRows(now: Date): VarietyRow[] {
  return Array.from({ length: 20 }, (_, o) => ({
    id: `v-${o}`,
    text: o === 4 || o === 11 ? null : `Item label ${o + 1}`,
    count: o === 4 || o === 11 ? null : 3 * (o + 1),
    price: 49.95 + 12.5 * o,
    due: o === 6 ? null : new Date(now.getTime() + o * DAY_MS),
    status: o === 7 ? null : STATUSES[o % 3]!,
    active: o === 9 ? null : o % 2 === 0,
    badge: o === 12 ? null : BADGES[o % 4]!,
    chip: o === 14 ? null : CHIPS[o % 4]!,
    tags: o === 15 ? null : TAGS.slice(0, (o % 4) + 1),
    thumb: o === 17 ? null : SAMPLE_THUMBNAIL,
    user: o === 19 ? null : USERS[o % 5]!,
  }));
}

export interface CallRow {
  id: string;
  time: string;
  scene: string;
  cast: string[];
  status: ShotStatus;
}

export const DAY_SCHEDULE: readonly CallRow[] = [
  { id: "c1", time: "07:00", scene: "1A: Diner exterior", cast: ["Maya"], status: "completed" },
  { id: "c2", time: "08:30", scene: "1B: Neon sign insert", cast: ["Maya"], status: "completed" },
  { id: "c3", time: "10:00", scene: "2A: Counter MS", cast: ["Maya", "Jules"], status: "in-progress" },
  { id: "c4", time: "11:30", scene: "2B: Booth OTS", cast: ["Maya", "Jules"], status: "in-progress" },
  { id: "c5", time: "13:00", scene: "Lunch", cast: [], status: "none" },
  { id: "c6", time: "14:30", scene: "2C: Jules CU", cast: ["Jules"], status: "none" },
  { id: "c7", time: "16:00", scene: "3A: Two-shot", cast: ["Maya", "Jules"], status: "none" },
  { id: "c8", time: "18:00", scene: "Wrap", cast: [], status: "none" },
];
