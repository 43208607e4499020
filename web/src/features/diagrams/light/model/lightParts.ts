// A light as its sprites, in the light's frame (cm, beam along −y, origin on the LED head's
// emitter tab at its top edge): the support, the fixture and the fitted attachment.
import { artExtent, type SpriteName } from "../../model/spriteAssets";
import { assemblyBounds, rotateAbout, type Turn } from "../../model/spriteBounds";
import {
  anchorPoint,
  attachmentFits,
  canMount,
  mountOn,
  placeByAnchor,
  placeCentred,
  supportFits,
  type PlacedAsset,
} from "../../model/spriteMounts";
import { artworkAsset } from "../../model/spriteScales";
import { add, distance, scale, sub, type Point } from "../../model/vec";
import {
  attachmentOf,
  DIFFUSER_SIZES,
  fixtureOf,
  LIGHT_ATTACHMENTS,
  LIGHT_SUPPORTS,
  supportLabel,
  type AttachmentKey,
  type DiffuserSize,
  type FixtureKey,
  type LightSupportKind,
} from "./lightFixtures";
import type { LightSupport } from "./lightProps";

export const ledHead = (): PlacedAsset => placeByAnchor(artworkAsset("led"), "emitter-tab");

// Every fixture with a yoke shares the LED head's yoke point; one without is centred on the origin.
export function placeFixture(key: FixtureKey): PlacedAsset {
  const { sprite } = fixtureOf(key);
  const led = ledHead();
  if (sprite === "led") return led;
  const asset = artworkAsset(sprite);
  const yoke = asset.anchors.yoke;
  if (!yoke) return placeCentred(asset);
  const ledYoke = anchorPoint(led, "yoke")!;
  return { ...asset, leftCm: ledYoke.x - yoke.x, topCm: ledYoke.y - yoke.y, mount: null };
}

function attachmentAsset(key: AttachmentKey, size: DiffuserSize) {
  const { sprite, rule } = attachmentOf(key);
  if (!sprite) return null;
  return rule.kind === "diffusing" ? artworkAsset(sprite, artExtent(DIFFUSER_SIZES[size])) : artworkAsset(sprite);
}

export function placeAttachment(fixture: FixtureKey, key: AttachmentKey, size: DiffuserSize): PlacedAsset | null {
  const asset = attachmentAsset(key, size);
  const host = placeFixture(fixture);
  if (!asset || !attachmentFits(host.name, asset.name)) return null;
  return mountOn(asset, host);
}

export function offeredAttachments(fixture: FixtureKey): AttachmentKey[] {
  if (!fixtureOf(fixture).attachments) return ["none"];
  const host = placeFixture(fixture);
  return LIGHT_ATTACHMENTS.filter(({ key }) => {
    const asset = attachmentAsset(key, "small");
    return !asset || (attachmentFits(host.name, asset.name) && canMount(asset, host));
  }).map((a) => a.key);
}

const STAND_SPRITES: Record<Exclude<LightSupportKind, "none" | "cstand">, SpriteName> = { tripod: "tripod", lightstand: "light-stand" };

export function offeredSupports(fixture: FixtureKey): LightSupportKind[] {
  if (!fixtureOf(fixture).supports) return ["none"];
  const host = placeFixture(fixture);
  const led = ledHead();
  return LIGHT_SUPPORTS.filter(({ key }) => {
    if (key === "none") return true;
    if (!supportFits(host.name, key)) return false;
    return canMount(artworkAsset(key === "cstand" ? "c-stand-arm" : STAND_SPRITES[key]), led);
  }).map((s) => s.key);
}

const top = (placed: PlacedAsset) => placed.topCm + placed.extent.top;

// Of the fixture and its attachment, the one whose top edge lies furthest forward.
function frontPart(fixture: FixtureKey, attachment: AttachmentKey, size: DiffuserSize) {
  const body = placeFixture(fixture);
  const fitted = placeAttachment(fixture, attachment, size);
  return { body, front: fitted && top(fitted) < top(body) ? fitted : body };
}

export interface BeamMouth {
  planeCm: number;
  halfWidthCm: number;
}

export function emitterPlane(fixture: FixtureKey, attachment: AttachmentKey, size: DiffuserSize): BeamMouth {
  const { front } = frontPart(fixture, attachment, size);
  const half = front.name === "led" ? 12 : front.artWidthCm / 2;
  return { planeCm: top(front), halfWidthCm: half };
}

