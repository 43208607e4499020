// The objects panel's cards: catalogue entries filtered by group, sub-pill and search, with the
// plan and rear-elevation views of one model ("<model> Top" and "<model>") joined on one card.
import { FIXTURE_CATEGORY_GROUPS, FIXTURE_LIBRARY, searchFixtures, type FixtureCategory, type FixtureItem } from "./fixtureCatalogue";

export type FixtureView = "plan" | "elev";
export interface FixtureCard {
  id: string;
  label: string;
  category: FixtureCategory;
  variants: { view: FixtureView; fixture: FixtureItem }[];
}

export interface PanelGroup {
  id: string;
  label: string;
  categories: FixtureCategory[] | "all" | "favorites";
  subPills: string[];
}

export const PANEL_GROUPS: readonly PanelGroup[] = [
  { id: "all", label: "All", categories: "all", subPills: [] },
  { id: "favorites", label: "Favorites", categories: "favorites", subPills: [] },
  { id: "cameras", label: "Cameras", categories: ["Cameras"], subPills: [] },
  {
    id: "lighting",
    label: "Lighting",
    categories: ["LED", "HMI", "Fluorescent", "Tungsten", "Diffusion and Light Beams"],
    subPills: ["all", "led", "hmi", "fluorescent", "tungsten", "diffusion"],
  },
  { id: "modifiers", label: "Modifiers", categories: ["Solid Frames and Boards", "Rags"], subPills: ["all", "frames", "rags"] },
  { id: "spaces", label: "Spaces", categories: ["Rooms and Spaces"], subPills: [] },
  { id: "rigging", label: "Rigging", categories: ["Support and Rigging"], subPills: [] },
  { id: "other", label: "Other", categories: ["Labels", "Misc"], subPills: ["all", "labels", "misc"] },
];

export const subPillLabel = (id: string) =>
  id === "all" ? "All" : (FIXTURE_CATEGORY_GROUPS.find((group) => group.id === id)?.label ?? id);

const PLAN_SUFFIX = " Top";

function pairCards(): Map<string, FixtureCard> {
  const byKey = new Map(FIXTURE_LIBRARY.map((item) => [`${item.category}\n${item.name}`, item]));
  const cards = new Map<string, FixtureCard>();
  for (const plan of FIXTURE_LIBRARY) {
    if (!plan.name.endsWith(PLAN_SUFFIX)) continue;
    const elevation = byKey.get(`${plan.category}\n${plan.name.slice(0, -PLAN_SUFFIX.length)}`);
    if (!elevation) continue;
    const card: FixtureCard = {
      id: plan.id,
      label: elevation.name,
      category: plan.category,
      variants: [
        { view: "plan", fixture: plan },
        { view: "elev", fixture: elevation },
      ],
    };
    cards.set(plan.id, card).set(elevation.id, card);
  }
  return cards;
}

const PAIRED = pairCards();

export interface CardFilter {
  query: string;
  group: string;
  subPill: string;
  favorites: ReadonlySet<string>;
}

export function buildFixtureCards({ query, group, subPill, favorites }: CardFilter): FixtureCard[] {
  const trimmed = query.trim();
  const source = trimmed ? searchFixtures(trimmed) : FIXTURE_LIBRARY;
  const panelGroup = PANEL_GROUPS.find((candidate) => candidate.id === group) ?? PANEL_GROUPS[0]!;
  const pill = panelGroup.subPills.length > 1 && subPill !== "all" ? FIXTURE_CATEGORY_GROUPS.find((g) => g.id === subPill) : undefined;
  const cards: FixtureCard[] = [];
  const seen = new Set<FixtureCard>();
  for (const item of source) {
    const card = PAIRED.get(item.id) ?? {
      id: item.id,
      label: item.name,
      category: item.category,
      variants: [{ view: "plan", fixture: item }],
    };
    if (seen.has(card)) continue;
    const { categories } = panelGroup;
    if (
      categories === "favorites"
        ? !card.variants.some((v) => favorites.has(v.fixture.id))
        : categories !== "all" && !categories.includes(item.category)
    )
      continue;
    if (pill && !pill.categories.includes(item.category)) continue;
    seen.add(card);
    cards.push(card);
  }
  return cards;
}

/** The star of a card: lit ones are all turned off; otherwise the shown view becomes a favourite. */
export function favouritesToToggle(card: FixtureCard, shown: FixtureItem, favorites: ReadonlySet<string>): string[] {
  const lit = card.variants.map((v) => v.fixture.id).filter((id) => favorites.has(id));
  return lit.length ? lit : [shown.id];
}

const SPECIAL_SIZES: Record<string, { w: number; h: number }> = {
  // The combo stand's leg spread, keeping its picture's 648 x 560 proportions.
  "support-and-rigging-combo-stand": { w: 110, h: 95.1 },
};

const PLACED_SIDE = 180;

/** Size of a placed fixture: its real size where known, else the picture's proportions at 180 on the longer side. */
export function placedFixtureSize(fixtureId: string, natural?: { w: number; h: number }): { w: number; h: number } {
  const special = SPECIAL_SIZES[fixtureId.replace(/^fixture-/, "")];
  if (special) return special;
  if (!natural || !(natural.w > 0 && natural.h > 0)) return { w: PLACED_SIDE, h: PLACED_SIDE };
  const scale = PLACED_SIDE / Math.max(natural.w, natural.h);
  return { w: Math.max(1, Math.round(natural.w * scale)), h: Math.max(1, Math.round(natural.h * scale)) };
}
