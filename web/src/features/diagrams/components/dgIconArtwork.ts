// The names of the diagram's icons and the shipped artwork of each.
export const DG_ICON_NAMES = [
  "accessibility",
  "alert-triangle",
  "attachment-1",
  "attachment-2",
  "battery-charging",
  "brick-wall",
  "briefcase-medical",
  "cable",
  "cameras",
  "chevron-down",
  "circle-parking",
  "circle-parking-off",
  "design",
  "door",
  "eyedropper",
  "flashlight",
  "hospital",
  "life-buoy",
  "lightbulb",
  "lights",
  "measure",
  "option",
  "option-2",
  "person",
  "road",
  "ruler",
  "saved",
  "scenery",
  "search",
  "spotlight",
  "square-off",
  "sun",
  "thermometer",
  "toilet",
  "trees",
  "unplug",
  "video",
  "wall",
  "wall-door",
  "wall-plain",
  "wall-window",
] as const;

export type DgIconName = (typeof DG_ICON_NAMES)[number];

const FILES = import.meta.glob<string>("../icons/*.svg", { eager: true, query: "?url", import: "default" });

function artworkTable(): Readonly<Record<DgIconName, string>> {
  const byName = new Map(Object.entries(FILES).map(([path, url]) => [path.slice(path.lastIndexOf("/") + 1, -".svg".length), url]));
  const table = {} as Record<DgIconName, string>;
  for (const name of DG_ICON_NAMES) {
    const url = byName.get(name);
    // A missing file is a packaging fault; failing at load names it instead of drawing a blank.
    if (!url) throw new Error(`no diagram icon artwork named ${name}`);
    table[name] = url;
  }
  return table;
}

export const DG_ICON_ARTWORK = artworkTable();
