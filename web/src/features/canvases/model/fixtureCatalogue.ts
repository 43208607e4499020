// The fixture catalogue: the equipment and set pieces a diagram offers as ready-made pictures.
// Every picture is one of our own drawings served with the page; a picture address from anywhere
// else is refused, so a shape received from a peer can never make the page fetch a stranger's URL.
import { FIXTURE_RECORDS, type FixtureCategory } from "./fixtureRecords";

export type { FixtureCategory } from "./fixtureRecords";

export interface FixtureItem {
  id: string;
  name: string;
  category: FixtureCategory;
  imagePath: string;
  width: 100;
  height: 100;
}

/** Where the page serves the fixture pictures. */
export const FIXTURE_IMAGE_BASE = "/fixtures";

const PICTURE_FOLDERS: Record<FixtureCategory, string> = {
  Cameras: "cameras",
  LED: "led-fixtures",
  HMI: "hmi-fixtures",
  Fluorescent: "fluorescent-fixtures",
  Tungsten: "tungsten-fixtures-and-others",
  "Diffusion and Light Beams": "rolls-cards-and-light-beams",
  "Solid Frames and Boards": "solid-frames-and-boards",
  Rags: "rags",
  "Rooms and Spaces": "rooms-and-spaces",
  "Support and Rigging": "support-and-rigging",
  Labels: "labels",
  Misc: "misc",
};

export function slugify(text: string): string {
  return text
    .toLowerCase()
    .replace(/['`\u2018\u2019]/g, "")
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "");
}

/**
 * The record's id keeps the sign of names such as "+Grn Roll" and "-Grn Roll" apart. Signs are
 * spelled out in the name before the category is joined on, so a leading minus is still seen as one.
 */
export function fixtureStableId(category: string, name: string): string {
  const spelled = name.replace(/\+/g, " plus ").replace(/(^|\s)-(?=\S)/g, "$1minus ");
  return slugify(`${category}-${spelled}`);
}

export function fixturePicturePath(category: FixtureCategory, name: string): string {
  return `${FIXTURE_IMAGE_BASE}/${PICTURE_FOLDERS[category] ?? slugify(category)}/${slugify(name)}.svg`;
}

const PICTURE_PATH = /^\/fixtures\/[a-z0-9-]+\/[a-z0-9-]+\.svg$/;

/** Whether the address is one of the catalogue's own pictures (a same-origin path, nothing else). */
export function isFixturePicture(url: string): boolean {
  return PICTURE_PATH.test(url);
}

function buildLibrary(): FixtureItem[] {
  const taken = new Set<string>();
  return FIXTURE_RECORDS.map(({ category, name }) => {
    let id = fixtureStableId(category, name);
    while (taken.has(id)) id += "-2";
    taken.add(id);
    return { id: `fixture-${id}`, name, category, imagePath: fixturePicturePath(category, name), width: 100, height: 100 };
  });
}

export const FIXTURE_LIBRARY: readonly FixtureItem[] = buildLibrary();

const LIBRARY_IDS = new Set(FIXTURE_LIBRARY.map((item) => item.id));
export const isFixtureId = (id: string) => LIBRARY_IDS.has(id);

export interface FixtureCategoryGroup {
  id: string;
  label: string;
  categories: FixtureCategory[];
}

export const FIXTURE_CATEGORY_GROUPS: readonly FixtureCategoryGroup[] = [
  { id: "cameras", label: "Cameras", categories: ["Cameras"] },
  { id: "led", label: "LED", categories: ["LED"] },
  { id: "hmi", label: "HMI", categories: ["HMI"] },
  { id: "fluorescent", label: "Fluorescent", categories: ["Fluorescent"] },
  { id: "tungsten", label: "Tungsten", categories: ["Tungsten"] },
  { id: "diffusion", label: "Diffusion", categories: ["Diffusion and Light Beams"] },
  { id: "frames", label: "Frames & Boards", categories: ["Solid Frames and Boards"] },
  { id: "rags", label: "Rags", categories: ["Rags"] },
  { id: "rooms", label: "Rooms", categories: ["Rooms and Spaces"] },
  { id: "support", label: "Support & Rigging", categories: ["Support and Rigging"] },
  { id: "labels", label: "Labels", categories: ["Labels"] },
  { id: "misc", label: "Misc", categories: ["Misc"] },
];

export function searchFixtures(text: string): FixtureItem[] {
  const needle = text.toLowerCase();
  return FIXTURE_LIBRARY.filter((item) => item.name.toLowerCase().includes(needle) || item.category.toLowerCase().includes(needle));
}
