// The preset sandbox's sample project: fixed ids and numbers that the seeded widgets and pages
// rely on, Latin placeholder texts, and dates counted from the moment of seeding.
import { addDays, format } from "date-fns";

import { PRESET_PROJECT_ID as P } from "@/lib/preset/presetProject";
import { SANDBOX_PROJECT_TITLE } from "./projectAccess";

export const SANDBOX_OWNER = "preset-sandbox-user";
export const SANDBOX_VERSION_ID = "preset-sandbox-version";

const CALLSHEET_BEGIN = "<RK_CALLSHEET_V5>";
const CALLSHEET_END = "</RK_CALLSHEET_V5>";

const day = (date: Date) => format(date, "yyyy-MM-dd");
const pad2 = (n: number) => String(n).padStart(2, "0");

// Title, page count and estimated minutes; scenes 1 and 4 have no duration yet, so the readiness
// widget shows them not ready.
const SCENES: readonly (readonly [string, number, number | null])[] = [
  ["Lorem Ipsum", 1.25, null],
  ["Dolor Sit Amet", 1.75, 12],
  ["Consectetur Adipiscing", 2.25, 15],
  ["Sed Do Eiusmod", 2.75, null],
];
const SHOT_LETTERS = ["A", "B", "C"];
const SHOT_STATUSES = ["completed", "in_progress", "planned"];
const SHOT_TYPES = ["Wide", "Medium", "Close-up"];
const SHOT_ANGLES = ["Eye Level", "Low Angle", "High Angle"];
const SHOT_MOVEMENTS = ["Static", "Pan", "Dolly In"];
const SHOT_LENSES = ["35mm", "50mm", "85mm"];
const SHOT_DURATIONS = [6, 7, 8];

const CAST = [
  ["Lucius Varro", "Aurelia Quinta", "lead"],
  ["Marcus Tullius", "Cornelia Rufa", "supporting"],
  ["Gaius Plinius", "Julia Maior", "featured"],
  ["Decimus Brutus", "Livia Drusa", "featured_extra"],
  ["Sextus Pompeius", "Octavia Minor", "background"],
] as const;

const CREW = [
  ["Titus Lucretius", "Director of Photography", "Camera"],
  ["Quintus Ennius", "Gaffer", "Lighting"],
  ["Publius Terentius", "Boom Operator", "Sound"],
  ["Aulus Gellius", "Production Designer", "Art"],
  ["Servius Sulpicius", "1st Assistant Director", "Production"],
  ["Valeria Messalla", "Costume Designer", "Wardrobe"],
] as const;

const EQUIPMENT = [
  ["ARRI Alexa Mini LF", "camera", "high"],
  ["Signature Prime Set", "camera", "high"],
  ["Dana Dolly Kit", "grip", "medium"],
  ["C-Stand Bundle", "grip", "low"],
  ["SkyPanel S60-C", "lighting", "high"],
  ["Aputure 600d", "lighting", "medium"],
  ["Sennheiser MKH 416", "sound", "high"],
  ["Sound Devices MixPre-10", "sound", "medium"],
  ["Period Costume Rack", "wardrobe", "low"],
  ["Steamer and Kit", "wardrobe", "low"],
] as const;
const EQUIPMENT_STATUSES = ["needed", "owned", "rented", "confirmed"];
// What the catalogue would know of the sample's gear: the camera, the two lights and the recorder
// carry weight and power, the rest of the kit is unpowered or not linked.
const GEAR_TECH_SUMMARY = {
  item_count: 10,
  total_quantity: 10,
  total_weight_kg: 68.4,
  total_watts: 1250,
  total_amps_120v: 10.42,
  total_amps_240v: 5.21,
  unlinked_count: 3,
  missing_weight_count: 2,
  missing_power_count: 4,
  missing_specs_count: 4,
  household_unsafe_count: 0,
  dedicated_circuit_count: 0,
  estimated_circuits_120v: 1,
  estimated_circuits_240v: 1,
};

