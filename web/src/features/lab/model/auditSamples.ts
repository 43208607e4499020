// Sample data of the audit page's sections.
export interface SceneRow {
  scene: string;
  intExt: string;
  time: string;
  location: string;
  pages: string;
  status: string;
}

export const SCENE_ROWS: readonly SceneRow[] = [
  { scene: "1A", intExt: "INT", time: "Day", location: "Hotel Lobby", pages: "1/8", status: "Completed" },
  { scene: "2B", intExt: "EXT", time: "Night", location: "Street Corner", pages: "2/8", status: "In Progress" },
  { scene: "3A", intExt: "INT", time: "Day", location: "Office", pages: "3/8", status: "Not Started" },
  { scene: "4C", intExt: "EXT", time: "Dusk", location: "Rooftop", pages: "1/8", status: "Not Started" },
  { scene: "5A", intExt: "INT", time: "Night", location: "Bedroom", pages: "2/8", status: "Completed" },
];

export interface AuditMember {
  id: string;
  name: string;
  online: boolean;
  role: string;
}

export const AUDIT_MEMBERS: readonly AuditMember[] = [
  { id: "1", name: "Alice Dubois", online: true, role: "owner" },
  { id: "2", name: "Ben Carter", online: false, role: "editor" },
  { id: "3", name: "Carla Voss", online: true, role: "viewer" },
  { id: "4", name: "David Lin", online: false, role: "admin" },
  { id: "5", name: "Eva Müller", online: true, role: "editor" },
  { id: "6", name: "Frank Kim", online: false, role: "viewer" },
  { id: "7", name: "Gina Torres", online: true, role: "editor" },
  { id: "8", name: "Hiro Tanaka", online: false, role: "viewer" },
];

export interface AuditShot {
  id: string;
  scene: string;
  time: "day" | "night" | "dusk";
  type: string;
  camera: string;
  lens: string;
  movement: string;
  angle: string;
  sound: boolean;
  vfx: boolean;
  estimate: string;
  open: boolean;
  description: string;
  notes: string;
  custom: ReadonlyArray<readonly [string, string]>;
}

export const SAMPLE_SHOTS: readonly AuditShot[] = [
  {
    id: "1A",
    scene: "Scene 4",
    time: "day",
    type: "WS",
    camera: "Alexa Mini",
    lens: "35mm Anamorphic",
    movement: "Dolly In",
    angle: "Low Angle",
    sound: true,
    vfx: true,
    estimate: "45 min",
    open: false,
    description: "Wide push-in on the protagonist as they enter the corridor. Camera tracks rotation through the door.",
    notes: "Practical lights only. Background extras dressed in 80s wardrobe.",
    custom: [
      ["Wardrobe", "Vintage 1985 leather"],
      ["Director ref", "The Shining corridor"],
    ],
  },
  {
    id: "2B",
    scene: "Scene 6",
    time: "night",
    type: "CU",
    camera: "Sony Venice 2",
    lens: "75mm Prime",
    movement: "Static",
    angle: "Eye Level",
    sound: true,
    vfx: false,
    estimate: "30 min",
    open: true,
    description: "Close hold on the detective while neon spill crosses the window glass and soft rain texture moves behind frame.",
    notes: "Keep the neon practical dim enough to preserve skin detail.",
    custom: [
      ["Makeup", "Rain continuity"],
      ["Props", "Case file hero folder"],
    ],
  },
  {
    id: "8C",
    scene: "Scene 12",
    time: "dusk",
    type: "OTS",
    camera: "Alexa 35 with remote head",
    lens: "50mm spherical with net diffusion",
    movement: "Crane down to handheld pickup",
    angle: "High Angle",
    sound: false,
    vfx: true,
    estimate: "60 min",
    open: true,
    description: "Over the shoulder reveal from the balcony with the city falling away into dusk haze.",
    notes: "Match the skyline plate timing to the final thirty minutes of blue light.",
    custom: [
      ["Rigging", "Balcony speed rail with safety line"],
      ["Continuity", "Hero jacket open, rain on left shoulder"],
      ["Director ref", "Heat balcony standoff"],
    ],
  },
];

/** A stand-in photograph drawn inline, so the page needs no outside image. */
export const SAMPLE_PHOTO = `data:image/svg+xml;utf8,${encodeURIComponent(
  '<svg xmlns="http://www.w3.org/2000/svg" width="320" height="180"><defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#1f3b4d"/><stop offset="1" stop-color="#c46d3b"/></linearGradient></defs><rect width="320" height="180" fill="url(#g)"/><circle cx="240" cy="60" r="22" fill="#f3d28a"/></svg>',
)}`;

/** A stand-in portrait for the avatar samples, drawn inline. */
export const SAMPLE_AVATAR = `data:image/svg+xml;utf8,${encodeURIComponent(
  '<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80"><rect width="80" height="80" fill="#7a5c99"/><circle cx="40" cy="32" r="14" fill="#f1d7c4"/><rect x="18" y="52" width="44" height="28" rx="14" fill="#f1d7c4"/></svg>',
)}`;

export const CHART_DATA: ReadonlyArray<{ day: string; shots: number }> = [
  { day: "Mon", shots: 4 },
  { day: "Tue", shots: 7 },
  { day: "Wed", shots: 3 },
  { day: "Thu", shots: 9 },
  { day: "Fri", shots: 6 },
];
