// Built-in covers for projects without one of their own. Each workspace shuffles the covers into
// its own deck, seeded by its id, so a project keeps its cover on every visit while neighbouring
// projects rarely share one.

const COVER_NUMBERS = [
  1, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 41, 43, 44,
  45, 47, 48, 49, 50,
];

export const PROJECT_COVERS: readonly string[] = COVER_NUMBERS.map((n) => `cover_${String(n).padStart(2, "0")}`);

const FIRST_COVER = "cover_01";

// A cover is not used again while it is among the last this many assigned.
const RECENT_LIMIT = 6;

/** 32-bit FNV-1a over the text's UTF-16 code units. */
export function fnv1a32(text: string): number {
  let hash = 2166136261;
  for (let i = 0; i < text.length; i += 1) {
    hash ^= text.charCodeAt(i);
    hash = Math.imul(hash, 16777619) >>> 0;
  }
  return hash >>> 0;
}

/** The Mulberry32 generator: numbers in [0, 1) from a 32-bit seed. */
export function mulberry32(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function shuffled(covers: readonly string[], draw: () => number): string[] {
  const deck = [...covers];
  for (let i = deck.length - 1; i > 0; i -= 1) {
    const j = Math.floor(draw() * (i + 1));
    const [at, other] = [deck[i], deck[j]];
    if (at !== undefined && other !== undefined) [deck[i], deck[j]] = [other, at];
  }
  return deck;
}

/** The cover a project falls back to when the assignment has none for it. */
export function defaultCoverFor(projectId: string): string {
  return PROJECT_COVERS[fnv1a32(projectId) % PROJECT_COVERS.length] ?? FIRST_COVER;
}

/** A built-in cover for every project without one, by project id, in list order. */
export function assignDefaultCovers(
  projects: readonly { id: string; cover_image_url: string | null }[],
  workspaceId: string | undefined,
): Map<string, string> {
  const draw = mulberry32(fnv1a32(workspaceId ?? "workspace"));
  let deck = shuffled(PROJECT_COVERS, draw);
  const recent: string[] = [];
  const assigned = new Map<string, string>();
  const takeFresh = (): string | undefined => {
    const index = deck.findIndex((cover) => !recent.includes(cover));
    return index < 0 ? undefined : deck.splice(index, 1)[0];
  };
  for (const project of projects) {
    if (project.cover_image_url) continue;
    let cover = takeFresh();
    if (cover === undefined) {
      deck = shuffled(PROJECT_COVERS, draw);
      cover = takeFresh() ?? deck[0] ?? FIRST_COVER;
    }
    assigned.set(project.id, cover);
    recent.push(cover);
    if (recent.length > RECENT_LIMIT) recent.shift();
  }
  return assigned;
}