// The sample is built from fixed tables, so an index outside one is a mistake in this file.
function nth<T>(list: readonly T[], index: number): T {
  const item = list[index];
  if (item === undefined) throw new Error(`preset sandbox sample: no item ${index}`);
  return item;
}

function notesWithPlanningRecord(plain: string, meta: Record<string, unknown>): string {
  const block = `${CALLSHEET_BEGIN}${JSON.stringify(meta)}${CALLSHEET_END}`;
  return plain ? `${plain}\n${block}` : block;
}

export function buildPresetSandboxSample(now: Date) {
  const today = day(now);
  const tomorrow = day(addDays(now, 1));
  const dayAfter = day(addDays(now, 2));
  const returnDay = day(addDays(now, 5));
  const stamp = now.toISOString();

  const project = {
    id: P,
    user_id: SANDBOX_OWNER,
    workspace_id: null,
    folder_id: null,
    title: SANDBOX_PROJECT_TITLE,
    type: "Short Film",
    stage: "Pre-Production",
    status: "Pre-Prod",
    currency: "USD",
    aspect_ratio: "16:9",
    director: "Lucia Amatrix",
    dp: "Titus Lucretius",
    start_date: null,
    end_date: null,
    is_archived: false,
    archived_at: null,
    is_starred: false,
    brief_import_status: null,
    owner_default_overview_layout_applied: true,
    created_at: stamp,
    updated_at: stamp,
  };

  const scenes = SCENES.map(([title, pages, minutes], i) => ({
    id: `preset-scene-${i + 1}`,
    project_id: P,
    shotlist_version_id: SANDBOX_VERSION_ID,
    scene_number: String(i + 1),
    name: `Scene ${i + 1}: ${title}`,
    setting: i % 2 === 0 ? "INT" : "EXT",
    time_of_day: i % 2 === 0 ? "DAY" : "NIGHT",
    location_name: i % 2 === 0 ? "Lorem Loft" : "Ipsum Plaza",
    page_count: pages,
    page_eighths: Math.round(pages * 8),
    estimated_duration: minutes,
    description: "Lorem ipsum dolor sit amet, consectetur adipiscing elit.",
    position: i,
    created_at: stamp,
  }));

  const shots = scenes.flatMap((scene, s) =>
    SHOT_LETTERS.map((letter, k) => ({
      id: `preset-shot-${s + 1}-${k + 1}`,
      project_id: P,
      scene_id: scene.id,
      shotlist_scene_id: scene.id,
      version_id: SANDBOX_VERSION_ID,
      shot_number: `${scene.scene_number}${letter}`,
      description: "Sed ut perspiciatis unde omnis iste natus error.",
      status: SHOT_STATUSES[k],
      type: SHOT_TYPES[k],
      angle: SHOT_ANGLES[k],
      movement: SHOT_MOVEMENTS[k],
      lens: SHOT_LENSES[k],
      duration: SHOT_DURATIONS[k],
      camera: "ARRI Alexa Mini LF",
      cast_members: [],
      position: s * 10 + k,
      created_at: stamp,
    })),
  );

  const overviewBlocks = [
    ["shot-completion", 4, 1],
    ["crew-confirmation", 4, 1],
    ["scene-readiness", 12, 2],
  ].map(([type, colSpan, rowSpan], i) => ({
    id: `sandbox-${type}-${i}`,
    project_id: P,
    page_key: "project_overview",
    type,
    order_index: i,
    col_span: colSpan,
    row_span: rowSpan,
    custom_title: null,
    content_html: null,
    text_align: null,
  }));

  const cast = CAST.map(([character, actor, role], i) => ({
    id: `preset-cast-${i + 1}`,
    project_id: P,
    character_name: character,
    actor_name: actor,
    role,
    email: `cast${i + 1}@example.com`,
    phone: `+1 (555) 010${pad2(i + 1)}`,
    day_rate: 250 + i * 75,
    day_rate_currency: "USD",
    is_archived: false,
    created_at: stamp,
  }));

  const crew = CREW.map(([name, role, department], i) => ({
    id: `preset-crew-${i + 1}`,
    project_id: P,
    name,
    role,
    department,
    status: i === 1 ? "pending" : "confirmed",
    email: `crew${i + 1}@example.com`,
    phone: `+1 (555) 020${pad2(i + 1)}`,
    day_rate: 400 + i * 100,
    day_rate_currency: "USD",
    is_archived: false,
    created_at: stamp,
  }));

  const equipment = EQUIPMENT.map(([name, category, urgency], i) => {
    const status = EQUIPMENT_STATUSES[i % EQUIPMENT_STATUSES.length];
    const rented = status === "rented";
    return {
      id: `preset-gear-${i + 1}`,
      project_id: P,
      name,
      category,
      quantity: 1,
      urgency,
      status,
      ownership: rented ? "rented" : status === "owned" ? "owned" : null,
      owner_address: null,
      pickup_date: rented ? tomorrow : null,
      dropoff_date: rented ? returnDay : null,
      notes: null,
      created_at: stamp,
    };
  });

  const shootDays = [
    { id: "preset-shoot-day-1", date: tomorrow, label: "Day 1", general_call_time: "07:00", day_number: 1 },
    { id: "preset-shoot-day-2", date: dayAfter, label: "Day 2", general_call_time: "09:00", day_number: 2 },
  ].map((shootDay) => ({ ...shootDay, project_id: P, created_at: stamp }));

  const locations = [
    {
      id: "preset-location-1",
      name: "Lorem Loft",
      address: "1 Lorem Street, Example City",
      parking: "Street parking on Ipsum Row",
      hospital: "",
      showMap: true,
      lat: null,
      lon: null,
    },
    {
      id: "preset-location-2",
      name: "Ipsum Plaza",
      address: "2 Ipsum Square, Example City",
      parking: "Lot B behind the plaza",
      hospital: "",
      showMap: true,
      lat: null,
      lon: null,
    },
  ];
  const sceneItem = (sceneId: string, durationMinutes: number) => ({
    id: `scene-${sceneId}`,
    type: "scene",
    sceneId,
    label: "Scene",
    durationMinutes,
  });
  const planningRecord = (dayNumber: number, sceneIds: readonly string[]) => ({
    dayNumber,
    totalDays: shootDays.length,
    selectedSceneIds: sceneIds,
    locations,
    schedule: [
      { id: `preset-block-${dayNumber}-crew`, type: "crew_call", label: "Crew Call", durationMinutes: 30 },
      sceneItem(nth(sceneIds, 0), 90),
      sceneItem(nth(sceneIds, 1), 75),
      { id: `preset-block-${dayNumber}-lunch`, type: "lunch", label: "Lunch", durationMinutes: 60 },
      sceneItem(nth(sceneIds, 2), 80),
      { id: `preset-block-${dayNumber}-wrap`, type: "wrap", label: "Wrap", durationMinutes: 30 },
    ],
    talentCalls: cast
      .slice(0, 3)
      .map((member, i) => ({ castId: member.id, callTime: `0${7 + i}:30`, pickupTime: "", hmuTime: `0${7 + i}:00`, status: "W" })),
    crewOverrides: [{ crewId: nth(crew, 1).id, callTime: dayNumber === 1 ? "06:30" : "08:30", included: true }],
    deptNotes: { Camera: "Lorem ipsum dolor sit amet.", Lighting: "Consectetur adipiscing elit.", Wardrobe: "Sed do eiusmod tempor." },
    announcements: "Lorem ipsum: closed set after lunch.",
    walkieChannels: [
      { id: "preset-walkie-1", channel: "1", department: "Production" },
      { id: "preset-walkie-2", channel: "2", department: "Camera" },
      { id: "preset-walkie-3", channel: "3", department: "Lighting" },
    ],
    scheduleDisplayFields: ["shot_number", "description"],
    sceneShotOrder: {},
    durationOverrides: {},
    showShotsInSchedule: true,
    scheduleShareAsScenesOnly: false,
    showHeaderMap: true,
    temperatureUnit: "both",
  });

  const callsheets = [
    {
      id: "preset-callsheet-1",
      shoot_day_id: nth(shootDays, 0).id,
      title: "Day 1: Lorem Ipsum",
      status: "published",
      general_call_time: "07:00",
      scenes: [0, 1, 2],
      dayNumber: 1,
    },
    {
      id: "preset-callsheet-2",
      shoot_day_id: nth(shootDays, 1).id,
      title: "Day 2: Dolor Sit Amet",
      status: "draft",
      general_call_time: "09:00",
      scenes: [1, 2, 3],
      dayNumber: 2,
    },
  ].map(({ scenes: sceneIndexes, dayNumber, ...row }) => ({
    ...row,
    project_id: P,
    location_name: nth(locations, dayNumber - 1).name,
    address: nth(locations, dayNumber - 1).address,
    lat: null,
    lon: null,
    notes: notesWithPlanningRecord(
      "Lorem ipsum dolor sit amet.",
      planningRecord(
        dayNumber,
        sceneIndexes.map((i) => nth(scenes, i).id),
      ),
    ),
    layout: null,
    departments: [],
    created_at: stamp,
    updated_at: stamp,
  }));

  const departments = [
    ["Camera", 22_000],
    ["Lighting", 14_000],
    ["Sound", 8_000],
    ["Art", 12_000],
    ["Production", 19_000],
  ].map(([name, budget], i) => ({ id: `preset-department-${i + 1}`, project_id: P, name, budget, currency: "USD" }));

  const finance = {
    settings: { project_id: P, base_currency: "USD", total_budget: 75_000 },
    departments,
    rates: crew.slice(0, 3).map((member, i) => ({
      id: `preset-rate-${i + 1}`,
      project_id: P,
      crew_id: member.id,
      rate: member.day_rate,
      unit: "day",
      currency: "USD",
    })),
    lines: [
      ["rental", "Camera package rental", 4_800, "Camera"],
      ["rental", "Lens set rental", 2_400, "Camera"],
      ["rental", "Lighting package rental", 3_600, "Lighting"],
      ["rental", "Dolly rental", 900, "Camera"],
      ["consumable", "Gels and diffusion", 350, "Lighting"],
      ["purchase", "Wireless lavalier set", 1_200, "Sound"],
      ["wage", "Day 1 crew wages", 2_700, "Production"],
      ["wage", "Day 2 crew wages", 2_700, "Production"],
      ["wage", "Day 1 cast wages", 1_450, "Production"],
      ["reimbursement", "Location scout mileage", 180, "Production"],
    ].map(([kind, description, amount, department], i) => ({
      id: `preset-cost-${i + 1}`,
      project_id: P,
      kind,
      description,
      amount,
      currency: "USD",
      department,
      callsheet_id: kind === "wage" ? nth(callsheets, i === 7 ? 1 : 0).id : null,
      date: today,
    })),
    payments: [
      { id: "preset-payment-1", project_id: P, cost_line_id: "preset-cost-1", amount: 2_400, currency: "USD", paid_on: today },
      { id: "preset-payment-2", project_id: P, cost_line_id: "preset-cost-6", amount: 1_200, currency: "USD", paid_on: today },
    ],
    shootDayCrew: shootDays.flatMap((shootDay) =>
      crew.slice(0, 4).map((member) => ({ shoot_day_id: shootDay.id, crew_id: member.id, project_id: P })),
    ),
    callsheetsStatus: callsheets.map((sheet) => ({ shoot_day_id: sheet.shoot_day_id, status: sheet.status })),
  };

  const tasks = [
    ["Lock the shooting script", "high", 0],
    ["Confirm the boom operator", "medium", 1],
    ["Order craft services", "low", 2],
  ].map(([title, priority, offset], i) => ({
    id: `preset-task-${i + 1}`,
    project_id: P,
    title,
    priority,
    status: "todo",
    due_date: day(addDays(now, Number(offset))),
    created_at: stamp,
  }));

  return {
    project,
    scenes,
    shots,
    overviewBlocks,
    cast,
    crew,
    equipment,
    gearTechSummary: GEAR_TECH_SUMMARY,
    shootDays,
    callsheets,
    finance,
    tasks,
  };
}

export type PresetSandboxSample = ReturnType<typeof buildPresetSandboxSample>;
