// The add-items panel's catalogue (scenery kinds in groups, then the label tones), its search
// and where it sits beside the toolbar.
import { LABEL_TONE_ORDER, LABEL_TONES } from "./labelLayout";
import type { LabelTone } from "./records";
import type { SceneryKind } from "./sceneryKinds";

export interface AddItem {
  kind: SceneryKind;
  caption: string;
}

export interface AddItemGroup {
  name: string;
  items: AddItem[];
}

const items = (pairs: [SceneryKind, string][]): AddItem[] => pairs.map(([kind, caption]) => ({ kind, caption }));

export const ADD_ITEM_GROUPS: readonly AddItemGroup[] = [
  {
    name: "People",
    items: items([
      ["person-standing", "Standing"],
      ["person-sitting", "Sitting"],
      ["person-laying", "Laying"],
      ["person-sleeping", "Sleeping"],
    ]),
  },
  {
    name: "Nature",
    items: items([
      ["tree", "Tree"],
      ["hedge", "Hedge"],
    ]),
  },
  {
    name: "Furniture",
    items: items([
      ["table", "Table"],
      ["round-table", "Round Table"],
      ["chair", "Chair"],
      ["arm-chair", "Arm chair"],
      ["fancy-chair", "Fancy chair"],
      ["stool-chair", "Stool"],
      ["couch-corner-left", "Couch left"],
      ["couch-middle-piece", "Couch middle"],
      ["couch-corner-right", "Couch right"],
      ["bed-single", "Single bed"],
      ["bed-double", "Double bed"],
      ["bed-single-messy", "Messy single"],
    ]),
  },
  {
    name: "Set",
    items: items([
      ["dit-gear-table", "DIT Table"],
      ["crafty-table", "Crafty table"],
      ["generator", "Generator"],
      ["car", "Car"],
      ["compass", "Compass"],
      ["carpet", "Carpet"],
    ]),
  },
];

export const LABELS_GROUP = "Labels";

export interface AddItemsMatch {
  groups: AddItemGroup[];
  tones: LabelTone[];
}

// A scenery item matches by its caption or its registry label, a tone by "label" or its own
// label; an empty query matches everything.
export function filterAddItems(query: string, labelOf: (kind: SceneryKind) => string): AddItemsMatch {
  const q = query.trim().toLowerCase();
  const has = (text: string) => text.toLowerCase().includes(q);
  const groups = ADD_ITEM_GROUPS.map((group) => ({
    ...group,
    items: group.items.filter((item) => has(item.caption) || has(labelOf(item.kind))),
  })).filter((group) => group.items.length > 0);
  const tones = LABEL_TONE_ORDER.filter((tone) => has("label") || has(LABEL_TONES[tone].label));
  return { groups, tones };
}

export const ADD_ITEMS_PANEL = {
  width: 218,
  innerWidth: 202,
  right: 35,
  bottom: 30,
  toolbarGap: 14,
  tile: 100,
  tileGap: 10,
  artBox: { w: 82, h: 63 },
  artFit: { w: 80, h: 63 },
  maxRegionHeight: 433,
  fade: 62,
  // Above the scroll region: the panel's top margin, the search row and the gap below it.
  chromeHeight: 12 + 40 + 8,
} as const;

export interface ScreenRect {
  left: number;
  right: number;
  top: number;
  bottom: number;
}

// The panel's right and bottom offsets in the viewport and the height of its scroll region.
// Where its column would come within the gap of the toolbar, it rises to sit that gap above it.
export function addItemsPlacement(viewport: { width: number; height: number }, toolbar: ScreenRect | null) {
  const P = ADD_ITEMS_PANEL;
  const columnLeft = viewport.width - P.right - P.width;
  const columnRight = viewport.width - P.right;
  const nearToolbar = !!toolbar && toolbar.left < columnRight + P.toolbarGap && toolbar.right > columnLeft - P.toolbarGap;
  const bottom = toolbar && nearToolbar ? Math.max(P.bottom, viewport.height - toolbar.top + P.toolbarGap) : P.bottom;
  const regionHeight = Math.min(P.maxRegionHeight, Math.max(0, viewport.height - bottom - P.chromeHeight));
  return { right: P.right, bottom, regionHeight };
}

// The scale that fits a w × h artwork into a tile's art box.
export const tileArtScale = (w: number, h: number) => Math.min(ADD_ITEMS_PANEL.artFit.w / w, ADD_ITEMS_PANEL.artFit.h / h);
