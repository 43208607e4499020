// Figures counted from the canonical screenplay's text, and their reconciliation with the
// backend's parsed rows, which date from the last import. The text is read into the editor's
// document first, so scenes, elements and pages count as the script page counts them.
import { fountainToScreenplay } from "@/features/script/model/fountainReader";
import { estimatePageCount } from "@/features/script/model/pageCount";
import { documentElements, documentScenes, type SceneListEntry } from "@/features/script/model/scriptElements";
import { SCENE_HEADING_PREFIX_RE } from "@/features/script/model/sceneHeading";

export interface ScriptStats {
  scenes: SceneListEntry[];
  sceneCount: number;
  blockCount: number;
  locations: string[];
  pageEst: number;
}

export const EMPTY_SCRIPT_STATS: ScriptStats = { scenes: [], sceneCount: 0, blockCount: 0, locations: [], pageEst: 0 };

// Only a dash with blanks on both sides separates a place from its sub-place: "X-RAY LAB" is one place.
const SPACED_DASH_RE = /\s+[-–—]\s+/g;

/** A scene's place: its location without the INT/EXT prefix, cut before the last spaced dash. */
export function placeOfLocation(location: string): string {
  const raw = location.trim();
  const prefixFree = raw.replace(SCENE_HEADING_PREFIX_RE, "").trim();
  let cutAt = -1;
  for (const match of prefixFree.matchAll(SPACED_DASH_RE)) cutAt = match.index;
  const place = cutAt >= 0 ? prefixFree.slice(0, cutAt).trim() : prefixFree;
  return place || prefixFree || raw;
}

export function deriveScriptStats(text: string | null | undefined): ScriptStats {
  if (!text || text.trim() === "") return EMPTY_SCRIPT_STATS;
  const document = fountainToScreenplay(text);
  const scenes = documentScenes(document);
  const blockCount = documentElements(document).length;
  const locations: string[] = [];
  for (const scene of scenes) {
    const place = placeOfLocation(scene.location);
    if (place && !locations.includes(place)) locations.push(place);
  }
  return { scenes, sceneCount: scenes.length, blockCount, locations, pageEst: estimatePageCount(document) };
}

export interface IncompleteTags {
  total_blocks: number;
  unlinked_blocks: number;
  incomplete_percent: number;
}

/** The server's link count held against the text's own element count: a count past the text is stale. */
export function reconcileIncompleteTags(server: Partial<IncompleteTags> | null | undefined, blockCount: number): IncompleteTags {
  const serverTotal = Number(server?.total_blocks) || 0;
  const linkedOnServer = Math.max(0, serverTotal - (Number(server?.unlinked_blocks) || 0));
  const linked = serverTotal <= blockCount ? Math.min(linkedOnServer, blockCount) : 0;
  const unlinked = Math.max(0, blockCount - linked);
  return {
    total_blocks: blockCount,
    unlinked_blocks: unlinked,
    incomplete_percent: blockCount === 0 ? 0 : Math.round((unlinked / blockCount) * 1000) / 10,
  };
}

export interface ScriptSnapshot {
  script_title: string | null;
  characters: string[];
  scene_count: number;
  block_count: number;
  page_est: number;
}

export function mergeSnapshot(
  server: Partial<ScriptSnapshot> | null | undefined,
  derivation: { scriptId: string | null; title: string | null } & Pick<ScriptStats, "sceneCount" | "blockCount" | "pageEst">,
): ScriptSnapshot | null {
  if (!derivation.scriptId)
    return server ? { script_title: null, characters: [], scene_count: 0, block_count: 0, page_est: 0, ...server } : null;
  return {
    script_title: server?.script_title || derivation.title || "",
    characters: Array.isArray(server?.characters) ? server.characters : [],
    scene_count: derivation.sceneCount,
    block_count: derivation.blockCount,
    page_est: derivation.pageEst,
  };
}

export function charactersLine(characters: readonly string[]): string {
  const shown = characters.slice(0, 6).join(" · ");
  return characters.length > 6 ? `${shown} +${characters.length - 6} more` : shown;
}

export interface ScriptCoverage {
  scriptScenes: number;
  coveredScenes: number;
  linkedScenes: number;
  anchorScenes: number;
  agrees: boolean;
}

export function scriptCoverage(
  sceneCount: number,
  anchorIds: readonly string[],
  referencedByShotlist: readonly (string | null)[],
  referencedByLinks: readonly (string | null)[],
): ScriptCoverage {
  const anchors = new Set(anchorIds);
  const covered = new Set(referencedByShotlist.filter((id): id is string => !!id && anchors.has(id)));
  const linked = new Set(referencedByLinks.filter((id): id is string => !!id && anchors.has(id)));
  return {
    scriptScenes: sceneCount,
    coveredScenes: covered.size,
    linkedScenes: linked.size,
    anchorScenes: anchors.size,
    agrees: sceneCount === covered.size && sceneCount === linked.size,
  };
}

export function coverageTooltip(c: ScriptCoverage): string {
  if (c.agrees) return `Script scenes, shotlist coverage and shot links all agree at ${c.scriptScenes}`;
  return `${c.scriptScenes} scenes in the script, ${c.coveredScenes} reached by the shotlist, ${c.linkedScenes} carrying a shot link. Only ${c.anchorScenes} can be linked at all, because the parsed scene rows are from the last import.`;
}