// Where the shadows are cast from: the diffuser's face, else the emitting face.
export function shadowSource(fixture: FixtureKey, attachment: AttachmentKey, size: DiffuserSize): BeamMouth {
  const { body, front } = frontPart(fixture, attachment, size);
  const mouth = emitterPlane(fixture, attachment, size);
  if (front !== body && attachmentOf(attachment).rule.kind === "diffusing")
    return { planeCm: mouth.planeCm, halfWidthCm: front.artWidthCm / 2 };
  const emitter = front.emitterWidthCm ?? body.emitterWidthCm;
  return { planeCm: mouth.planeCm, halfWidthCm: emitter === null ? mouth.halfWidthCm : emitter / 2 };
}

export const minimumThrow = (fixture: FixtureKey, attachment: AttachmentKey, size: DiffuserSize): number =>
  Math.max(50, 1 - emitterPlane(fixture, attachment, size).planeCm);

export const CSTAND_EXTENSION = { minCm: -135.48, maxCm: 39.04 } as const;

export interface CStandLayout {
  tip: Point;
  knuckle: Point;
  arm: PlacedAsset;
  base: PlacedAsset;
  armTurn: Turn;
  baseTurn: Turn;
}

// The arm hangs from the fixture's yoke; the base stands where its knuckle slides along the arm.
export function cstandLayout(support: LightSupport): CStandLayout {
  const arm = mountOn(artworkAsset("c-stand-arm"), ledHead())!;
  const tip = anchorPoint(arm, "column-tip")!;
  const rest = anchorPoint(arm, "knuckle")!;
  const armDeg = support.cstand?.armDeg ?? support.turnDeg;
  const along = scale(sub(rest, tip), 1 / distance(rest, tip));
  const slid = add(rest, scale(along, support.cstand?.extensionCm ?? 0));
  const knuckle = rotateAbout(slid, { deg: armDeg, about: tip });
  const baseAsset = artworkAsset("c-stand-base");
  const baseKnuckle = baseAsset.anchors.knuckle!;
  const base = { ...baseAsset, leftCm: knuckle.x - baseKnuckle.x, topCm: knuckle.y - baseKnuckle.y, mount: null };
  return { tip, knuckle, arm, base, armTurn: { deg: armDeg, about: tip }, baseTurn: { deg: support.turnDeg, about: knuckle } };
}

export interface LightPart {
  asset: PlacedAsset;
  alt: string;
  turn?: Turn;
}

// The support's parts and the point they are turned about by `turnDeg`.
export function supportParts(support: LightSupport): { parts: LightPart[]; mountPoint: Point | null } {
  if (support.kind === "none") return { parts: [], mountPoint: null };
  if (support.kind === "cstand") {
    const layout = cstandLayout(support);
    return {
      parts: [
        { asset: layout.base, alt: "C stand base", turn: layout.baseTurn },
        { asset: layout.arm, alt: "C stand arm", turn: layout.armTurn },
      ],
      mountPoint: layout.knuckle,
    };
  }
  const stand = mountOn(artworkAsset(STAND_SPRITES[support.kind]), ledHead())!;
  const tip = anchorPoint(stand, "column-tip")!;
  return { parts: [{ asset: stand, alt: supportLabel(support.kind), turn: { deg: support.turnDeg, about: tip } }], mountPoint: tip };
}

export interface LightAssemblyInput {
  fixture: FixtureKey;
  attachment: AttachmentKey;
  diffuserSize: DiffuserSize;
  support: LightSupport;
}

// Bottom to top: the support, the fixture, the attachment.
export function lightParts({ fixture, attachment, diffuserSize, support }: LightAssemblyInput) {
  const fitted = placeAttachment(fixture, attachment, diffuserSize);
  const parts: LightPart[] = [
    ...(fixtureOf(fixture).supports ? supportParts(support).parts : []),
    { asset: placeFixture(fixture), alt: `${fixtureOf(fixture).label} fixture` },
    ...(fitted ? [{ asset: fitted, alt: `${attachment} attachment` }] : []),
  ];
  return { parts, bounds: assemblyBounds(parts.map(({ asset, turn }) => ({ asset, turn }))) };
}
