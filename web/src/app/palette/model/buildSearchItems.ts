// The search function's answer as palette items: a title, a second line and the route that
// focuses the record on its page.
import { embedded, numberOf, rowsOf, text, type SearchAnswer, type SearchRow } from "./searchAnswer";
import type { SearchResultItem, SearchResultTypeId } from "./searchResultTypes";

export interface SceneNumbers {
  byId: ReadonlyMap<string, number>;
  byPosition: ReadonlyMap<number, number>;
}

export const NO_SCENE_NUMBERS: SceneNumbers = { byId: new Map(), byPosition: new Map() };

const LAYOUT_PAGE_LABELS: Readonly<Record<string, string>> = {
  project_overview: "Project overview",
  script: "Script workspace",
  shotlist: "Shot list",
  gear: "Gear",
  finance: "Finance",
  callsheets: "Callsheets",
  people: "People",
  docs: "Documents",
  diagrams: "Documents",
  overview: "Overview",
};

const capitalise = (words: string) => words.replace(/\b\w/g, (letter) => letter.toUpperCase());
const joined = (...parts: string[]) => parts.filter(Boolean).join(" · ");
const cut = (value: string, length: number) => value.slice(0, length);
const blanksFor = (value: string, mark: RegExp) => value.replace(mark, " ");

function sceneNumber(scene: SearchRow | null, numbers: SceneNumbers): number | null {
  if (!scene) return null;
  const id = text(scene, "id");
  const byId = id ? numbers.byId.get(id) : undefined;
  if (byId !== undefined) return byId;
  const position = numberOf(scene, "position");
  return position === null ? null : (numbers.byPosition.get(position) ?? null);
}

function shotNumberRank(shotNumber: string, query: string): number {
  if (!shotNumber) return 50;
  const value = shotNumber.toLowerCase();
  if (value === query) return 0;
  if (value.startsWith(query)) return 2;
  return value.includes(query) ? 8 : 40;
}

const naturalOrder = new Intl.Collator(undefined, { numeric: true, sensitivity: "base" });

function rankedShots(rows: SearchRow[], query: string): SearchRow[] {
  const q = query.toLowerCase();
  return rows
    .map((row) => ({ row, number: text(row, "shot_number"), rank: shotNumberRank(text(row, "shot_number"), q) }))
    .sort((a, b) => a.rank - b.rank || naturalOrder.compare(a.number, b.number))
    .map((entry) => entry.row);
}

