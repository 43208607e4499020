// Placing sized assets in a shape's frame: by an anchor, by their centre, or mounted on another
// placed asset so that a plug anchor of the part lies on a socket anchor of the host.
import { checkAnchors, type AnchorName, type SizedAsset, type SpriteName } from "./spriteAssets";
import type { Point } from "./vec";

export interface MountPair {
  plug: AnchorName;
  socket: AnchorName;
}

export interface PlacedAsset extends SizedAsset {
  leftCm: number;
  topCm: number;
  mount: MountPair | null;
}

// Tried in this order; the first whose plug the part has and whose socket the host has fits.
export const MOUNT_PAIRS: readonly MountPair[] = [
  { plug: "throat", socket: "emitter-tab" },
  { plug: "column-tip", socket: "yoke" },
  { plug: "column-tip", socket: "camera" },
  { plug: "knuckle", socket: "knuckle" },
  { plug: "column-tip", socket: "base" },
];

export function findMount(part: SizedAsset, host: SizedAsset): MountPair | null {
  checkAnchors(part);
  checkAnchors(host);
  return MOUNT_PAIRS.find((pair) => part.anchors[pair.plug] && host.anchors[pair.socket]) ?? null;
}

export const canMount = (part: SizedAsset, host: SizedAsset): boolean => findMount(part, host) !== null;

export function anchorPoint(placed: PlacedAsset, anchor: AnchorName): Point | null {
  const point = placed.anchors[anchor];
  return point ? { x: placed.leftCm + point.x, y: placed.topCm + point.y } : null;
}

// The anchor's x and the art's top edge on the origin.
export function placeByAnchor(asset: SizedAsset, anchor: AnchorName): PlacedAsset {
  const point = asset.anchors[anchor];
  if (!point) throw new Error(`${asset.name} carries no ${anchor} anchor and cannot be placed on the origin by it`);
  return { ...asset, leftCm: -point.x, topCm: -asset.extent.top, mount: null };
}

export function mountOn(part: SizedAsset, host: PlacedAsset): PlacedAsset | null {
  const mount = findMount(part, host);
  if (!mount) return null;
  const socket = anchorPoint(host, mount.socket);
  const plug = part.anchors[mount.plug];
  if (!socket || !plug) return null;
  return { ...part, leftCm: socket.x - plug.x, topCm: socket.y - plug.y, mount };
}

export const extentCentre = (asset: SizedAsset): Point => ({
  x: (asset.extent.left + asset.extent.right) / 2,
  y: (asset.extent.top + asset.extent.bottom) / 2,
});

export function placeCentred(asset: SizedAsset): PlacedAsset {
  const centre = extentCentre(asset);
  return { ...asset, leftCm: -centre.x, topCm: -centre.y, mount: null };
}

// Which supports and attachments each artwork accepts, by artwork name. A support key names
// the artwork that carries it.
export const SUPPORT_ARTWORKS = {
  none: "none",
  tripod: "tripod",
  lightstand: "light-stand",
  cstand: "c-stand",
  "tripod-small": "tripod-small",
  dolly: "dolly",
} as const;
export type SupportKey = keyof typeof SUPPORT_ARTWORKS;
type SupportArtwork = Exclude<(typeof SUPPORT_ARTWORKS)[SupportKey], "none">;

export const ART_FITTINGS: Partial<Record<SpriteName, { supports: readonly SupportArtwork[]; attachments: readonly SpriteName[] }>> = {
  camera: { supports: ["tripod", "dolly"], attachments: [] },
  dslr: { supports: ["tripod", "tripod-small", "dolly"], attachments: [] },
  led: {
    supports: ["light-stand", "c-stand"],
    attachments: [
      "attachment-narrow",
      "attachment-spotlight",
      "attachment-reflector",
      "attachment-barndoors",
      "attachment-lantern",
      "attachment-dome",
    ],
  },
  "tungsten-light": {
    supports: ["light-stand", "c-stand"],
    attachments: ["attachment-narrow", "attachment-reflector", "attachment-barndoors", "attachment-par"],
  },
  "led-panel": { supports: ["light-stand", "c-stand"], attachments: [] },
  "pavo-2ft": { supports: ["light-stand", "c-stand"], attachments: [] },
  "pavo-4ft": { supports: ["light-stand", "c-stand"], attachments: [] },
  "light-bulb": { supports: [], attachments: [] },
  "table-lamp": { supports: [], attachments: [] },
  "desk-lamp": { supports: [], attachments: [] },
  flashlight: { supports: [], attachments: [] },
  "boom-arm": { supports: ["c-stand"], attachments: ["mic-blimp", "mic-deadcat"] },
};

export function supportFits(artwork: SpriteName, support: SupportKey): boolean {
  const artworkOfSupport = SUPPORT_ARTWORKS[support];
  if (artworkOfSupport === "none") return true;
  return ART_FITTINGS[artwork]?.supports.includes(artworkOfSupport) ?? false;
}

export function attachmentFits(artwork: SpriteName, attachment: SpriteName | "none"): boolean {
  if (attachment === "none") return true;
  return ART_FITTINGS[artwork]?.attachments.includes(attachment) ?? false;
}