export function buildSearchItems(
  answer: SearchAnswer,
  projectId: string,
  query: string,
  numbers: SceneNumbers = NO_SCENE_NUMBERS,
): SearchResultItem[] {
  const base = `/project/${projectId}`;
  const items: SearchResultItem[] = [];
  const seen = new Set<string>();
  const add = (type: SearchResultTypeId, row: SearchRow, title: string, context: string, route: string, filterText = "") => {
    const id = text(row, "id");
    if (!id || seen.has(`${type}:${id}`)) return;
    seen.add(`${type}:${id}`);
    items.push({ id, type, title, context, route: route.replace("<id>", encodeURIComponent(id)), filterText });
  };
  const each = (members: string[], visit: (row: SearchRow, member: string) => void) => {
    for (const member of members) for (const row of rowsOf(answer, member)) visit(row, member);
  };

  for (const row of [...rankedShots(rowsOf(answer, "shots_merged"), query), ...rowsOf(answer, "shot_by_id")]) {
    const scene = embedded(row, "scenes");
    const n = sceneNumber(scene, numbers);
    const sceneName = text(scene, "name");
    const sceneLabel = n !== null && sceneName ? `Scene ${n} · ${sceneName}` : sceneName || (n !== null ? `Scene ${n}` : "");
    const lens = text(row, "lens");
    const camera = text(row, "camera");
    const technical = joined(lens && `Lens ${lens}`, camera && `Camera ${camera}`);
    const shotNumber = text(row, "shot_number");
    add(
      "shot",
      row,
      shotNumber || cut(text(row, "description"), 40) || "Shot",
      joined(sceneLabel, technical) || "Shot list",
      `${base}/shotlist?focusType=shot&focusId=<id>`,
      [text(row, "id"), shotNumber, lens, camera].join(" "),
    );
  }

  each(["scenes", "scenes_by_position", "scene_by_id"], (row) => {
    const n = sceneNumber(row, numbers);
    const name = text(row, "name");
    const numbered = n !== null ? `Scene ${n}` : "";
    const detail = joined(name, numbered);
    add(
      "scene",
      row,
      name || numbered || "Scene",
      detail ? `Shot list · ${detail}` : "Shot list",
      `${base}/shotlist?focusType=scene&focusId=<id>`,
      [text(row, "id"), numbered.toLowerCase(), name].join(" "),
    );
  });

  each(["equipment"], (row) =>
    add("equipment", row, text(row, "name"), text(row, "category") || "Gear", `${base}/gear?focusType=equipment&focusId=<id>`),
  );
  each(["cast"], (row) => {
    const actor = text(row, "actor_name");
    add(
      "cast",
      row,
      text(row, "character_name"),
      actor ? `Played by ${actor}` : "Cast",
      `${base}/people?tab=cast&focusType=cast&focusId=<id>`,
    );
  });
  each(["crew"], (row) =>
    add("crew", row, text(row, "name"), text(row, "role") || "Crew", `${base}/people?tab=crew&focusType=crew&focusId=<id>`),
  );
  each(["callsheets"], (row) => add("callsheet", row, text(row, "title"), "Callsheet", `${base}/callsheets/<id>`));
  each(["documents"], (row) =>
    add(
      "document",
      row,
      text(row, "title"),
      text(row, "type") === "diagram" ? "Diagram" : "Document",
      `${base}/documents?focusType=document&focusId=<id>`,
    ),
  );
  each(["tasks"], (row) => add("task", row, text(row, "title"), text(row, "status") || "Task", `${base}?focusType=task&focusId=<id>`));
  each(["contacts"], (row) =>
    add("contact", row, text(row, "name"), text(row, "role") || "Contact", `${base}?focusType=contact&focusId=<id>`),
  );
  each(["scripts"], (row) => add("script", row, text(row, "title") || "Script", "Script", `${base}/script?focusType=script&focusId=<id>`));
  each(["shoot_days"], (row) =>
    add("shoot_day", row, text(row, "label") || text(row, "date") || "Shoot day", "Set view", `${base}/set-view?shootDayId=<id>`),
  );

  each(["camera_reports", "camera_reports_by_num"], (row, member) => {
    const number = text(row, "report_number") || (member === "camera_reports" ? "?" : query);
    add("camera_report", row, text(row, "title") || `Report #${number}`, `Report #${number}`, `${base}/camera-reports/<id>`);
  });

  each(["gear_requirements"], (row) => {
    const department = text(row, "department");
    add(
      "gear_requirement",
      row,
      text(row, "gear_label") || department || "Requirement",
      department || "Gear",
      `${base}/gear?focusType=gear_requirement&focusId=<id>`,
    );
  });
  each(["finance_cost_lines"], (row) =>
    add("cost_line", row, text(row, "title"), text(row, "category") || "Finance", `${base}/finance?focusType=cost_line&focusId=<id>`),
  );
  each(["document_folders"], (row) =>
    add("document_folder", row, text(row, "name"), "Folder", `${base}/documents?focusType=document_folder&focusId=<id>`),
  );

  each(["script_scenes_by_text", "script_scenes_by_num"], (row) => {
    const number = text(row, "scene_number");
    const scriptTitle = text(embedded(row, "scripts"), "title");
    const numbered = `Scene ${number}`;
    add(
      "script_scene",
      row,
      text(row, "heading") || numbered,
      scriptTitle ? `${scriptTitle} · ${numbered}` : numbered,
      `${base}/script?focusType=script_scene&focusId=<id>`,
    );
  });
  each(["script_snapshots"], (row) =>
    add("script_snapshot", row, text(row, "name") || "Version", "Saved version", `${base}/script?focusType=script_snapshot&focusId=<id>`),
  );
  const note = rowsOf(answer, "script_notes")[0];
  if (note) add("script_note", note, "Script notes", "Notes", `${base}/script?focusType=script_note&focusId=<id>`);

  each(["budget_items"], (row) =>
    add(
      "budget_item",
      row,
      text(row, "category") || "Budget",
      cut(text(row, "description"), 48) || "Budget",
      `${base}/finance?focusType=budget_item&focusId=<id>`,
    ),
  );
  each(["finance_departments"], (row) =>
    add("finance_department", row, text(row, "name"), "Department", `${base}/finance?focusType=finance_department&focusId=<id>`),
  );
  each(["finance_person_rates"], (row) =>
    add(
      "person_rate",
      row,
      cut(text(row, "deal_memo"), 56) || text(row, "rate_type") || text(row, "payment_terms") || "Person rate",
      "Finance",
      `${base}/finance?focusType=person_rate&focusId=<id>`,
    ),
  );

  each(["layout_blocks"], (row) => {
    const pageKey = text(row, "page_key");
    const pageLabel = !pageKey ? "Project overview" : (LAYOUT_PAGE_LABELS[pageKey] ?? capitalise(blanksFor(pageKey, /_/g)));
    const typeLabel = capitalise(blanksFor(text(row, "type"), /-/g));
    const customTitle = text(row, "custom_title");
    const context = customTitle || !typeLabel ? pageLabel : `${pageLabel} · ${typeLabel}`;
    add(
      "layout_block",
      row,
      customTitle || typeLabel || "Widget",
      context,
      `${base}?focusType=layout_block&focusId=<id>`,
      [text(row, "id"), pageKey, text(row, "type")].join(" "),
    );
  });

  each(["live_feeds", "live_feed_by_id"], (row) => {
    const status = text(row, "status");
    if (status === "wrapped") return;
    const day = embedded(row, "shoot_days");
    const dayLabel = text(day, "label") || text(day, "date") || "Shoot day";
    const route = `${base}/set-view?shootDayId=${encodeURIComponent(text(row, "shoot_day_id"))}`;
    add("live_feed", row, "Live feed", joined(dayLabel, blanksFor(status, /_/g)), route, [text(row, "id"), text(row, "token")].join(" "));
  });

  each(["shotlist_versions"], (row) =>
    add(
      "shotlist_version",
      row,
      text(row, "label") || "Shot list version",
      "Published / saved shot list",
      `${base}/shotlist?focusType=shotlist_version&focusId=<id>`,
    ),
  );
  const shares: [string, SearchResultTypeId, string, string][] = [
    ["shotlist_shares", "shotlist_share", "Shot list link", "shotlist"],
    ["gear_shares", "gear_share", "Gear link", "gear"],
    ["script_shares", "script_share", "Script link", "script"],
  ];
  for (const [member, type, fallback, page] of shares) {
    each([member], (row) =>
      add(
        type,
        row,
        text(row, "label") || fallback,
        "Share link",
        `${base}/${page}?focusType=${type}&focusId=<id>`,
        [text(row, "id"), text(row, "token")].join(" "),
      ),
    );
  }
  each(["callsheet_share_links"], (row) => {
    const callsheet = embedded(row, "callsheets");
    const callsheetId = text(callsheet, "id");
    const route = callsheetId
      ? `${base}/callsheets/${encodeURIComponent(callsheetId)}?focusType=callsheet_share&focusId=<id>`
      : `${base}/callsheets?focusType=callsheet_share&focusId=<id>`;
    add(
      "callsheet_share",
      row,
      text(row, "label") || text(callsheet, "title") || "Callsheet link",
      "Share link",
      route,
      [text(row, "id"), text(row, "token")].join(" "),
    );
  });

  return items;
}
